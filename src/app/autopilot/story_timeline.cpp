// Watches what the player sees in the ward and writes the story's timeline.

#include "app/autopilot/story_timeline.h"

#include <algorithm>
#include <cstdio>

#include "app/autopilot/object_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/graphic.h"

namespace velmora::app::autopilot {
namespace {

// The name label reads "Pharmacist:"; the timeline names the speaker without the colon.
std::string speaker_name(std::string label) {
    // "Pharmacist: " loses the space, then the colon; a label of nothing else becomes empty, which
    // observe() skips.
    while (!label.empty() && (label.back() == ':' || label.back() == ' '))
        label.pop_back();
    return label;
}

}  // namespace

void StoryTimeline::begin_night(int night) {
    night_ = night;
    in_night_ = true;
    last_task_.clear();
    ending_.clear();
    in_conversation_ = false;
    speakers_.clear();
    held_.clear();
    out_ << "night " << night << '\n';
}

double StoryTimeline::night_time() const {
    // The ward's clock starts at zero as it opens: the night's scene time is its clock.
    return engine_.time().time();
}

std::string StoryTimeline::shown_text(const std::string& object) const {
    GameObject* found = lookup_.find(object);
    // A missing or hidden object gives an empty string, so observe() sees both as no text.
    const Text* text = found && found->active_in_hierarchy() ? found->get_component<Text>() : nullptr;
    return text ? text->text() : std::string();
}

bool StoryTimeline::shown(const std::string& object) const {
    GameObject* found = lookup_.find(object);
    return found && found->active_in_hierarchy();
}

void StoryTimeline::line(double at, const std::string& what) {
    char time[32];
    // Pads to nine characters to align the times: 75.5 becomes three spaces and "75.500".
    std::snprintf(time, sizeof time, "%9.3f", at);
    out_ << time << "  " << what << '\n';
}

void StoryTimeline::later(const std::string& what) {
    if (in_conversation_)
        held_.emplace_back(night_time(), what);
    else
        line(night_time(), what);
}

void StoryTimeline::close_conversation() {
    std::string who;
    for (const auto& name : speakers_)
        who += (who.empty() ? "" : ", ") + name;
    line(conversation_start_, std::string(is_call_ ? "call: " : "conversation: ") +
                                  (who.empty() ? std::string("(nobody named)") : who));
    // Goes through line() with the stored times; later() would append to held_ during this loop,
    // as in_conversation_ is still set.
    for (const auto& [at, what] : held_)
        line(at, what);
    held_.clear();
    speakers_.clear();
    in_conversation_ = false;
}

void StoryTimeline::observe() {
    if (!in_night_)
        return;
    // A conversation is on while the dialogue box shows; with the handset off its cradle it is a call.
    // The ending screen closes whatever conversation led to it.
    const std::string ending = shown_text("text_ending_ke_brp");
    const bool talking = shown("Panel_bg_dialog") && ending.empty();
    if (talking && !in_conversation_) {
        in_conversation_ = true;
        conversation_start_ = night_time();
        // Decided once, as the conversation opens; moving the handset afterwards does not change
        // the heading.
        is_call_ = shown("telepon") && !shown("gagang_telepon");
    }
    if (talking) {
        const std::string speaker = speaker_name(shown_text("text_nama_orang"));
        if (!speaker.empty() && std::find(speakers_.begin(), speakers_.end(), speaker) == speakers_.end())
            speakers_.push_back(speaker);
    } else if (in_conversation_) {
        // Closing before the checks below lets an ending that cuts a conversation short be written
        // after it, not held.
        close_conversation();
    }
    const std::string task = shown_text("text_taskbar");
    // An empty text leaves last_task_ alone, so a task that hides and returns unchanged is logged
    // once.
    if (!task.empty() && task != last_task_) {
        last_task_ = task;
        later("task: " + task);
    }
    if (!ending.empty() && ending != ending_) {
        ending_ = ending;
        later("ending: " + ending);
    }
}

void StoryTimeline::end_night(int stored_number) {
    // Writes out the held lines, which the next begin_night() would otherwise clear.
    if (in_conversation_)
        close_conversation();
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", night_time());
    out_ << "night " << night_ << " ends: " << (ending_.empty() ? "(no ending)" : ending_) << ", stored "
         << stored_number << ", scene time " << at << " s\n";
    in_night_ = false;
}

}  // namespace velmora::app::autopilot
