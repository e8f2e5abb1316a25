#include "app/autopilot/story_timeline.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

namespace velmora::app::autopilot {

void StoryTimeline::begin_night(int night) {
    night_ = night;
    night_start_ = engine_.time().time();
    last_task_.clear();
    ending_.clear();
    in_conversation_ = false;
    out_ << "night " << night << '\n';
}

double StoryTimeline::night_time() const {
    return engine_.time().time() - night_start_;
}

std::string StoryTimeline::shown_text(const std::string& object) const {
    GameObject* found = engine_.scene() ? engine_.scene()->find(object) : nullptr;
    const Text* text = found && found->active_in_hierarchy() ? found->get_component<Text>() : nullptr;
    return text ? text->text() : std::string();
}

void StoryTimeline::line(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%9.3f", night_time());
    out_ << at << "  " << what << '\n';
}

void StoryTimeline::observe() {
    const std::string task = shown_text("text_taskbar");
    if (!task.empty() && task != last_task_) {
        last_task_ = task;
        line("task: " + task);
    }
    const std::string speaker = shown_text("text_nama_orang");
    const bool talking = !shown_text("text_dialog").empty() || !speaker.empty();
    if (talking && !in_conversation_)
        line("conversation: " + (speaker.empty() ? std::string("(no name)") : speaker));
    in_conversation_ = talking;
    const std::string ending = shown_text("text_ending_ke_brp");
    if (!ending.empty() && ending != ending_) {
        ending_ = ending;
        line("ending: " + ending);
    }
}

void StoryTimeline::end_night(int stored_number) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", night_time());
    out_ << "night " << night_ << " ends: " << (ending_.empty() ? "(no ending)" : ending_) << ", stored "
         << stored_number << ", scene time " << at << " s\n";
}

}  // namespace velmora::app::autopilot
