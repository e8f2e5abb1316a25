/*
 * Connects three sliders to the stored volume percentages through one table. A slider's handler
 * calls change, which rounds the value into shown_, marks it pending and redraws the labels;
 * store_pending then writes it at once or on a later update, depending on the time since the last
 * write. Opening the panel reloads the sliders from the store, and closing it writes what is still
 * pending.
 */
#include "game/frontend/volume_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/common/language.h"
#include "game/frontend/volume_settings.h"

namespace velmora::game {

// The row order matters: 0 is master, 1 music and 2 effects, matching the numbers the slider
// handlers pass to change and the slots of shown_ and pending_. The member pointers let the loops
// reach each row's slider and label.
const volume_panel::Setting volume_panel::settings[3] = {
    {VolumeSettings::master_key, &volume_panel::slider_volume_master, &volume_panel::text_volume_master,
     "Master volume", "Volume utama"},
    {VolumeSettings::music_key, &volume_panel::slider_volume_musik, &volume_panel::text_volume_musik, "Music",
     "Musik"},
    {VolumeSettings::effects_key, &volume_panel::slider_volume_efek, &volume_panel::text_volume_efek,
     "Sound effects", "Efek suara"},
};

namespace {

constexpr Bilingual open_label{"Sound", "Suara"};
constexpr Bilingual title{"Sound volume", "Volume suara"};
constexpr Bilingual close_label{"Back", "Kembali"};

}  // namespace

void volume_panel::describe(TypeBuilder<volume_panel>& type) {
    type.field("Panel_volume", &volume_panel::Panel_volume)
        .field("slider_volume_master", &volume_panel::slider_volume_master)
        .field("slider_volume_musik", &volume_panel::slider_volume_musik)
        .field("slider_volume_efek", &volume_panel::slider_volume_efek)
        .field("text_tombol_volume", &volume_panel::text_tombol_volume)
        .field("text_volume_judul", &volume_panel::text_volume_judul)
        .field("text_volume_master", &volume_panel::text_volume_master)
        .field("text_volume_musik", &volume_panel::text_volume_musik)
        .field("text_volume_efek", &volume_panel::text_volume_efek)
        .field("text_tutup_volume", &volume_panel::text_tutup_volume)
        .field("audio_klik", &volume_panel::audio_klik)
        .field("suara_klik", &volume_panel::suara_klik)
        .method("buka_panel_volume", &volume_panel::buka_panel_volume)
        .method("tutup_panel_volume", &volume_panel::tutup_panel_volume)
        .method("rubah_volume_master", &volume_panel::rubah_volume_master)
        .method("rubah_volume_musik", &volume_panel::rubah_volume_musik)
        .method("rubah_volume_efek", &volume_panel::rubah_volume_efek);
}

void volume_panel::start() {
    Panel_volume->set_active(false);
    for (int i = 0; i < 3; ++i)
        shown_[i] = VolumeSettings::read_percent(prefs(), settings[i].key);
    relabel();
}

void volume_panel::update() {
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa))
        relabel();
    // Unscaled time lets the write interval run on while the game is paused.
    since_write_ += time().unscaled_delta();
    if (since_write_ >= seconds_between_writes)
        store_pending();
    // Closed by another way than its own button (its parent hidden): close it properly.
    if (Panel_volume->active_self() && !Panel_volume->active_in_hierarchy()) {
        store_pending();
        Panel_volume->set_active(false);
    }
}

void volume_panel::buka_panel_volume() {
    klik();
    // Moving a slider from code may call its change handler. The flag makes change ignore such
    // calls, so loading the sliders is not taken for a move by the player.
    loading_sliders_ = true;
    for (int i = 0; i < 3; ++i) {
        // Read again on each opening, since the store may have changed since start.
        shown_[i] = VolumeSettings::read_percent(prefs(), settings[i].key);
        pending_[i] = false;
        (this->*settings[i].slider)->set_value(static_cast<float>(shown_[i]) / 100.0f);
    }
    loading_sliders_ = false;
    relabel();
    Panel_volume->set_active(true);
}

void volume_panel::tutup_panel_volume() {
    klik();
    // Written without regard to the interval, so the last move of a drag is kept.
    store_pending();
    Panel_volume->set_active(false);
}

void volume_panel::rubah_volume_master(float value) {
    change(0, value);
}
void volume_panel::rubah_volume_musik(float value) {
    change(1, value);
}
void volume_panel::rubah_volume_efek(float value) {
    change(2, value);
}

void volume_panel::change(int setting, float value) {
    // NaN and infinity are dropped first, because clamping does not remove NaN and rounding it to
    // an integer has no defined result.
    if (loading_sliders_ || !std::isfinite(value))
        return;
    // A slider at 0.756 gives 76, and one at 1.2 is clamped and gives 100.
    const int percent = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 100.0f));
    // Movements too small to change the whole percentage cause no relabelling and no write.
    if (percent == shown_[setting])
        return;
    shown_[setting] = percent;
    pending_[setting] = true;
    relabel();
    // The first move after a quiet spell is stored at once. A second one 0.04 s later stays
    // pending until update sees 0.1 s gone since the write.
    if (since_write_ >= seconds_between_writes)
        store_pending();
}

void volume_panel::store_pending() {
    for (int i = 0; i < 3; ++i) {
        if (!pending_[i])
            continue;
        pending_[i] = false;
        // If the slider has come back to the stored value there is nothing to write, and the
        // interval is not restarted.
        if (VolumeSettings::read_percent(prefs(), settings[i].key) != shown_[i]) {
            VolumeSettings::write(prefs(), settings[i].key, shown_[i]);
            // Settings pending together are still written in the same pass, as the interval is
            // checked by the callers and not inside this loop.
            since_write_ = 0.0;
        }
    }
}

void volume_panel::relabel() {
    // Remembered so that update can notice a language change.
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    text_tombol_volume->set_text(choose(prefs(), open_label));
    text_volume_judul->set_text(choose(prefs(), title));
    text_tutup_volume->set_text(choose(prefs(), close_label));
    for (int i = 0; i < 3; ++i) {
        // A label reads for example "Music  40%", with the number from shown_, so it follows a
        // drag before the store does.
        const Setting& setting = settings[i];
        (this->*setting.label)
            ->set_text(choose(prefs(), setting.en, setting.id) + "  " + std::to_string(shown_[i]) + "%");
    }
}

void volume_panel::klik() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(volume_panel);

}  // namespace velmora::game
