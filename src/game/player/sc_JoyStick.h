// The on-screen walking stick on its background image, the knob being the background's first child.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"

namespace velmora {
class AudioSource;
class Image;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;

// The on-screen walking stick on its background image, the knob being the background's first child.
// A press or drag sets InputDirection from where the finger is inside the background (the rim gives
// length 1) and moves the knob up to a third of the background's size; the release centres it. It
// also switches the looping footstep source on while a diagonal drag walks the nurse, and whenever
// the keys or a gamepad's stick walk her.
class sc_JoyStick : public Behaviour, public PointerHandler {
    VELMORA_TYPE(sc_JoyStick);

public:
    void awake() override;
    void start() override;
    void update() override;

    void on_pointer_down(const PointerEventData& event) override;
    void on_drag(const PointerEventData& event) override;
    void on_pointer_up(const PointerEventData& event) override;

    // Centres the knob, clears the direction and silences the footsteps.
    VELMORA_METHOD(stop_tekan_analog);
    void stop_tekan_analog();
    // false asks the joystick to drop its direction and centre its knob on its next frame.
    VELMORA_METHOD(bisa_gerak);
    void bisa_gerak(bool bisa);

    // The keys' or a gamepad's direction (x right, y forward, each -1..1), given every frame by the
    // input bridge: it walks the nurse as a drag to that point of the stick would, footsteps on as
    // long as she walks, even straight ahead; letting go of the keys is a release.
    void set_keyboard_direction(glm::vec2 direction);

    // The joystick's own reset request, one flag for the whole program; not CharacterControl's lock.
    static inline bool canMove = true;

    Image* jsContainer = nullptr;
    Image* joystick = nullptr;
    VELMORA_FIELD(Image*, bola_joystick) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    glm::vec3 InputDirection{0.0f};
    VELMORA_FIELD(AudioSource*, audio_suara_langkah) = nullptr;

private:
    // `dari_tombol`: from the keys or a gamepad rather than a finger on the stick.
    void arahkan(glm::vec2 arah, bool dari_tombol);
    void lepaskan();

    glm::vec2 keyboard_direction_{0.0f};
    // The stick's direction as the keys last set it.
    glm::vec2 arah_dari_tombol_{0.0f};
};

}  // namespace velmora::game
