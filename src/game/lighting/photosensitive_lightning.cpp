// Sits on the lightning's object.

#include "game/lighting/photosensitive_lightning.h"

#include <algorithm>

#include "engine/components/light.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/common/material_swap.h"
#include "game/frontend/photosensitive_setting.h"

namespace velmora::game {

// Dims a flash's light and quad along a time curve while the setting is on, and restores both
// while it is off. awake records the full values, on_enable restarts the clock, and update
// advances it and passes the curve's share to draw. The curve climbs linearly to its peak, falls
// linearly to the glimmer and holds there, scaled by lightning_share; halfway through the fall it
// is at 1 - 0.9 * 0.5 = 0.55 of the peak.
float photosensitive_lightning::envelope(double seconds) {
    const double rise = PhotosensitiveSetting::lightning_rise_seconds;
    double share = 1.0;
    if (seconds < rise)
        share = seconds / rise;
    else if (seconds < rise + fall_seconds)
        share = 1.0 - (1.0 - glimmer_share) * (seconds - rise) / fall_seconds;
    else
        share = glimmer_share;
    return PhotosensitiveSetting::lightning_share * static_cast<float>(std::max(share, 0.0));
}

void photosensitive_lightning::awake() {
    if (cahaya_kilat)
        full_intensity_ = cahaya_kilat->intensity();
    full_material_ = r_kilat ? r_kilat->material(0) : nullptr;
    if (full_material_) {
        // A material of this flash's own, so dimming it leaves every other user of the full one alone.
        MaterialLibrary& library = scene().materials();
        const std::string name = full_material_->name + "_lembut";
        // The lookup by name reuses an existing soft copy instead of adding another under the same
        // name.
        soft_material_ = library.find(name);
        if (!soft_material_) {
            soft_material_ = &library.add(name);
            *soft_material_ = *full_material_;
            // The copy above also overwrote the name, so it is set again for later lookups.
            soft_material_->name = name;
            soft_material_->transparent = true;
        }
        full_color_ = full_material_->color;
        full_emission_ = full_material_->emission;
    }
    // Until this is set, on_enable must not draw, because the full values are still defaults.
    ready_ = true;
}

// Each showing starts its rise here, before the frame it is shown in is drawn.
void photosensitive_lightning::on_enable() {
    shown_for_ = 0.0;
    if (ready_ && PhotosensitiveSetting::on(prefs()))
        draw(envelope(0.0));
}

void photosensitive_lightning::update() {
    shown_for_ += time().delta();
    if (!PhotosensitiveSetting::on(prefs())) {
        if (cahaya_kilat)
            cahaya_kilat->set_intensity(full_intensity_);
        // Swaps only when the material differs, not on every frame.
        if (full_material_ && r_kilat->material(0) != full_material_)
            swap_material(*r_kilat, 0, full_material_);
        return;
    }
    draw(envelope(shown_for_));
}

// Scales the recorded full values, never the current ones, so repeated calls do not compound. A
// soft material exists only if r_kilat was set.
void photosensitive_lightning::draw(float share) {
    if (cahaya_kilat)
        cahaya_kilat->set_intensity(full_intensity_ * share);
    if (soft_material_) {
        soft_material_->color = glm::vec4(glm::vec3(full_color_), full_color_.a * share);
        soft_material_->emission = full_emission_ * share;
        if (r_kilat->material(0) != soft_material_)
            swap_material(*r_kilat, 0, soft_material_);
    }
}

VELMORA_COMPONENT(photosensitive_lightning);

}  // namespace velmora::game
