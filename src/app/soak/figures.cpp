// What one soak run did and what went wrong in it.

#include "app/soak/figures.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "app/command_line.h"

namespace velmora::app::soak {
namespace {

// Adds up the figures of soak runs and carries them as a line of text. The two tables pair a key
// with a member, and adding, writing and reading all loop over them. The tables differ in how they
// combine: counts are summed, ranges are widened by hand in the adding method. A new range
// therefore needs its own line there as well as a table entry.
const std::pair<const char*, long long Figures::*> counts[] = {
    {"runs", &Figures::runs},
    {"frames", &Figures::frames},
    {"presses", &Figures::presses},
    {"pauses", &Figures::pauses},
    {"drags", &Figures::drags},
    {"restarts", &Figures::restarts},
    {"back_to_menu", &Figures::back_to_menu},
    {"nights_finished", &Figures::nights_finished},
    {"crashes", &Figures::crashes},
    {"hangs", &Figures::hangs},
    {"soft_locks", &Figures::soft_locks},
    {"stuck", &Figures::stuck},
    {"damaged_saves", &Figures::damaged_saves},
    {"wrong_states", &Figures::wrong_states},
};

const std::pair<const char*, double Figures::*> ranges[] = {
    {"lowest_fps", &Figures::lowest_fps},
    {"highest_fps", &Figures::highest_fps},
    {"shortest_frame", &Figures::shortest_frame},
    {"longest_frame", &Figures::longest_frame},
};

}  // namespace

void Figures::add(const Figures& run) {
    // A run that died brings no frames, and so no frame rates.
    const bool first = frames == 0;
    // Sums `frames` too, so `first` has to be taken before this loop.
    for (const auto& [name, member] : counts)
        this->*member += run.*member;
    if (run.frames == 0)
        return;
    // The first run with frames is copied, not compared: against the initial 0, a lowest rate of
    // 30 would stay 0.
    lowest_fps = first ? run.lowest_fps : std::min(lowest_fps, run.lowest_fps);
    highest_fps = first ? run.highest_fps : std::max(highest_fps, run.highest_fps);
    shortest_frame = first ? run.shortest_frame : std::min(shortest_frame, run.shortest_frame);
    longest_frame = first ? run.longest_frame : std::max(longest_frame, run.longest_frame);
}

std::string Figures::to_line() const {
    std::ostringstream out;
    // Seventeen significant digits bring a double back exactly; the default six would round it.
    out.precision(17);
    for (const auto& [name, member] : counts)
        out << name << '=' << this->*member << ' ';
    for (const auto& [name, member] : ranges)
        out << name << '=' << this->*member << ' ';
    return out.str();
}

// Refuses the whole line on a pair without `=`, an unknown key or a value that does not parse, so
// the caller never gets half-read figures. The space that ends a written line is skipped by `>>`.
std::optional<Figures> Figures::from_line(const std::string& line) {
    Figures figures;
    std::istringstream in(line);
    std::string pair;
    std::size_t found = 0;
    while (in >> pair) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos)
            return std::nullopt;
        const std::string key = pair.substr(0, equals), text = pair.substr(equals + 1);
        bool known = false;
        for (const auto& [name, member] : counts) {
            if (key != name)
                continue;
            const auto number = parse_integer(text);
            if (!number)
                return std::nullopt;
            figures.*member = *number;
            known = true;
        }
        for (const auto& [name, member] : ranges) {
            if (key != name)
                continue;
            const auto number = parse_number(text);
            if (!number)
                return std::nullopt;
            figures.*member = *number;
            known = true;
        }
        if (!known)
            return std::nullopt;
        ++found;
    }
    // Catches a line cut short between pairs: 14 counts and 4 ranges make 18, and an empty line
    // arrives with 0.
    if (found != std::size(counts) + std::size(ranges))
        return std::nullopt;
    return figures;
}

}  // namespace velmora::app::soak
