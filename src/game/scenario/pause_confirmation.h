#pragma once

// The question a pause panel's button asks before it leaves the night: the start menu's own words
// ("Are you sure ?", Yes, Cancel) on a card over the whole pause panel, with a line of what the answer
// costs. Quitting the game and going back to the start menu ask it; each behaviour keeps its card's
// objects and does what its Yes means.

#include "game/common/language.h"

namespace velmora {
class GameObject;
class Prefs;
class Text;
}  // namespace velmora

namespace velmora::game::pause_confirmation {

struct Card {
    GameObject* panel;
    Text* are_you_sure;
    Text* what_is_lost;
    Text* yes;
    Text* cancel;
};

// The card's texts in the stored language.
void label(const Card& card, const Prefs& prefs, const Bilingual& what_is_lost);
// Labels the card and puts it up.
void open(const Card& card, const Prefs& prefs, const Bilingual& what_is_lost);
void close(const Card& card);
// A card left up when its pause panel is closed another way (the resume key) is put down with it.
void put_down_with_its_panel(const Card& card);

}  // namespace velmora::game::pause_confirmation
