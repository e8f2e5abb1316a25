// What one soak run did and what went wrong in it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::app::soak {

// What one soak run did and what went wrong in it; runs add up into the soak's figures.
struct Figures {
    long long runs = 0;
    long long frames = 0;
    double lowest_fps = 0;  // of the frame rates drawn
    double highest_fps = 0;
    double shortest_frame = 0;  // seconds
    double longest_frame = 0;
    long long presses = 0;  // extra presses of on-screen buttons
    long long pauses = 0;   // the pause panel opened and closed again
    long long drags = 0;    // joystick and look-field drags
    long long restarts = 0;
    long long back_to_menu = 0;
    long long nights_finished = 0;
    // Faults.
    long long crashes = 0;
    long long hangs = 0;
    long long soft_locks = 0;
    long long stuck = 0;  // a route step that never completed with the nurse free to move
    long long damaged_saves = 0;
    long long wrong_states = 0;  // a press that did not lead where it should

    long long faults() const { return crashes + hangs + soft_locks + stuck + damaged_saves + wrong_states; }
    void add(const Figures& run);
    // One line of `key=value` pairs, and back (the runs report to the soak through a pipe).
    std::string to_line() const;
    static std::optional<Figures> from_line(const std::string& line);
};

}  // namespace velmora::app::soak
