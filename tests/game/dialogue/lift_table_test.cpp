// The scenes in the stuck lift (last night) and of the dead nurse (epilogue), as the ward conversation
// plays them: each step's speaker and fold must match the game's tables, because the ward behaviour's
// effects are keyed to step numbers and a missing or extra line shifts every effect after it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/conversation_tables.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

using tables::fold_of;

constexpr std::string_view kOwner = "br_sc_interak_nenek";

constexpr std::string_view kMe = "me";
constexpr std::string_view kMother = "mother";
constexpr std::string_view kUnknown = "unknown";
constexpr std::string_view kNoLine = "";  // a step that shows no line of its own

struct SceneTable {
    int id;
    int scenario;                            // the night the scene belongs to
    std::vector<std::string_view> speakers;  // one per step, up to the step before the close
    std::string_view folds;                  // one per step: '.' none, 'j' jump, 'i' id_only
};

const std::vector<SceneTable>& scene_tables() {
    static const std::vector<SceneTable> tables = {
        // The lift has stopped: nine lines of the nurse alone.
        {135, 8, {kMe, kMe, kMe, kMe, kMe, kMe, kMe, kMe, kMe}, "........."},
        // The phone finds a signal.
        {136, 8, {kMe, kMe}, ".."},
        // The doors open a crack.
        {137, 8, {kMe, kMe, kMe, kMe, kMe}, "....."},
        // Something holds her feet.
        {138, 8, {kMe, kMe}, ".."},
        // She screams at the ghost girl.
        {139, 8, {kMe}, "."},
        // The ghosts hold the doors; the mother has the last word.
        {140, 8, {kMe, kMe, kMe, kMe, kMother}, "....."},
        // The button explodes; the step after the last "!" is the fall.
        {141, 8, {kMe, kMe, kMe}, "..."},
        // The dead nurse: step 5 is the pause before her delayed "!", step 13 her plea under the beating.
        {145,
         9,
         {kMe, kMe, kMe, kMe, kUnknown, kNoLine, kMother, kMother, kMother, kMother, kMother, kMother,
          kMother, kMe},
         ".............."},
    };
    return tables;
}

class LiftTable : public tables::RealDialogueTest {
protected:
    static const Conversation* scene(int id, int scenario) { return library_->find(kOwner, id, scenario); }
};

TEST_F(LiftTable, EveryStepHasTheSpeakerAndFoldOfItsTable) {
    for (const SceneTable& table : scene_tables()) {
        SCOPED_TRACE("conversation " + std::to_string(table.id));
        ASSERT_EQ(table.speakers.size(), table.folds.size()) << "the table itself is malformed";
        const Conversation* conversation = scene(table.id, table.scenario);
        ASSERT_NE(conversation, nullptr);
        ASSERT_EQ(conversation->lines.size(), table.speakers.size());
        for (std::size_t step = 0; step < table.speakers.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            EXPECT_EQ(conversation->lines[step].speaker, table.speakers[step]);
            EXPECT_EQ(conversation->lines[step].fold, fold_of(table.folds[step]));
        }
    }
}

// The ward behaviour picks these scenes by number alone (only conversations 1 to 3 depend on the night),
// so one variant must serve whatever scenario is stored, also a number typed into the level field.
TEST_F(LiftTable, EachSceneIsOneVariantForEveryScenario) {
    for (const SceneTable& table : scene_tables()) {
        SCOPED_TRACE("conversation " + std::to_string(table.id));
        const Conversation* own_night = scene(table.id, table.scenario);
        ASSERT_NE(own_night, nullptr);
        EXPECT_TRUE(own_night->any);
        for (int scenario : {-1, 0, 5, 8, 9, 12}) {
            EXPECT_EQ(scene(table.id, scenario), own_night) << "scenario " << scenario;
        }
    }
}

TEST_F(LiftTable, LabelsAreTheWardSpeakerTables) {
    struct Label {
        std::string_view key, en, id;
        bool player;
    };
    for (const Label& expected : {Label{kMe, "Me:", "Saya:", true}, Label{kMother, "Mother:", "Ibu:", false},
                                  Label{kUnknown, "Unknown:", "Unknown:", false}}) {
        SCOPED_TRACE(std::string(expected.key));
        const Speaker* speaker = library_->speaker(kOwner, expected.key);
        ASSERT_NE(speaker, nullptr);
        EXPECT_EQ(DialogueLibrary::label(*speaker, 0), expected.en);
        EXPECT_EQ(DialogueLibrary::label(*speaker, 1), expected.id);
        EXPECT_EQ(speaker->player, expected.player);
    }
}

TEST_F(LiftTable, EveryEnglishJumpIsFollowedByAnIndonesianOnlyLine) {
    for (const SceneTable& table : scene_tables()) {
        SCOPED_TRACE("conversation " + std::to_string(table.id));
        const Conversation* conversation = scene(table.id, table.scenario);
        ASSERT_NE(conversation, nullptr);
        tables::expect_jumps_pass_over_indonesian_only_lines(*conversation);
    }
}

// Lines the scenes fix: the nurse's bewildered "?" when the light flickers, her "!" as the doors open and
// as the button explodes, and the mother's laughs, all the same in both languages.
TEST_F(LiftTable, FixedLinesAreTheSameInBothLanguages) {
    struct Fixed {
        int id, scenario;
        std::size_t step;
        std::string_view text;  // "" where only sameness is fixed (the laughs)
    };
    for (const Fixed& fixed : {Fixed{135, 8, 3, "?"}, Fixed{137, 8, 1, "!"}, Fixed{141, 8, 1, "!"},
                               Fixed{141, 8, 2, "!"}, Fixed{145, 9, 8, ""}, Fixed{145, 9, 11, ""}}) {
        SCOPED_TRACE("conversation " + std::to_string(fixed.id) + " step " + std::to_string(fixed.step));
        const Conversation* conversation = scene(fixed.id, fixed.scenario);
        ASSERT_NE(conversation, nullptr);
        ASSERT_LT(fixed.step, conversation->lines.size());
        const DialogueLine& line = conversation->lines[fixed.step];
        EXPECT_TRUE(line.same);
        EXPECT_EQ(line.en, line.id);
        EXPECT_FALSE(line.en.empty());
        if (!fixed.text.empty()) {
            EXPECT_EQ(line.en, fixed.text);
        }
    }
}

// Every line the player can read exists in both languages, fits the phone's dialogue box, and is really
// translated (an Indonesian text equal to the English one is an untranslated line unless marked same);
// a step without a line carries no text that could leak onto the screen.
TEST_F(LiftTable, EveryLineIsWrittenInBothLanguagesAndFitsTheBox) {
    for (const SceneTable& table : scene_tables()) {
        const Conversation* conversation = scene(table.id, table.scenario);
        ASSERT_NE(conversation, nullptr);
        EXPECT_FALSE(conversation->about.empty()) << "conversation " << table.id;
        for (std::size_t step = 0; step < conversation->lines.size(); ++step) {
            SCOPED_TRACE("conversation " + std::to_string(table.id) + " step " + std::to_string(step));
            const DialogueLine& line = conversation->lines[step];
            if (line.speaker.empty()) {
                EXPECT_EQ(line.en, "");
                EXPECT_EQ(line.id, "");
                continue;
            }
            EXPECT_FALSE(line.id.empty());
            if (line.fold != Fold::id_only) {
                EXPECT_FALSE(line.en.empty());
            }
            if (line.same) {
                EXPECT_EQ(line.en, line.id);
            } else {
                EXPECT_NE(line.en, line.id);
            }
            tables::expect_fits_the_box(line);
        }
    }
}

}  // namespace
}  // namespace velmora::game
