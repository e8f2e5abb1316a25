#include "app/soak/trace_tail.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace velmora::app::soak {

TraceTail::TraceTail(Engine& engine, std::size_t keep) : keep_(keep) {
    engine.trace().add_listener([this](const TraceEvent& event) {
        if (event.kind == "scene_loaded") {
            ++scene_loads_;
            last_scene_ = event.detail.value("scene", std::string());
        }
        char head[64];
        std::snprintf(head, sizeof head, "  %7lld %9.3f ", static_cast<long long>(event.frame), event.time);
        std::string line = head + event.kind;
        if (!event.object.empty())
            line += " " + event.object;
        if (!event.detail.empty())
            line += " " + event.detail.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // A text rewritten every frame (the frame-rate display) would fill the tail: a run of events
        // of one kind on one object keeps only its latest, with the count.
        const std::string key = event.kind + " " + event.object;
        if (!lines_.empty() && key == last_key_) {
            ++repeats_;
            lines_.back() = line + " (x" + std::to_string(repeats_) + ")";
            return;
        }
        last_key_ = key;
        repeats_ = 1;
        lines_.push_back(std::move(line));
        if (lines_.size() > keep_)
            lines_.pop_front();
    });
}

std::string TraceTail::text() const {
    std::string out;
    for (const auto& line : lines_)
        out += line + '\n';
    return out;
}

}  // namespace velmora::app::soak
