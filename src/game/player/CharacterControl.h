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
public:
    static void describe(TypeBuilder<CharacterControl>& t);

    void start() override;
    void update() override;

    // Movement lock: true frees walking and looking and shows the control panel; false freezes both,
    // drops the falling speed and releases the joystick.
    void bisa_gerak(bool bisa);
    // Standing: both speeds 0, footsteps muted, joystick released. The view still turns.
    void tidak_jalan();
    // Slow walk: both speeds 1, quiet low footsteps.
    void jalan_pelan();
    void sedang_jalan();
    void sedang_lari();
    void hentikan_suara_langkah_kaki();
    void hidupkan_suara_langkah_kaki();
    // Bound to the value change of the pause panel's sensitivity slider.
    void rubah_look_sensitivity();
    // Bound to the reset button next to the slider.
    void tombol_reset_look_sensitivity();

    // One flag for the whole program, true at launch and kept across scene loads.
    static inline bool canMove = true;

    TracedSpeed walkingSpeed{*this, "walkingSpeed", 4.0f};
    TracedSpeed runningSpeed{*this, "runningSpeed", 6.0f};
    float gravity = 20.0f;
    Camera* playerCamera = nullptr;
    TracedSpeed lookSpeed{*this, "lookSpeed", 2.0f};
    float lookXLimit = 45.0f;

    glm::vec2 RunAxis{0.0f};
    glm::vec2 LookAxis{0.0f};

    CharacterController* characterController = nullptr;
    glm::vec3 moveDirection{0.0f};
    float rotationX = 0.0f;
    bool isRunning = false;
    std::string string_test;

    AudioSource* audio_s_melangkah = nullptr;
    GameObject* Panel_tombol2x_controller = nullptr;
    Text* text_test = nullptr;
    ::velmora::game::sc_JoyStick* sc_JoyStick = nullptr;
    Slider* slider_mouse_sensitivity = nullptr;

private:
    // Names the gait cue in `string_test`, and in the log when it is a new one.
    void isyarat_langkah(const char* isyarat);
    std::string read_walkingSpeed(const nlohmann::json& value, BindContext&) {
        return walkingSpeed.read(value);
    }
    std::string read_runningSpeed(const nlohmann::json& value, BindContext&) {
        return runningSpeed.read(value);
    }
    std::string read_lookSpeed(const nlohmann::json& value, BindContext&) { return lookSpeed.read(value); }
};

}  // namespace velmora::game
