#pragma once

// What the content check asks of the dialogue files beyond what their loader refuses: every cue a line
// or a close names is one its behaviour handles, and every cue a behaviour handles is named; every
// call of the telephone hangs up (names a close); every line fits the dialogue box of a phone; and
// every first line of the curtain is typed before its prompt comes.

#include <cstddef>
#include <string>
#include <vector>

namespace velmora::game {

class DialogueLibrary;

// One or two sentences fit the dialogue box of a phone: at most this many characters a line.
inline constexpr std::size_t longest_dialogue_line = 140;

// One message for each problem, naming the file, the conversation and the line.
std::vector<std::string> dialogue_problems(const DialogueLibrary& library);

}  // namespace velmora::game
