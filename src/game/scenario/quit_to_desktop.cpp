// Quitting the game from the pause panel, behind the start menu's own confirmation ("Are you sure ?", Yes.

#include "game/scenario/quit_to_desktop.h"

#include "engine/components/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/scenario/pause_confirmation.h"

namespace velmora::game {
namespace {

// The card is labelled at start, on opening and whenever the stored language number changes, so
// its texts follow a switch even while it is up. labelled_bahasa_ holds the number last used and
// ties these paths together.
constexpr Bilingual starts_over{"The game closes. This night starts over next time.",
                                "Game ditutup. Malam ini diulang dari awal nanti."};

}  // namespace

void quit_to_desktop::start() {
    Panel_konfirmasi_keluar->set_active(false);
    relabel();
}

void quit_to_desktop::update() {
    // If the number goes from 0 to 1, one frame relabels and stores 1; later frames compare equal
    // and leave the texts alone.
    if (labelled_bahasa_ != prefs().get_int(keys::id_bahasa))
        relabel();
    pause_confirmation::put_down_with_its_panel(card());
}

void quit_to_desktop::tombol_keluar_game() {
    klik();
    // open() writes the texts itself, so only the number is noted here, which spares update() a
    // second labelling.
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    pause_confirmation::open(card(), prefs(), starts_over);
}

void quit_to_desktop::ya_keluar_game() {
    klik();
    engine().platform().quit();
}

void quit_to_desktop::batal_keluar_game() {
    klik();
    pause_confirmation::close(card());
}

void quit_to_desktop::relabel() {
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    pause_confirmation::label(card(), prefs(), starts_over);
}

pause_confirmation::Card quit_to_desktop::card() const {
    return {Panel_konfirmasi_keluar, text_yakin_keluar, text_ket_keluar, text_ya_keluar, text_tidak_keluar};
}

// Either sound field may be null: the click is then skipped and the button still does its work.
void quit_to_desktop::klik() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
}

VELMORA_COMPONENT(quit_to_desktop);

}  // namespace velmora::game
