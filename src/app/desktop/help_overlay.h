// The key-and-button help that F1 shows over the game and hides again, in the player's language.
#pragma once

#include <string>
#include <vector>

namespace velmora::desktop {

// The key-and-button help that F1 shows over the game and hides again, in the player's language.
class HelpOverlay {
public:
    struct Line {
        std::string control;  // the key, button or stick
        std::string action;   // what it does in the game
    };

    bool visible() const { return visible_; }
    void toggle() { visible_ = !visible_; }

    // The stored language's title and lines: id_bahasa 1 is Indonesian, anything else English.
    static const std::string& title(int id_bahasa);
    static const std::vector<Line>& lines(int id_bahasa);

private:
    bool visible_ = false;
};

}  // namespace velmora::desktop
