#pragma once

// Named cues: what a line or the close of a conversation asks its behaviour to do, by the name the
// dialogue file gives it ("cue" on a line, "close" on a conversation; docs/dialogue-format.md). Each
// conversation behaviour keeps one table of the cues it handles, so the effects travel with their
// lines: a line added or removed moves nothing else.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::game {

class DialogueLibrary;

template <class Owner>
struct DialogueCue {
    std::string_view name;
    void (*run)(Owner&);
};

// Runs the cue `name` from the owner's table; "" or a name without an entry does nothing (the
// content check refuses such a name before a night is played).
template <class Owner>
void run_cue(Owner& owner, std::span<const DialogueCue<Owner>> table, std::string_view name) {
    if (name.empty())
        return;
    for (const DialogueCue<Owner>& cue : table) {
        if (cue.name == name) {
            cue.run(owner);
            return;
        }
    }
}

// The names of the cues the conversation behaviour `owner` handles.
std::vector<std::string_view> cue_names(std::string_view owner);

// One message for each cue a dialogue file names that its owner does not handle, and for each cue
// an owner handles that no line or close names.
std::vector<std::string> cue_problems(const DialogueLibrary& library);

}  // namespace velmora::game
