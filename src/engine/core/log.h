// The game's diagnostic lines.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The game's diagnostic lines. Kept in memory (the last few hundred) and optionally echoed to stderr.
class Log {
public:
    void write(std::string_view line);
    void set_echo(bool echo) { echo_ = echo; }
    void set_observer(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }
    const std::deque<std::string>& recent() const { return recent_; }
    bool contains(std::string_view fragment) const;

private:
    std::deque<std::string> recent_;
    bool echo_ = false;
    std::function<void(std::string_view)> observer_;
};

}  // namespace velmora
