// The player's settings, one panel in the start menu and in the pause panel.

#include "game/frontend/settings_panel.h"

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
#include "game/frontend/brightness_setting.h"
#include "game/frontend/volume_settings.h"

namespace velmora::game {
namespace {

// Runs four percentage sliders, three volumes and the brightness, from one table of settings. A
// slider's movement reaches change(), which updates shown_ and the label at once and marks the
// value in pending_. store_pending() then writes it to the prefs, at intervals counted by
// since_write_ or when the panel closes. Opening the panel loads all the sliders from the prefs
// again.
constexpr Bilingual open_label{"Settings", "Pengaturan"};
constexpr Bilingual close_label{"Back", "Kembali"};

float volume_to_slider(int percent) {
    return static_cast<float>(percent) / 100.0f;
}
int volume_from_slider(float value) {
    // Rounds to the nearest percent, so 0.456 becomes 46 where a plain cast would give 45. Values
    // outside the range are clamped first: 1.2 becomes 100.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 100.0f));
}
// The unnamed key is there only to match the table's function type; brightness has a single key of
// its own.
int read_brightness(const Prefs& prefs, const char*) {
    return BrightnessSetting::read_percent(prefs);
}
void write_brightness(Prefs& prefs, const char*, int percent) {
    BrightnessSetting::write(prefs, percent);
}

}  // namespace

// The order is fixed: the rubah_ methods pass these positions as numbers, and shown_ and pending_
// use the same index. Member pointers let this one shared table reach the sliders and labels of
// whichever panel is running.
const settings_panel::Setting settings_panel::settings[slider_count] = {
    {VolumeSettings::master_key, &settings_panel::slider_volume_master, &settings_panel::text_volume_master,
     "Master volume", "Volume utama", VolumeSettings::read_percent, VolumeSettings::write, volume_to_slider,
     volume_from_slider},
    {VolumeSettings::music_key, &settings_panel::slider_volume_musik, &settings_panel::text_volume_musik,
     "Music", "Musik", VolumeSettings::read_percent, VolumeSettings::write, volume_to_slider,
     volume_from_slider},
    {VolumeSettings::effects_key, &settings_panel::slider_volume_efek, &settings_panel::text_volume_efek,
     "Sound effects", "Efek suara", VolumeSettings::read_percent, VolumeSettings::write, volume_to_slider,
     volume_from_slider},
    {BrightnessSetting::key, &settings_panel::slider_kecerahan, &settings_panel::text_kecerahan, "Brightness",
     "Kecerahan", read_brightness, write_brightness, BrightnessSetting::slider_of,
     BrightnessSetting::percent_of},
};

void settings_panel::start() {
    Panel_pengaturan->set_active(false);
    // Must come before relabel(), which prints shown_.
    for (int i = 0; i < slider_count; ++i)
        shown_[i] = settings[i].read(prefs(), settings[i].key);
    relabel();
}

void settings_panel::update() {
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa))
        relabel();
    // Counts unscaled time, so that a slowed or stopped game clock does not hold back the writes.
    since_write_ += time().unscaled_delta();
    if (since_write_ >= seconds_between_writes)
        store_pending();
    // Closed by another way than its own button (its parent hidden): close it properly.
    if (Panel_pengaturan->active_self() && !Panel_pengaturan->active_in_hierarchy()) {
        // The panel's own flag is still on here. Left on, the panel would reappear together with
        // its parent, without passing through buka_pengaturan().
        store_pending();
        Panel_pengaturan->set_active(false);
    }
}

void settings_panel::buka_pengaturan() {
    klik();
    // While this is set, change() ignores whatever the sliders report, so loading a value is not
    // mistaken for the player moving it.
    loading_sliders_ = true;
    for (int i = 0; i < slider_count; ++i) {
        const Setting& setting = settings[i];
        shown_[i] = setting.read(prefs(), setting.key);
        // Whatever was waiting is dropped, since shown_ has just been read from the prefs again.
        pending_[i] = false;
        (this->*setting.slider)->set_value(setting.to_slider(shown_[i]));
    }
    loading_sliders_ = false;
    relabel();
    Panel_pengaturan->set_active(true);
}

void settings_panel::tutup_pengaturan() {
    klik();
    store_pending();
    Panel_pengaturan->set_active(false);
}

void settings_panel::rubah_volume_master(float value) {
    change(0, value);
}
void settings_panel::rubah_volume_musik(float value) {
    change(1, value);
}
void settings_panel::rubah_volume_efek(float value) {
    change(2, value);
}
void settings_panel::rubah_kecerahan(float value) {
    change(3, value);
}

void settings_panel::change(int setting, float value) {
    // A value that is not finite is dropped, because NaN passes through std::clamp and has no
    // usable rounding.
    if (loading_sliders_ || !std::isfinite(value))
        return;
    const int stored = settings[setting].from_slider(value);
    // Movements within one percent end here: 0.501 and 0.504 both give 50, so the label is not
    // rewritten and nothing is marked.
    if (stored == shown_[setting])
        return;
    shown_[setting] = stored;
    pending_[setting] = true;
    relabel();
    // The first change after a quiet spell is stored at once; later ones in the same drag wait for
    // update() or for closing.
    if (since_write_ >= seconds_between_writes)
        store_pending();
}

void settings_panel::store_pending() {
    for (int i = 0; i < slider_count; ++i) {
        if (!pending_[i])
            continue;
        pending_[i] = false;
        const Setting& setting = settings[i];
        // Compares with the prefs, so a slider moved from 50 to 60 and back before the write
        // stores nothing and does not restart the interval.
        if (setting.read(prefs(), setting.key) != shown_[i]) {
            setting.write(prefs(), setting.key, shown_[i]);
            since_write_ = 0.0;
        }
    }
}

void settings_panel::relabel() {
    // Remembered so that update() relabels only when the language differs from the one shown.
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    text_tombol_pengaturan->set_text(choose(prefs(), open_label));
    text_judul_pengaturan->set_text(choose(prefs(), open_label));
    text_tutup_pengaturan->set_text(choose(prefs(), close_label));
    for (int i = 0; i < slider_count; ++i) {
        const Setting& setting = settings[i];
        (this->*setting.label)
            ->set_text(choose(prefs(), setting.en, setting.id) + "  " + std::to_string(shown_[i]) + "%");
    }
}

void settings_panel::klik() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(settings_panel);

}  // namespace velmora::game
