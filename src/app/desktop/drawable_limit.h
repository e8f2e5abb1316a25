// The largest window the game draws into, in pixels along either side.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace velmora::desktop {

// The largest window the game draws into, in pixels along either side: what the graphics driver
// can draw (its largest viewport, texture and depth buffer), or less when the environment variable
// VELMORA_MAX_DRAWABLE asks for less (a slow renderer's window kept small). A bigger window (a
// resize, a wide full screen) is not drawn: past these sizes a driver draws wrong or crashes, and a
// software one cannot even show the frame.
class DrawableLimit {
public:
    DrawableLimit() = default;
    // From the driver's limits and the variable's text (null when unset; a value that is not a whole
    // number of at least 64 is ignored).
    DrawableLimit(int viewport_width, int viewport_height, int texture, int renderbuffer, const char* asked) {
        largest_ = std::min({viewport_width, viewport_height, texture, renderbuffer});
        if (asked) {
            char* end = nullptr;
            const long value = std::strtol(asked, &end, 10);
            if (end != asked && *end == '\0' && value >= 64)
                largest_ = static_cast<int>(std::min<long>(largest_, value));
        }
        largest_ = std::max(largest_, 64);
    }

    int largest() const { return largest_; }
    bool fits(glm::ivec2 size) const { return size.x <= largest_ && size.y <= largest_; }
    // The size within the limit nearest to `size`.
    glm::ivec2 fitted(glm::ivec2 size) const { return glm::min(size, glm::ivec2(largest_)); }

private:
    int largest_ = 16384;
};

}  // namespace velmora::desktop
