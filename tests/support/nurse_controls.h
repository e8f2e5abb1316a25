#pragma once

// The nurse's controls as the ward's scripted scenes reach them: her character control on the player
// object, her footsteps and the on-screen stick that plays them, switched off so that only the
// behaviour under test moves them.

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/player/CharacterControl.h"
#include "game/player/sc_JoyStick.h"

namespace velmora::game::testing {

struct NurseControls {
    CharacterControl* control = nullptr;
    AudioSource* footsteps = nullptr;
};

// `panel` is the control panel the scenes hide and show again.
inline NurseControls add_nurse_controls(Scene& scene, GameObject& player, GameObject* panel) {
    NurseControls nurse;
    nurse.control = &player.add_component<CharacterControl>();
    nurse.control->set_enabled(false);
    nurse.control->Panel_tombol2x_controller = panel;
    nurse.footsteps = &player.add_component<AudioSource>();
    nurse.control->audio_s_melangkah = nurse.footsteps;
    GameObject& stick = scene.create_object("jsContainer", 0, nullptr);
    auto& joystick = stick.add_component<sc_JoyStick>();
    joystick.set_enabled(false);
    joystick.audio_suara_langkah = nurse.footsteps;
    GameObject& knob = scene.create_object("bola_joystick", 0, &stick);
    knob.add_component<RectTransform>();
    joystick.bola_joystick = &knob.add_component<Image>();
    nurse.control->sc_JoyStick = &joystick;
    return nurse;
}

}  // namespace velmora::game::testing
