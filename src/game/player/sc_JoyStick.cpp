// The on-screen walking stick on its background image, the knob being the background's first child.

#include "game/player/sc_JoyStick.h"

#include <cmath>

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/common/stored_keys.h"
#include "game/player/CharacterControl.h"

namespace velmora::game {
namespace {

constexpr int skenario_terakhir_berlangkah = 8;

void taruh_di_tengah(Image* knob) {
    if (!knob)
        return;
    if (auto* rect = knob->game_object().get_component<RectTransform>())
        rect->anchored_position = glm::vec2(0.0f);
}

}  // namespace

// The background and knob are taken as soon as the object wakes, not at its first frame: the panel
// that holds the stick is shown during a frame, and a press can reach the stick before it has run.
void sc_JoyStick::awake() {
    jsContainer = game_object().get_component<Image>();
    if (GameObject* knob = game_object().child(0))
        joystick = knob->get_component<Image>();
    audio_suara_langkah->set_enabled(false);
}

void sc_JoyStick::start() {
    audio_suara_langkah->set_enabled(false);
}

void sc_JoyStick::update() {
    if (canMove)
        return;
    InputDirection = glm::vec3(0.0f);
    taruh_di_tengah(joystick);
    canMove = true;
}

void sc_JoyStick::on_pointer_down(const PointerEventData& event) {
    on_drag(event);
}

void sc_JoyStick::on_drag(const PointerEventData& event) {
    // The finger's place relative to the background's pivot, as a fraction of its size; a background
    // with no area on screen leaves the point at the centre.
    glm::vec2 titik(0.0f);
    if (const auto* rect =
            jsContainer ? jsContainer->game_object().get_component<RectTransform>() : nullptr) {
        const ScreenRect layar = rect->screen_rect();
        const glm::vec2 ukuran = layar.size();
        if (ukuran.x > 0.0f && ukuran.y > 0.0f) {
            const glm::vec2 pivot = layar.min + ukuran * rect->pivot;
            titik = (event.position - pivot) / ukuran;
        }
    }
    arahkan(2.0f * titik, false);
}

void sc_JoyStick::on_pointer_up(const PointerEventData&) {
    lepaskan();
}

void sc_JoyStick::arahkan(glm::vec2 arah, bool dari_tombol) {
    InputDirection = glm::vec3(arah, 0.0f);
    if (glm::length(InputDirection) > 1.0f)
        InputDirection = glm::normalize(InputDirection);

    // The knob travels at most a third of the background's size from the centre.
    if (const auto* rect =
            jsContainer ? jsContainer->game_object().get_component<RectTransform>() : nullptr) {
        const glm::vec2 ukuran = rect->layout_rect().size();
        if (auto* knob = joystick ? joystick->game_object().get_component<RectTransform>() : nullptr) {
            knob->anchored_position =
                glm::vec2(InputDirection.x * ukuran.x / 3.0f, InputDirection.y * ukuran.y / 3.0f);
        }
    }

    // A drag straight along one axis stays silent, which suits a thumb on glass (it never holds a
    // line exactly); keys and sticks walk straight ahead, so they sound whenever she walks. The
    // nurse's last night has no footsteps.
    const bool melangkah = dari_tombol ? (InputDirection.x != 0.0f || InputDirection.y != 0.0f)
                                       : (InputDirection.x != 0.0f && InputDirection.y != 0.0f);
    if (melangkah && prefs().get_int(keys::id_skenario) <= skenario_terakhir_berlangkah) {
        audio_suara_langkah->set_enabled(true);
        if (characterControl->walkingSpeed == 4.0f) {
            audio_suara_langkah->set_volume(1.0f);
            audio_suara_langkah->set_pitch(1.0f);
        } else if (characterControl->walkingSpeed == 1.0f) {
            audio_suara_langkah->set_volume(0.5f);
            audio_suara_langkah->set_pitch(0.35f);
        }
    }
}

void sc_JoyStick::lepaskan() {
    InputDirection = glm::vec3(0.0f);
    taruh_di_tengah(joystick);
    audio_suara_langkah->set_enabled(false);
}

void sc_JoyStick::stop_tekan_analog() {
    InputDirection = glm::vec3(0.0f);
    taruh_di_tengah(bola_joystick);
    audio_suara_langkah->set_enabled(false);
}

void sc_JoyStick::bisa_gerak(bool bisa) {
    if (bisa)
        return;
    canMove = false;
    InputDirection = glm::vec3(0.0f);
    taruh_di_tengah(joystick);
}

void sc_JoyStick::set_keyboard_direction(glm::vec2 direction) {
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y))
        return;
    if (direction == glm::vec2(0.0f)) {
        if (keyboard_direction_ != glm::vec2(0.0f))
            lepaskan();
        keyboard_direction_ = direction;
        return;
    }
    // A finger that dragged the stick since the keys last moved it keeps it until the keys change.
    const glm::vec2 sekarang(InputDirection);
    if (direction == keyboard_direction_ && sekarang != glm::vec2(0.0f) && sekarang != arah_dari_tombol_)
        return;
    // Otherwise again every frame, as a drag comes every frame: a scripted stop that centred the
    // stick under a held key walks her on once the stick is back, with the footsteps of her gait.
    keyboard_direction_ = direction;
    arahkan(direction, true);
    arah_dari_tombol_ = glm::vec2(InputDirection);
}

VELMORA_COMPONENT(sc_JoyStick);

}  // namespace velmora::game
