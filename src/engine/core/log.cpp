// The game's diagnostic lines.

#include "engine/core/log.h"

#include <iostream>

namespace velmora {
namespace {
constexpr std::size_t kept_lines = 400;
}

// Each write adds one line and drops at most one, so recent_ holds 400 lines at most. The observer
// is called last and finds the line already stored.
void Log::write(std::string_view line) {
    recent_.emplace_back(line);
    if (recent_.size() > kept_lines)
        recent_.pop_front();
    if (echo_)
        std::cerr << line << '\n';
    if (observer_)
        observer_(line);
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& line : recent_) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace velmora
