// Which of the story's ten endings the player has reached, kept under a key of the project's own.

#include "game/scenario/endings_reached.h"

#include "engine/prefs/prefs.h"

namespace velmora::game {
namespace {

bool known(int ending) {
    return ending >= 1 && ending <= EndingsReached::count;
}

int bit(int ending) {
    return 1 << (ending - 1);
}

}  // namespace

bool EndingsReached::reached(const Prefs& prefs, int ending) {
    return known(ending) && (prefs.get_int(key) & bit(ending)) != 0;
}

void EndingsReached::record(Prefs& prefs, int ending) {
    if (known(ending) && !reached(prefs, ending))
        prefs.set_int(key, prefs.get_int(key) | bit(ending));
}

int EndingsReached::how_many(const Prefs& prefs) {
    int reached_count = 0;
    for (int ending = 1; ending <= count; ++ending)
        reached_count += reached(prefs, ending) ? 1 : 0;
    return reached_count;
}

std::string EndingsReached::caption(int ending) {
    if (ending == bonus)
        return "Bonus Ending";
    return "Ending " + std::to_string(ending) + "/9";
}

}  // namespace velmora::game
