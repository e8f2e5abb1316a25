// Listens to the engine's trace and keeps its last events as text, for the report of a run that went wrong.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace velmora {
class Engine;
}

namespace velmora::app::soak {

// Listens to the engine's trace and keeps its last events as text, for the report of a run that
// went wrong; also counts scene loads, so a press that should load a scene can be checked, and
// closed conversations.
class TraceTail {
public:
    TraceTail(Engine& engine, std::size_t keep);

    long long scene_loads() const { return kept_->scene_loads; }
    const std::string& last_scene_loaded() const { return kept_->last_scene; }
    // How often the dialogue box has closed: a conversation over.
    long long conversations_closed() const { return kept_->conversations_closed; }
    // Scene time of the last change to the dialogue box's text (a line typing out or a new one).
    double dialogue_text_changed_at() const { return kept_->dialogue_text_changed_at; }
    // The kept events, oldest first, one a line.
    std::string text() const;

private:
    // Shared with the trace's listener, which the engine keeps (and may call while it unloads its
    // scene) after the tail is gone.
    struct Kept {
        std::size_t keep = 0;
        std::deque<std::string> lines;
        long long scene_loads = 0;
        long long conversations_closed = 0;
        double dialogue_text_changed_at = 0.0;
        std::string last_scene;
        std::string last_key;
        int repeats = 0;
    };
    std::shared_ptr<Kept> kept_;
};

}  // namespace velmora::app::soak
