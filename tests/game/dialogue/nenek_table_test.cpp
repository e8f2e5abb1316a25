// The grandmother's bedside conversations as the ward conversation plays them: the English jump of the
// stranger's story, the game's own first line and the speakers' labels. What the lines and closes do
// travels with them as named cues, held to the behaviour's list by dialogue_content_test.cpp.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/conversation_tables.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

constexpr std::string_view kOwner = "br_sc_interak_nenek";

class NenekTable : public tables::RealDialogueTest {
protected:
    static const Conversation* variant(int id, int night) { return library_->find(kOwner, id, night); }
};

// In English the grandmother's line 8 arms a jump over the nurse's line 9, so the English reading is
// steps 0 to 8 and 10 to 20: 20 lines against 21 in Indonesian.
TEST_F(NenekTable, StrangerAtTheDoorReadsTwentyLinesInEnglishAndTwentyOneInIndonesian) {
    const Conversation* conversation = variant(3, 6);
    ASSERT_NE(conversation, nullptr);
    std::vector<std::size_t> english, indonesian;
    for (std::size_t step = 0; step < conversation->lines.size(); ++step) {
        const DialogueLine& line = conversation->lines[step];
        if (line.speaker.empty())
            continue;
        indonesian.push_back(step);
        if (line.fold != Fold::id_only)
            english.push_back(step);
    }
    std::vector<std::size_t> expected_english;
    for (std::size_t step = 0; step <= 20; ++step) {
        if (step != 9)
            expected_english.push_back(step);
    }
    EXPECT_EQ(english, expected_english);
    EXPECT_EQ(indonesian.size(), 21u);

    const DialogueLine& jump = conversation->lines[8];
    const DialogueLine& folded = conversation->lines[9];
    EXPECT_EQ(jump.speaker, "grandmother");
    EXPECT_FALSE(jump.en.empty());
    EXPECT_EQ(folded.speaker, "me");
    EXPECT_EQ(folded.en, "");
    EXPECT_FALSE(folded.id.empty());
}

TEST_F(NenekTable, EveryJumpIsFollowedByAnIndonesianOnlyLine) {
    for (const Conversation* conversation : library_->conversations(kOwner)) {
        if (conversation->file == "nenek.json")
            tables::expect_jumps_pass_over_indonesian_only_lines(*conversation);
    }
}

TEST_F(NenekTable, TheFirstVisitOpensWithTheGameLine) {
    const Conversation* conversation = variant(0, 0);
    ASSERT_NE(conversation, nullptr);
    ASSERT_FALSE(conversation->lines.empty());
    EXPECT_EQ(DialogueLibrary::text(conversation->lines[0], 0), "Excuse me");
    EXPECT_EQ(DialogueLibrary::text(conversation->lines[0], 1), "Permisi");
}

TEST_F(NenekTable, SpeakerLabelsNameTheGrandmotherInBothLanguages) {
    struct Label {
        std::string_view key, en, id;
        bool player;
    };
    const Label labels[] = {
        {"me", "Me:", "Saya:", true},
        {"daughter", "Sumiati's daughter:", "Anak Bu Sumiati:", false},
        {"grandmother", "Sumiati:", "Bu Sumiati:", false},
    };
    for (const Label& expected : labels) {
        SCOPED_TRACE(std::string(expected.key));
        const Speaker* speaker = library_->speaker(kOwner, expected.key);
        ASSERT_NE(speaker, nullptr);
        EXPECT_EQ(DialogueLibrary::label(*speaker, 0), expected.en);
        EXPECT_EQ(DialogueLibrary::label(*speaker, 1), expected.id);
        EXPECT_EQ(speaker->player, expected.player);
    }
}

}  // namespace
}  // namespace velmora::game
