#pragma once

// When the curtain conversation's first prompt comes. Every later line of the curtain gets its prompt
// once it is typed (its length times the delay per character, plus 0.25 s), but the first step of a
// conversation asks for its prompt after a fixed time. A first line still typing when that prompt
// comes is cut off by the press it invites, so every first line must be typed by then, in both
// languages: lines_cut_by_their_prompt() says which are not (the content check and the tests use it).

#include <string>
#include <vector>

namespace velmora::game {

class DialogueLibrary;
struct Conversation;

namespace curtain_prompts {

// Seconds from the first step until its line starts typing and until its prompt.
struct FirstStep {
    float line_starts;
    double prompt_at;
};

// A first line, typed as the step runs.
inline constexpr FirstStep typed_at_once{0.0f, 1.0};
// The nurse's line as she looks at the empty bed (the second and fifth nights' conversation 1).
inline constexpr FirstStep empty_bed_look{1.5f, 2.5};

// Which of the two the first step of the conversation plays with.
const FirstStep& first_step_of(const Conversation& conversation);

// One message for each first line of the curtain's conversations, in English or Indonesian, that is
// still typing at `seconds_per_character` when its prompt comes. A character's time is kept in hand:
// the typewriter's remainder from the last line can hold the first character back by up to one.
std::vector<std::string> lines_cut_by_their_prompt(const DialogueLibrary& library,
                                                   float seconds_per_character);

}  // namespace curtain_prompts
}  // namespace velmora::game
