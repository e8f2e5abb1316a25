// Listens to the engine's trace and keeps its last events as text, for the report of a run that went wrong.

#include "app/soak/trace_tail.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace velmora::app::soak {

TraceTail::TraceTail(Engine& engine, std::size_t keep) : kept_(std::make_shared<Kept>()) {
    kept_->keep = keep;
    engine.trace().add_listener([kept = kept_](const TraceEvent& event) {
        if (event.kind == "scene_loaded") {
            ++kept->scene_loads;
            kept->last_scene = event.detail.value("scene", std::string());
        }
        if (event.kind == "deactivated" && event.object == "Panel_bg_dialog")
            ++kept->conversations_closed;
        if (event.kind == "text" && event.object == "text_dialog")
            kept->dialogue_text_changed_at = event.time;
        char head[64];
        std::snprintf(head, sizeof head, "  %7lld %9.3f ", static_cast<long long>(event.frame), event.time);
        std::string line = head + event.kind;
        if (!event.object.empty())
            line += " " + event.object;
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // would make dump throw.
        if (!event.detail.empty())
            line += " " + event.detail.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // A text rewritten every frame (the frame-rate display) would fill the tail: a run of events
        // of one kind on one object keeps only its latest, with the count.
        const std::string key = event.kind + " " + event.object;
        // Three "text" events in a row on one object end as a single line with (x3), showing the
        // third's frame, time and detail. The early return skips the trimming, since the queue has
        // not grown.
        if (!kept->lines.empty() && key == kept->last_key) {
            ++kept->repeats;
            kept->lines.back() = line + " (x" + std::to_string(kept->repeats) + ")";
            return;
        }
        kept->last_key = key;
        kept->repeats = 1;
        kept->lines.push_back(std::move(line));
        if (kept->lines.size() > kept->keep)
            kept->lines.pop_front();
    });
}

std::string TraceTail::text() const {
    std::string out;
    for (const auto& line : kept_->lines)
        out += line + '\n';
    return out;
}

}  // namespace velmora::app::soak
