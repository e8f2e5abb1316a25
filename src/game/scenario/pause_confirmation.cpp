// The question a pause panel's button asks before it leaves the night.

#include "game/scenario/pause_confirmation.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace velmora::game::pause_confirmation {
namespace {

// The start menu's confirmation, word for word.
constexpr Bilingual are_you_sure{"Are you sure ?", "Yakin ?"};
constexpr Bilingual yes{"Yes", "Ya"};
constexpr Bilingual cancel{"Cancel", "Tidak"};

}  // namespace

void label(const Card& card, const Prefs& prefs, const Bilingual& what_is_lost) {
    card.are_you_sure->set_text(choose(prefs, are_you_sure));
    card.what_is_lost->set_text(choose(prefs, what_is_lost));
    card.yes->set_text(choose(prefs, yes));
    card.cancel->set_text(choose(prefs, cancel));
}

void open(const Card& card, const Prefs& prefs, const Bilingual& what_is_lost) {
    label(card, prefs, what_is_lost);
    card.panel->set_active(true);
}

void close(const Card& card) {
    card.panel->set_active(false);
}

void put_down_with_its_panel(const Card& card) {
    if (card.panel->active_self() && !card.panel->active_in_hierarchy())
        card.panel->set_active(false);
}

}  // namespace velmora::game::pause_confirmation
