#pragma once

// What a conversation showed on the dialogue box, prompt by prompt, and the check that it is the
// game's own text: each line in the player's language under its speaker's label and colour.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game::testing {

struct ShownLine {
    int step;
    std::string text, label;
    glm::vec4 color;
};

inline std::vector<int> steps_of(const std::vector<ShownLine>& shown) {
    std::vector<int> steps;
    for (const ShownLine& s : shown)
        steps.push_back(s.step);
    return steps;
}

// Every line shown is the line of its step in `expected` (a conversation of `owner`) in language
// `bahasa`, labelled and coloured as its speaker.
inline void expect_lines_as_written(const std::vector<ShownLine>& shown, const Conversation& expected,
                                    const DialogueLibrary& lines, std::string_view owner, int bahasa) {
    for (const ShownLine& s : shown) {
        const DialogueLine& l = expected.lines[static_cast<std::size_t>(s.step)];
        const Speaker& speaker = *lines.speaker(owner, l.speaker);
        EXPECT_EQ(s.text, DialogueLibrary::text(l, bahasa)) << "step " << s.step;
        EXPECT_EQ(s.label, DialogueLibrary::label(speaker, bahasa)) << "step " << s.step;
        EXPECT_EQ(s.color, speaker.player ? dialogue_box::color_player : dialogue_box::color_other)
            << "step " << s.step;
    }
}

}  // namespace velmora::game::testing
