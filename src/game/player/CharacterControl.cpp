// The nurse's body on the player object.

#include "game/player/CharacterControl.h"

#include <algorithm>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/common/stored_keys.h"
#include "game/frontend/switch_settings.h"
#include "game/player/sc_JoyStick.h"

namespace velmora::game {
namespace {

// Numbers in the log read as the player would write them: 0.25, 25.
std::string angka(float value) {
    // A stream drops trailing zeros, where std::to_string would write 0.250000.
    std::ostringstream out;
    out << value;
    return out.str();
}

// Footsteps of a slow walk.
constexpr float pitch_pelan = 0.35f;
constexpr float volume_pelan = 0.5f;
constexpr float pitch_lari = 1.25f;
constexpr int sensitivitas_bawaan = 25;
// The stored sensitivity at the slider's top (a look speed of 1).
constexpr int sensitivitas_terbesar = 100;
constexpr float look_speed_bawaan = 0.25f;

}  // namespace

void CharacterControl::start() {
    characterController = game_object().get_component<CharacterController>();
    Panel_tombol2x_controller->set_active(false);
    isRunning = false;

    // The slider sets 0 to 100. A stored value beyond it (a store edited by hand: 2147483647 turned
    // the view 21 million degrees a pixel) is taken to the nearest the slider can set.
    const int dibaca = prefs().get_int(keys::mouse_sensitivity);
    const int dibatasi = std::clamp(dibaca, 0, sensitivitas_terbesar);
    if (dibatasi != dibaca && dibatasi != 0) {
        prefs().set_int(keys::mouse_sensitivity, dibatasi);
        debug_log("mouse_sensitivity " + std::to_string(dibaca) + " is beyond the slider; stored " +
                  std::to_string(dibatasi));
    }
    // A slider pulled to its minimum before the pause panel closed stores 0; give the look back.
    if (dibatasi == 0) {
        prefs().set_int(keys::mouse_sensitivity, sensitivitas_bawaan);
        debug_log("BBB KOSONG :" + std::to_string(prefs().get_int(keys::mouse_sensitivity)));
    }
    const int tersimpan = prefs().get_int(keys::mouse_sensitivity);
    debug_log("SSSens:" + std::to_string(tersimpan));
    lookSpeed = static_cast<float>(tersimpan) / 100.0f;
    debug_log("SSSEXL:" + angka(lookSpeed));
    slider_mouse_sensitivity->set_value(lookSpeed);
}

void CharacterControl::update() {
    GameObject& badan = game_object();
    const glm::vec3 forward = badan.forward();
    const glm::vec3 right = badan.right();

    const float speed = isRunning ? runningSpeed : walkingSpeed;
    const float kecepatan_maju = canMove ? speed * RunAxis.y : 0.0f;
    const float kecepatan_samping = canMove ? speed * RunAxis.x : 0.0f;
    moveDirection.x = forward.x * kecepatan_maju + right.x * kecepatan_samping;
    moveDirection.z = forward.z * kecepatan_maju + right.z * kecepatan_samping;

    const auto dt = static_cast<float>(time().delta());
    if (characterController) {
        if (!characterController->is_grounded())
            moveDirection.y -= gravity * dt;
        // Also while locked: a frozen nurse in mid-air still lands.
        characterController->move(moveDirection * dt);
    }

    if (canMove) {
        // The player's own "invert look" setting turns a look upwards into one downwards.
        const float naik = setting_on(prefs(), setting_keys::invert_look) ? -LookAxis.y : LookAxis.y;
        rotationX = std::clamp(rotationX - naik * lookSpeed, -lookXLimit, lookXLimit);
        GameObject& kamera = playerCamera->game_object();
        const glm::quat pitch = glm::angleAxis(glm::radians(rotationX), glm::vec3(1.0f, 0.0f, 0.0f));
        if (kamera.local_rotation() != pitch)
            kamera.set_local_rotation(pitch);
        const float yaw = LookAxis.x * lookSpeed;
        if (yaw != 0.0f) {
            badan.set_rotation(badan.rotation() *
                               glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
        }
    }

    // The gait cues match the forward speed exactly: a partial push gives none. The log names a cue
    // when it changes, not every frame it holds.
    if (kecepatan_maju == 1.0f) {
        isyarat_langkah("Selow");
        audio_s_melangkah->set_pitch(pitch_pelan);
        audio_s_melangkah->set_volume(volume_pelan);
    } else if (kecepatan_maju == 4.0f) {
        isyarat_langkah("Jalan");
        audio_s_melangkah->set_pitch(1.0f);
    } else if (kecepatan_maju == 6.0f) {
        isyarat_langkah("Lari");
        audio_s_melangkah->set_pitch(pitch_lari);
    }
    text_test->set_text(string_test);
}

void CharacterControl::isyarat_langkah(const char* isyarat) {
    if (string_test != isyarat)
        debug_log(isyarat);
    string_test = isyarat;
}

void CharacterControl::bisa_gerak(bool bisa) {
    // Every call, the ones that leave the flag as it was too: the trace shows who locks and frees.
    if (auto& trace = engine().trace(); trace.enabled())
        trace.emit("movement_lock", &game_object(), {{"can_move", bisa}});
    if (bisa) {
        canMove = true;
        Panel_tombol2x_controller->set_active(true);
        return;
    }
    canMove = false;
    moveDirection = glm::vec3(0.0f);
    // The panel stays as it is; callers hide it when they want it gone.
    sc_JoyStick->stop_tekan_analog();
}

void CharacterControl::tidak_jalan() {
    // canMove is left alone, so the player can still look around while standing still.
    walkingSpeed = 0.0f;
    runningSpeed = 0.0f;
    audio_s_melangkah->set_volume(0.0f);
    sc_JoyStick->stop_tekan_analog();
}

void CharacterControl::jalan_pelan() {
    // Both speeds are set, so the slow walk holds whether or not isRunning is true. At a full
    // forward push the speed is 1, which matches the slow cue in update().
    walkingSpeed = 1.0f;
    runningSpeed = 1.0f;
    audio_s_melangkah->set_pitch(pitch_pelan);
    audio_s_melangkah->set_volume(volume_pelan);
}

void CharacterControl::sedang_jalan() {
    isRunning = false;
    audio_s_melangkah->set_pitch(1.0f);
}

void CharacterControl::sedang_lari() {
    isRunning = true;
    audio_s_melangkah->set_pitch(pitch_lari);
}

void CharacterControl::hentikan_suara_langkah_kaki() {
    audio_s_melangkah->set_enabled(false);
}

void CharacterControl::hidupkan_suara_langkah_kaki() {
    audio_s_melangkah->set_enabled(true);
    // Full volume undoes the 0 set by tidak_jalan() and the 0.5 of the slow walk; enabling the
    // source alone would leave it silent or quiet.
    audio_s_melangkah->set_volume(1.0f);
    debug_log("hidupkan_suara_langkah_kaki()");
}

void CharacterControl::rubah_look_sensitivity() {
    // Takes effect from the next look calculation; the stored preference is not written here.
    lookSpeed = slider_mouse_sensitivity->value();
}

void CharacterControl::tombol_reset_look_sensitivity() {
    slider_mouse_sensitivity->set_value(look_speed_bawaan);
    // Set directly as well, so the reset does not rely on the slider calling
    // rubah_look_sensitivity().
    lookSpeed = look_speed_bawaan;
}

VELMORA_COMPONENT(CharacterControl);

}  // namespace velmora::game
