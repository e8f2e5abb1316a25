// The nurse's body on the player object.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "game/player/traced_speed.h"

namespace velmora {
class AudioSource;
class Camera;
class CharacterController;
class GameObject;
class Slider;
class Text;
}  // namespace velmora

namespace velmora::game {

class sc_JoyStick;

// The nurse's body on the player object: walks the character controller from RunAxis, turns the body
// (yaw) and pitches the child camera from LookAxis, and lets her fall when she is off the ground. The
// axes are written from outside every frame by MobileInput. Owns the program-wide movement lock
// `canMove` that every scripted scene uses to freeze her, and the look sensitivity.
class CharacterControl : public Behaviour {
    VELMORA_TYPE(CharacterControl);

public:
    void start() override;
    void update() override;

    // Movement lock: true frees walking and looking and shows the control panel; false freezes both,
    // drops the falling speed and releases the joystick.
    VELMORA_METHOD(bisa_gerak);
    void bisa_gerak(bool bisa);
    // Standing: both speeds 0, footsteps muted, joystick released. The view still turns.
    VELMORA_METHOD(tidak_jalan);
    void tidak_jalan();
    // Slow walk: both speeds 1, quiet low footsteps.
    VELMORA_METHOD(jalan_pelan);
    void jalan_pelan();
    VELMORA_METHOD(sedang_jalan);
    void sedang_jalan();
    VELMORA_METHOD(sedang_lari);
    void sedang_lari();
    VELMORA_METHOD(hentikan_suara_langkah_kaki);
    void hentikan_suara_langkah_kaki();
    VELMORA_METHOD(hidupkan_suara_langkah_kaki);
    void hidupkan_suara_langkah_kaki();
    // Bound to the value change of the pause panel's sensitivity slider.
    VELMORA_METHOD(rubah_look_sensitivity);
    void rubah_look_sensitivity();
    // Bound to the reset button next to the slider.
    VELMORA_METHOD(tombol_reset_look_sensitivity);
    void tombol_reset_look_sensitivity();

    // One flag for the whole program, true at launch and kept across scene loads.
    static inline bool canMove = true;

    VELMORA_FIELD(TracedSpeed, walkingSpeed){*this, "walkingSpeed", 4.0f};
    VELMORA_FIELD(TracedSpeed, runningSpeed){*this, "runningSpeed", 6.0f};
    VELMORA_FIELD(float, gravity) = 20.0f;
    VELMORA_FIELD(Camera*, playerCamera) = nullptr;
    VELMORA_FIELD(TracedSpeed, lookSpeed){*this, "lookSpeed", 2.0f};
    VELMORA_FIELD(float, lookXLimit) = 45.0f;

    glm::vec2 RunAxis{0.0f};
    glm::vec2 LookAxis{0.0f};

    CharacterController* characterController = nullptr;
    glm::vec3 moveDirection{0.0f};
    float rotationX = 0.0f;
    bool isRunning = false;
    std::string string_test;

    VELMORA_FIELD(AudioSource*, audio_s_melangkah) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_tombol2x_controller) = nullptr;
    VELMORA_FIELD(Text*, text_test) = nullptr;
    VELMORA_FIELD(::velmora::game::sc_JoyStick*, sc_JoyStick) = nullptr;
    VELMORA_FIELD(Slider*, slider_mouse_sensitivity) = nullptr;

private:
    // Names the gait cue in `string_test`, and in the log when it is a new one.
    void isyarat_langkah(const char* isyarat);
};

}  // namespace velmora::game
