// Asks before the pause panel's "Main menu" leaves the night, and says what is lost.

#include "game/scenario/leave_night_confirmation.h"

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/common/language.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {
namespace {

// The pause panel's button opens the shared card with the line below, and the answer either hands
// over to the director or closes the card. Nothing is remembered between calls: each one builds
// the card afresh from the scene's fields.
constexpr Bilingual starts_again{"Back to the start menu. This night will start again from the lift.",
                                 "Kembali ke menu awal. Malam ini akan diulang dari lift."};

}  // namespace

void leave_night_confirmation::start() {
    pause_confirmation::close(card());
}

void leave_night_confirmation::update() {
    // Runs each frame because nothing reports that the pause panel was hidden; a card left active
    // under it would reappear with the next pause.
    pause_confirmation::put_down_with_its_panel(card());
}

void leave_night_confirmation::tombol_menu_awal() {
    audio_klik->play_one_shot(suara_klik);
    // Opening writes the texts again, so a language changed since the last time is picked up.
    pause_confirmation::open(card(), prefs(), starts_again);
}

// The director's way back plays the click itself.
void leave_night_confirmation::ya_menu_awal() {
    sc_Skenario->balik_ke_menu_awal();
}

void leave_night_confirmation::batal_menu_awal() {
    audio_klik->play_one_shot(suara_klik);
    pause_confirmation::close(card());
}

pause_confirmation::Card leave_night_confirmation::card() const {
    return {Panel_konfirmasi_menu_awal, text_yakin_menu_awal, text_ket_menu_awal, text_ya_menu_awal,
            text_tidak_menu_awal};
}

VELMORA_COMPONENT(leave_night_confirmation);

}  // namespace velmora::game
