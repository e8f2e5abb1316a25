#include "game/scenario/quit_to_desktop.h"

#include "engine/components/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"

namespace velmora::game {
namespace {

// The start menu's confirmation, word for word.
constexpr Bilingual are_you_sure{"Are you sure ?", "Yakin ?"};
constexpr Bilingual yes{"Yes", "Ya"};
constexpr Bilingual cancel{"Cancel", "Tidak"};
constexpr Bilingual starts_over{"The game closes. This night starts over next time.",
                                "Game ditutup. Malam ini diulang dari awal nanti."};

}  // namespace

void quit_to_desktop::describe(TypeBuilder<quit_to_desktop>& type) {
    type.field("Panel_konfirmasi_keluar", &quit_to_desktop::Panel_konfirmasi_keluar)
        .field("text_yakin_keluar", &quit_to_desktop::text_yakin_keluar)
        .field("text_ket_keluar", &quit_to_desktop::text_ket_keluar)
        .field("text_ya_keluar", &quit_to_desktop::text_ya_keluar)
        .field("text_tidak_keluar", &quit_to_desktop::text_tidak_keluar)
        .field("audio_klik", &quit_to_desktop::audio_klik)
        .field("suara_klik", &quit_to_desktop::suara_klik)
        .method("tombol_keluar_game", &quit_to_desktop::tombol_keluar_game)
        .method("ya_keluar_game", &quit_to_desktop::ya_keluar_game)
        .method("batal_keluar_game", &quit_to_desktop::batal_keluar_game);
}

void quit_to_desktop::start() {
    Panel_konfirmasi_keluar->set_active(false);
    relabel();
}

void quit_to_desktop::update() {
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa))
        relabel();
    if (Panel_konfirmasi_keluar->active_self() && !Panel_konfirmasi_keluar->active_in_hierarchy())
        Panel_konfirmasi_keluar->set_active(false);
}

void quit_to_desktop::tombol_keluar_game() {
    klik();
    relabel();
    Panel_konfirmasi_keluar->set_active(true);
}

void quit_to_desktop::ya_keluar_game() {
    klik();
    engine().platform().quit();
}

void quit_to_desktop::batal_keluar_game() {
    klik();
    Panel_konfirmasi_keluar->set_active(false);
}

void quit_to_desktop::relabel() {
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    text_yakin_keluar->set_text(choose(prefs(), are_you_sure));
    text_ket_keluar->set_text(choose(prefs(), starts_over));
    text_ya_keluar->set_text(choose(prefs(), yes));
    text_tidak_keluar->set_text(choose(prefs(), cancel));
}

void quit_to_desktop::klik() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(quit_to_desktop);

}  // namespace velmora::game
