// A nurse on a wide floor with the touch controls of the ward.
#pragma once

#include <gtest/gtest.h>

#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/MobileInput.h"
#include "game/player/sc_JoyStick.h"
#include "support/engine_fixture.h"

namespace velmora::testing {

using game::CharacterControl;
using game::FixedTouchField;
using game::MobileInput;
using game::sc_JoyStick;

// A nurse on a wide floor with the touch controls of the ward: the joystick background (260 x 260,
// centred at (190, 190) on a 1280 x 720 screen) with its knob, and the look field over the right half.
class PlayerTest : public EngineTest {
protected:
    // Also used directly as a screen position for presses, which works because the background is
    // anchored to the (0, 0) corner of a full-screen panel.
    static constexpr glm::vec2 stick_centre{190.0f, 190.0f};
    static constexpr float stick_size = 260.0f;

    // The movement lock and the joystick's reset request are program-wide: every test starts free.
    void SetUp() override { reset_program_flags(); }
    void TearDown() override { reset_program_flags(); }
    // Static flags outlive the scene, so they are restored before a test, in case something
    // earlier left them locked, and again after it, for tests that do not use this fixture.
    static void reset_program_flags() {
        CharacterControl::canMove = true;
        sc_JoyStick::canMove = true;
    }

    struct Options {
        glm::vec3 start{0.0f};
        // Without the bridge the test writes RunAxis and LookAxis itself.
        bool bridge = true;
    };

    // Creates the objects first, then links the components to each other, and starts the scene
    // last. Tests that need another setup call it again, which makes a new scene and points the
    // members at its objects.
    void build(Options options) {
        Scene& scene = new_scene();
        auto& floor = scene.create_object("lantai");
        // One unit high and centred at -0.5, so the top of the floor lies at y = 0, the default
        // start height.
        floor.set_local_position({0.0f, -0.5f, 0.0f});
        floor.add_component<BoxCollider>().set_size({60.0f, 1.0f, 60.0f});

        player = &scene.create_object("player");
        player->set_local_position(options.start);
        controller = &player->add_component<CharacterController>();
        footsteps = &player->add_component<AudioSource>();
        control = &player->add_component<CharacterControl>();
        if (options.bridge)
            bridge = &player->add_component<MobileInput>();
        camera = &scene.create_object("PlayerCamera", 0, player);
        camera->set_local_position({0.0f, 1.6f, 0.0f});
        control->playerCamera = &camera->add_component<Camera>();

        auto& canvas = scene.create_object("Canvas_control_mobile");
        canvas.add_component<Canvas>();
        panel = &ui(scene, canvas, "Panel_tombol2x_controller", {0.0f, 0.0f}, {1.0f, 1.0f}, {0, 0}, {0, 0});
        // Anchors from 0.5 to 1 across and 0 to 1 upwards cover the right half, from x = 640 on a
        // 1280 wide screen. The stick ends at x = 190 + 130 = 320, so a press on one never lands
        // on the other.
        auto& field_object = ui(scene, *panel, "touch_screen", {0.5f, 0.0f}, {1.0f, 1.0f}, {0, 0}, {0, 0});
        field_object.add_component<PointerArea>();
        field = &field_object.add_component<FixedTouchField>();
        auto& stick_object =
            ui(scene, *panel, "jsContainer", {0, 0}, {0, 0}, stick_centre, glm::vec2(stick_size));
        stick_object.add_component<Image>();
        stick = &stick_object.add_component<sc_JoyStick>();
        // Anchored to the middle of the background, so an anchored position of zero is the knob at
        // rest.
        knob = &ui(scene, stick_object, "bola_joystick", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110});
        auto& knob_image = knob->add_component<Image>();
        auto& text_object = ui(scene, canvas, "text_test", {1, 1}, {1, 1}, {-100, -40}, {200, 40});
        auto& slider_object = ui(scene, canvas, "slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {520, 48});

        // The same source goes to the stick below: both components can change it, and a test reads
        // the combined result.
        control->audio_s_melangkah = footsteps;
        control->Panel_tombol2x_controller = panel;
        control->text_test = &text_object.add_component<Text>();
        control->sc_JoyStick = stick;
        control->slider_mouse_sensitivity = &slider_object.add_component<Slider>();
        stick->bola_joystick = &knob_image;
        stick->characterControl = control;
        stick->audio_suara_langkah = footsteps;
        if (bridge) {
            bridge->joyStick = stick;
            bridge->TouchField = field;
        }
        // Must come after the links above, so that no component starts with an empty reference.
        start();
    }

    // The night's opening frees the nurse, which shows the control panel.
    void build_free() { build_free(Options{}); }
    // The first step runs a frame with the nurse as the scene start leaves her. Freeing her then
    // shows the panel, and the second step gives the stick and the look field, which wake with it,
    // a frame of their own before a test presses anything.
    void build_free(Options options) {
        build(options);
        step();
        control->bisa_gerak(true);
        step();
    }

    // The three helpers only queue an event in screen pixels, y upwards; the next step delivers
    // it. Several events queued before one step arrive in the same frame, which is how two fingers
    // move together.
    void press(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::down, id, at}); }
    void drag(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::move, id, at}); }
    void release(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::up, id, at}); }

    // The offset from the centre of the background, not a screen position.
    glm::vec2 knob_position() const { return knob->get_component<RectTransform>()->anchored_position; }
    // Drops z; x is sideways and y is forward.
    glm::vec2 direction() const { return {stick->InputDirection.x, stick->InputDirection.y}; }
    bool footsteps_on() const { return footsteps->enabled(); }

    // The scene owns what these pointers refer to. They are null until build fills them, and
    // pointers into an earlier scene must not be kept across another build.
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    GameObject* panel = nullptr;
    GameObject* knob = nullptr;
    CharacterController* controller = nullptr;
    AudioSource* footsteps = nullptr;
    CharacterControl* control = nullptr;
    // Stays null if the test builds without the bridge, so check it before use.
    MobileInput* bridge = nullptr;
    FixedTouchField* field = nullptr;
    sc_JoyStick* stick = nullptr;

private:
    // With equal anchors the size is the size of the rectangle. With anchors apart the rectangle
    // stretches between them, which is why the panel and the look field pass a size of zero.
    GameObject& ui(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor_min,
                   glm::vec2 anchor_max, glm::vec2 position, glm::vec2 size) {
        auto& object = scene.create_object(name, 0, &parent);
        auto& rect = object.add_component<RectTransform>();
        rect.anchor_min = anchor_min;
        rect.anchor_max = anchor_max;
        rect.anchored_position = position;
        rect.size = size;
        return object;
    }
};

}  // namespace velmora::testing
