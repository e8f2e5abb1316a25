/*
 * Turns each emit() call into one event and passes it to a file with one JSON object per line, to
 * the listeners in the order they were added, and to an in-memory list. Attaching any of these
 * refreshes enabled_, which lets emit() return early when there is none. Frame and time come from
 * the latest set_clock().
 */
#include "engine/core/trace.h"

#include "engine/core/game_object.h"

namespace velmora {

bool Trace::open_file(const std::filesystem::path& file) {
    auto stream = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*stream)
        return false;
    // Replaced only after the new stream has opened, so a failed open keeps the current one.
    file_ = std::move(stream);
    refresh_enabled();
    return true;
}

void Trace::add_listener(std::function<void(const TraceEvent&)> listener) {
    listeners_.push_back(std::move(listener));
    refresh_enabled();
}

void Trace::record(bool on) {
    recording_ = on;
    refresh_enabled();
}

void Trace::emit(std::string_view kind, const GameObject* object, nlohmann::json detail) {
    if (!enabled_)
        return;
    TraceEvent event;
    event.kind = kind;
    event.frame = frame_;
    event.time = time_;
    if (object) {
        event.object = object->name();
        event.id = object->id();
    }
    event.detail = std::move(detail);
    if (file_) {
        nlohmann::json line = {{"frame", event.frame}, {"t", event.time}, {"ev", event.kind}};
        if (object) {
            line["obj"] = event.object;
            line["id"] = event.id;
        }
        // Written last, so a detail key such as "id" replaces the standard field in the file line.
        for (auto it = event.detail.begin(); it != event.detail.end(); ++it)
            line[it.key()] = it.value();
        *file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    for (auto& listener : listeners_)
        listener(event);
    // Must come after the listeners, because the move empties the event they read.
    if (recording_)
        recorded_.push_back(std::move(event));
}

void Trace::flush() {
    if (file_)
        file_->flush();
}

}  // namespace velmora
