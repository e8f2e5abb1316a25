// The game's dialogue files, all five, held to what the behaviours that play them need: every cue a
// line or a close names is one its behaviour handles and every cue it handles is named, every call
// hangs up, every line fits the box, every first line of the curtain is typed before its prompt.
// The same checks run in `velmora --check-content`.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dialogue/dialogue_checks.h"
#include "game/dialogue/dialogue_cues.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

bool has_message(const std::vector<std::string>& problems, std::initializer_list<std::string_view> parts) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
        return std::all_of(parts.begin(), parts.end(),
                           [&](std::string_view part) { return problem.find(part) != std::string::npos; });
    });
}

TEST(DialogueContent, TheGamesFilesLoadAndMeetEveryCheck) {
    std::string error;
    const auto library = DialogueLibrary::load_folder(VELMORA_CONTENT_DIR "/dialogue", error);
    ASSERT_TRUE(library.has_value()) << error;
    for (std::string_view owner : DialogueLibrary::owners())
        EXPECT_FALSE(library->conversations(owner).empty()) << owner;
    const std::vector<std::string> problems = dialogue_problems(*library);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// A telephone file that breaks each rule once: a cue the telephone does not handle, a call with no
// close, a line too long for the box; and, as it names none of them, every cue the telephone handles
// is reported unnamed.
TEST(DialogueContent, ReportsUnknownAndUnnamedCuesCallsThatNeverHangUpAndLinesTooLong) {
    const std::string too_long(longest_dialogue_line + 1, 'a');
    const std::string text = R"({
  "owner": "br_sc_telepon",
  "speakers": { "me": { "en": "Me:", "id": "Saya:", "player": true } },
  "conversations": [
    { "id": 0, "scenarios": "any", "close": "check_the_computer", "lines": [
      { "speaker": "me", "en": "Hello?", "id": "Halo?", "cue": "lights_out_everywhere" } ] },
    { "id": 1, "scenarios": "any", "lines": [
      { "speaker": "me", "en": "Hello?", "id": ")" +
                             too_long + R"(" } ] }
  ]
})";
    std::string error;
    const auto library = DialogueLibrary::load_text(text, "telepon.json", error);
    ASSERT_TRUE(library.has_value()) << error;
    const std::vector<std::string> problems = dialogue_problems(*library);

    EXPECT_TRUE(has_message(problems, {"telepon.json, conversation 0 (scenarios any), line 0",
                                       "unknown cue \"lights_out_everywhere\"", "bathroom_light_out"}))
        << joined(problems);
    EXPECT_TRUE(has_message(problems, {"telepon.json, conversation 1 of br_sc_telepon", "\"close\""}))
        << joined(problems);
    EXPECT_TRUE(has_message(problems, {"conversation 1 of br_sc_telepon, line 0", "Indonesian", "141"}))
        << joined(problems);
    EXPECT_FALSE(has_message(problems, {"conversation 0 of br_sc_telepon", "\"close\""})) << joined(problems);

    // The close that is named is not reported unnamed; every other cue of the telephone is.
    const std::vector<std::string_view> handled = cue_names("br_sc_telepon");
    ASSERT_FALSE(handled.empty());
    for (std::string_view cue : handled) {
        const bool reported =
            has_message(problems, {"br_sc_telepon handles the cue \"" + std::string(cue) + "\""});
        EXPECT_EQ(reported, cue != "check_the_computer") << cue;
    }
}

}  // namespace
}  // namespace velmora::game
