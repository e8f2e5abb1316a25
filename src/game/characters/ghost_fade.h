#pragma once

// What the mother's and her son's ghosts do alike: they fade their see-through material in and out in
// steps, and are drawn, with all their parts, on one layer.

#include "engine/core/type_registry.h"

namespace velmora {
class GameObject;
}  // namespace velmora

namespace velmora::game::ghost_fade {

// A ghost's fades: one in (fade_in, its alpha fadeSpeed) and one out (fade_out, its alpha
// fadeout_speed), paced by one countdown (timer). Each ghost keeps its own pace, time_peralpa.
// The son's scene sets them as his fields; the mother's does not.
struct FadeState {
    VELMORA_TYPE(FadeState);

    VELMORA_FIELD(bool, fade_in) = false;
    VELMORA_FIELD(bool, fade_out) = false;
    VELMORA_FIELD(float, fadeSpeed) = 0.0f;
    VELMORA_FIELD(float, fadeout_speed) = 1.0f;
    VELMORA_FIELD(float, timer) = 0.0f;
};

// Puts `objek` and everything under it on `layer`.
void ganti_layer_semua(GameObject& objek, int layer);

// One frame of a ghost's fade in: a countdown of time_peralpa seconds paces the steps (at 0 a step is due
// every frame); each step raises the alpha by `langkah`, and once it is past opaque the fade stops and
// `selesai` runs.
template <class Hantu, class Selesai>
void fade_in(Hantu& hantu, float dt, float langkah, Selesai selesai) {
    if (!hantu.fade_in)
        return;
    hantu.timer -= dt;
    if (hantu.timer > 0.0f)
        return;
    hantu.timer += hantu.time_peralpa;
    hantu.fadeSpeed += langkah;
    hantu.SetAlpha(hantu.fadeSpeed);
    if (hantu.fadeSpeed > 1.0f) {
        hantu.fade_in = false;
        selesai();
    }
}

// The same for the fade out: once the alpha is past clear, `selesai`
// runs and the fade stops.
template <class Hantu, class Selesai>
void fade_out(Hantu& hantu, float dt, float langkah, Selesai selesai) {
    if (!hantu.fade_out)
        return;
    hantu.timer -= dt;
    if (hantu.timer > 0.0f)
        return;
    hantu.timer += hantu.time_peralpa;
    hantu.fadeout_speed -= langkah;
    hantu.SetAlpha(hantu.fadeout_speed);
    if (hantu.fadeout_speed < 0.0f) {
        selesai();
        hantu.fade_out = false;
    }
}

}  // namespace velmora::game::ghost_fade
