/*
 * Flips the stored photosensitivity setting on a press and keeps the button's label in step with
 * the prefs. relabel records the language and state it has drawn, and update compares that record
 * with the store on each frame, so the text is set again just when one of them differs.
 */
#include "game/frontend/photosensitive_toggle.h"

#include "engine/components/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/frontend/photosensitive_setting.h"

namespace velmora::game {
namespace {

constexpr Bilingual label_on{"Photosensitive: On", "Peka cahaya: Nyala"};
constexpr Bilingual label_off{"Photosensitive: Off", "Peka cahaya: Mati"};

}  // namespace

void photosensitive_toggle::describe(TypeBuilder<photosensitive_toggle>& type) {
    type.field("text_tombol_peka_cahaya", &photosensitive_toggle::text_tombol_peka_cahaya)
        .field("audio_klik", &photosensitive_toggle::audio_klik)
        .field("suara_klik", &photosensitive_toggle::suara_klik)
        .method("ganti_peka_cahaya", &photosensitive_toggle::ganti_peka_cahaya);
}

void photosensitive_toggle::start() {
    relabel();
}

void photosensitive_toggle::update() {
    // The other screen's button, or a language change, may have changed what the label should say.
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa) ||
        labelled_on_ != PhotosensitiveSetting::on(prefs()))
        relabel();
}

void photosensitive_toggle::ganti_peka_cahaya() {
    // The click sound is optional, while relabel needs the text to be assigned.
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
    // Flips the stored value, not labelled_on_, which may be a frame behind a change made
    // elsewhere.
    PhotosensitiveSetting::set(prefs(), !PhotosensitiveSetting::on(prefs()));
    relabel();
}

void photosensitive_toggle::relabel() {
    // Recording both values first is what stops update from relabelling on every frame.
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    labelled_on_ = PhotosensitiveSetting::on(prefs());
    text_tombol_peka_cahaya->set_text(choose(prefs(), labelled_on_ ? label_on : label_off));
}

VELMORA_COMPONENT(photosensitive_toggle);

}  // namespace velmora::game
