// The ward events of the eighth night as the ward conversation plays them: the flashback, the mother's
// lament and the nurse's confession, the ghosts at the grandmother's door, and the daughter's cries when
// the grandmother dies. The behaviour keys its staging to step numbers (the grey overlay at step 1 of the
// flashback, the jump over its step 4, the mother's death at step 5 of the lament), so the speakers and
// line counts must match the game's tables exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/conversation_tables.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

constexpr std::string_view kOwner = "br_sc_interak_nenek";

// The number under which the death sequence finds the daughter's two cries.
constexpr int kDeathCries = 700;

struct EventTable {
    int id;
    // One letter per step up to the close: N the nurse, M the mother, D the daughter, '-' no line.
    std::string_view speakers;
    std::vector<std::size_t> same_text;  // steps whose text is the same in both languages
};

const std::vector<EventTable>& event_tables() {
    static const std::vector<EventTable> tables = {
        // The flashback: step 1 keeps the opening line up, step 4 is passed over; step 9 is the laugh.
        {17, "N-NN-NNNNNNNNNNNNNNNNNNNNNNNN", {9}},
        // The lament; step 2 the eight dots; step 5 the nurse's laugh after the mother's death;
        // step 10 her laugh at the end of the confession.
        {18, "MMMMMNNNNNN", {2, 5, 10}},
        // The ghosts at the door, ending in a laugh.
        {115, "NNN", {2}},
        // The daughter's two cries.
        {kDeathCries, "DD", {}},
    };
    return tables;
}

class NenekKejadianTable : public tables::RealDialogueTest {
protected:
    static const Conversation* event(int id, int night) { return library_->find(kOwner, id, night); }
};

// The ward behaviour picks these by number alone, so one variant serves whatever night is stored.
TEST_F(NenekKejadianTable, EveryStepHasTheSpeakerOfItsTableOnEveryNight) {
    for (const EventTable& table : event_tables()) {
        const Conversation* eighth_night = event(table.id, 7);
        ASSERT_NE(eighth_night, nullptr) << "conversation " << table.id;
        EXPECT_EQ(eighth_night->file, "nenek_kejadian.json");
        for (int night : {-1, 0, 5, 7, 8, 12}) {
            SCOPED_TRACE("conversation " + std::to_string(table.id) + " in scenario " +
                         std::to_string(night));
            const Conversation* conversation = event(table.id, night);
            ASSERT_EQ(conversation, eighth_night);
            // No English folds in these scenes.
            tables::expect_ward_steps(*conversation, table.speakers, std::string(table.speakers.size(), '.'));
        }
    }
}

TEST_F(NenekKejadianTable, LaughsAndSilencesAreTheSameInBothLanguages) {
    for (const EventTable& table : event_tables()) {
        const Conversation* conversation = event(table.id, 7);
        ASSERT_NE(conversation, nullptr);
        for (std::size_t step = 0; step < conversation->lines.size(); ++step) {
            SCOPED_TRACE("conversation " + std::to_string(table.id) + " step " + std::to_string(step));
            const DialogueLine& line = conversation->lines[step];
            const bool expected_same =
                std::find(table.same_text.begin(), table.same_text.end(), step) != table.same_text.end();
            EXPECT_EQ(line.same, expected_same);
            if (!line.speaker.empty() && !expected_same) {
                EXPECT_NE(line.en, line.id) << "a spoken line is written in each language";
            }
        }
    }
    const Conversation* lament = event(18, 7);
    ASSERT_NE(lament, nullptr);
    ASSERT_GT(lament->lines.size(), 2u);
    EXPECT_EQ(lament->lines[2].en, "........");  // typed at 0.4 s a dot: 3.2 s of silence
}

// 26 lines after the opening one, 27 in all, the same in both languages: steps 1 and 4 show nothing.
TEST_F(NenekKejadianTable, TheFlashbackReadsTwentySevenLinesInBothLanguages) {
    const Conversation* flashback = event(17, 7);
    ASSERT_NE(flashback, nullptr);
    std::size_t english = 0, indonesian = 0;
    for (const DialogueLine& line : flashback->lines) {
        if (!DialogueLibrary::text(line, 0).empty())
            ++english;
        if (!DialogueLibrary::text(line, 1).empty())
            ++indonesian;
    }
    EXPECT_EQ(english, 27u);
    EXPECT_EQ(indonesian, 27u);
    for (std::size_t step : {1u, 4u}) {
        EXPECT_EQ(flashback->lines[step].speaker, "") << "step " << step;
    }
}

TEST_F(NenekKejadianTable, TheMotherIsLabelledInBothLanguages) {
    const Speaker* mother = library_->speaker(kOwner, "mother");
    ASSERT_NE(mother, nullptr);
    EXPECT_EQ(DialogueLibrary::label(*mother, 0), "Mother:");
    EXPECT_EQ(DialogueLibrary::label(*mother, 1), "Ibu:");
    EXPECT_FALSE(mother->player);
}

// A line holds one or two sentences, so that it fits the dialogue box of a phone screen.
TEST_F(NenekKejadianTable, EveryLineFitsThePhoneDialogueBox) {
    tables::expect_every_line_fits_the_box(*library_, kOwner, "nenek_kejadian.json");
}

}  // namespace
}  // namespace velmora::game
