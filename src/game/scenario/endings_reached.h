// Which of the story's ten endings the player has reached, kept under a key of the project's own.
#pragma once

#include <string>

namespace velmora {
class Prefs;
}

namespace velmora::game {

// Which of the story's ten endings the player has reached, kept under a key of the project's own
// (the game's stored progress only knows the next night): one bit an ending, bit N-1 for
// "Ending N/9" and bit 9 for the "Bonus Ending". An ending is recorded the first time its game-over
// panel comes in and never forgotten, whatever night is played or chosen afterwards.
struct EndingsReached {
    static constexpr const char* key = "velmora.endings";
    // Endings are numbered as their captions count them; the bonus ending is the tenth.
    static constexpr int count = 10;
    static constexpr int bonus = 10;

    static bool reached(const Prefs& prefs, int ending);
    // Writes the store only when the ending is new.
    static void record(Prefs& prefs, int ending);
    static int how_many(const Prefs& prefs);

    // The ending's caption as the game-over panel shows it: "Ending 3/9", "Bonus Ending".
    static std::string caption(int ending);
    // The night it closes, counted from 1: "Ending N/9" closes the N-th night, the bonus the tenth.
    static int night_closed(int ending) { return ending; }
};

}  // namespace velmora::game
