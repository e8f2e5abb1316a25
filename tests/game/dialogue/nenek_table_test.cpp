// The grandmother's bedside conversations as the ward conversation plays them. The behaviour keys its
// effects (locking movement, turning the view, tagging the next task, the English jump) to step numbers,
// so each variant must have exactly the speakers and folds of the game's tables, and each must be the
// variant that the stored night picks.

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

// Every night the level field can store that is not one of the listed ones, for "other" and "any".
const std::vector<int> kOtherNights = {-1, 0, 1, 2, 3, 4, 8, 9, 12};
const std::vector<int> kEveryNight = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};

struct VariantTable {
    int id;
    std::vector<int> nights;  // every stored scenario that must get this variant
    // One letter per step up to the close: N the nurse, D the daughter, G the grandmother,
    // '-' a step that shows no line.
    std::string_view speakers;
    std::string_view folds;  // one per step: '.' none, 'j' jump, 'i' id_only
};

const std::vector<VariantTable>& bedside_tables() {
    static const std::vector<VariantTable> tables = {
        // Bringing the medicines.
        {0, kEveryNight, "NDNDD", "....."},
        // The forgotten medicine and the crying child next door.
        {1, {5}, "NDNDDNDDD", "........."},
        // The forgotten medicine.
        {1, {6, 7}, "NDND", "...."},
        // The infusion bottle is nearly empty.
        {1, kOtherNights, "NDD", "..."},
        // The daughter asks to be moved to another room.
        {2, {5}, "DNNDNDNDNDNND", "............."},
        // The infusion bottle is nearly empty.
        {2, {6, 7}, "NDD", "..."},
        // The bottle was replaced; a child cries next door.
        {2, kOtherNights, "DNDDNDDD", "........"},
        // The stranger at the door: the English line 8 carries the nurse's Indonesian-only line 9.
        {3, {6}, "DNDNGNGNGNGGGGGNDNGNG", "........ji..........."},
        // The pale woman who shouted at the grandmother.
        {3, {7}, "DNDNGNGNGGGGGGNDNGGNG", "....................."},
        // Nobody was found next door.
        {3, {-1, 0, 1, 2, 3, 4, 5, 8, 9, 12}, "DNDDNDDNNDND", "............"},
        // The daughter leaves; step 13 is her walk to the lift, step 14 the nurse alone.
        {11, kEveryNight, "DDNDDDNNDNDDD-N", "..............."},
        // The daughter asks what happened next door.
        {111, kEveryNight, "DNDDND", "......"},
    };
    return tables;
}

class NenekTable : public tables::RealDialogueTest {
protected:
    static const Conversation* variant(int id, int night) { return library_->find(kOwner, id, night); }
};

TEST_F(NenekTable, EachNightGetsTheVariantWithTheSpeakersAndFoldsOfItsTable) {
    for (const VariantTable& table : bedside_tables()) {
        for (int night : table.nights) {
            SCOPED_TRACE("conversation " + std::to_string(table.id) + " in scenario " +
                         std::to_string(night));
            const Conversation* conversation = variant(table.id, night);
            ASSERT_NE(conversation, nullptr);
            tables::expect_ward_steps(*conversation, table.speakers, table.folds);
        }
    }
}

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

// A line holds one or two sentences, so that it fits the dialogue box of a phone screen.
TEST_F(NenekTable, EveryLineFitsThePhoneDialogueBox) {
    tables::expect_every_line_fits_the_box(*library_, kOwner, "nenek.json");
}

}  // namespace
}  // namespace velmora::game
