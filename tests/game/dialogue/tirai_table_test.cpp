// The conversations at the curtain of the empty bed as br_sc_dialog_depan_tirai plays them: steps,
// speakers, the variant each night plays and the lines the game fixes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "conversation_tables.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/curtain_prompts.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

using tables::VariantTable;

constexpr std::string_view kOwner = "br_sc_dialog_depan_tirai";
constexpr std::string_view kMe = "me";
constexpr std::string_view kDaughter = "daughter";

const std::vector<VariantTable>& curtain_tables() {
    static const std::vector<VariantTable> all = {
        // The room is dark.
        {0, "any", {kMe, kMe}, ".."},
        // The crying boy; the step after the second line starts his turning.
        {1, "0", {kMe, kMe}, ".."},
        // The empty bed ("No one here"), then "!" as the boy runs.
        {1, "1", {kMe, kMe}, ".."},
        // The empty bed with the light on.
        {1, "5", {kMe}, "."},
        // The daughter saw someone crawl to the bathroom; started at once in scenario 3.
        {2, "any", {kMe, kDaughter, kDaughter, kDaughter, kDaughter}, "....."},
        // The boy's spot: "!", then two lines typed slowly; no close.
        {37, "any", {kMe, kMe, kMe}, "..."},
    };
    return all;
}

class CurtainTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        library_ = tables::real_dialogue(error);
        ASSERT_NE(library_, nullptr) << error;
    }
    const DialogueLine& line(int id, int scenario, std::size_t step) {
        const Conversation* c = library_->find(kOwner, id, scenario);
        if (c == nullptr || step >= c->lines.size()) {
            ADD_FAILURE() << "conversation " << id << ", scenario " << scenario << " has no step " << step;
            static const DialogueLine none;
            return none;
        }
        return c->lines[step];
    }
    const DialogueLibrary* library_ = nullptr;
};

TEST_F(CurtainTable, EveryConversationMatchesItsTable) {
    tables::expect_matches_tables(*library_, kOwner, curtain_tables());
}

// Conversation 1 has lines only on the nights that send the nurse to the lit room; on the others
// the curtain's conversation 1 does nothing but its opening.
TEST_F(CurtainTable, ConversationOneBelongsToScenariosZeroOneAndFive) {
    for (int scenario : {2, 3, 4, 6, 7, 8, 9, -1}) {
        EXPECT_EQ(library_->find(kOwner, 1, scenario), nullptr) << "scenario " << scenario;
    }
}

TEST_F(CurtainTable, FixedLines) {
    struct Fixed {
        int id, scenario;
        std::size_t step;
        const char *en, *id_text;
    };
    for (const Fixed& f : {Fixed{1, 1, 0, "No one here", "Kosong"}, Fixed{1, 5, 0, "No one here", "Kosong"},
                           Fixed{1, 1, 1, "!", "!"}, Fixed{37, 1, 0, "!", "!"}}) {
        const DialogueLine& l = line(f.id, f.scenario, f.step);
        EXPECT_EQ(DialogueLibrary::text(l, 0), f.en) << "conversation " << f.id << " step " << f.step;
        EXPECT_EQ(DialogueLibrary::text(l, 1), f.id_text) << "conversation " << f.id << " step " << f.step;
    }
    EXPECT_TRUE(line(1, 1, 1).same);
    EXPECT_TRUE(line(37, 1, 0).same);
}

TEST_F(CurtainTable, SpeakersCarryTheGamesLabels) {
    const Speaker* me = library_->speaker(kOwner, kMe);
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->player);
    EXPECT_EQ(DialogueLibrary::label(*me, 0), "Me:");
    EXPECT_EQ(DialogueLibrary::label(*me, 1), "Saya:");

    const Speaker* daughter = library_->speaker(kOwner, kDaughter);
    ASSERT_NE(daughter, nullptr);
    EXPECT_FALSE(daughter->player);
    const Speaker* on_the_phone = library_->speaker("br_sc_telepon", kDaughter);
    ASSERT_NE(on_the_phone, nullptr);
    EXPECT_EQ(daughter->en, on_the_phone->en);
    EXPECT_EQ(daughter->id, on_the_phone->id);
}

// The first lines of the curtain are typed before their fixed prompts, in both languages.
TEST_F(CurtainTable, EveryFirstLineIsTypedBeforeItsPrompt) {
    const auto cut =
        curtain_prompts::lines_cut_by_their_prompt(*library_, br_sc_dialog_depan_tirai::durasi1_biasa);
    EXPECT_TRUE(cut.empty()) << cut.front();
}

// The check on small curtain files: at 0.035 s a character a first line has 1 s, less a character held
// in hand (27 characters); the empty-bed look's line starts 1.5 s into the step and has 1 s as well.
TEST(CurtainPrompts, FirstLinesTooLongForTheirPromptAreNamed) {
    const std::string fits(27, 'a'), too_long(28, 'a');
    auto file = [](const std::string& conversations) {
        return R"({ "owner": "br_sc_dialog_depan_tirai",
                    "speakers": { "me": { "en": "Me:", "id": "Saya:", "player": true } },
                    "conversations": [)" +
               conversations + "] }";
    };
    auto conversation = [](int id, const std::string& scenarios, const std::string& en,
                           const std::string& id_text) {
        return R"({ "id": )" + std::to_string(id) + R"(, "scenarios": )" + scenarios +
               R"(, "about": "t", "lines": [ { "speaker": "me", "en": ")" + en + R"(", "id": ")" + id_text +
               R"(" }, { "speaker": "me", "en": "A second line may be as long as it likes.", "id": "Ya." } ] })";
    };
    const struct {
        const char* what;
        std::string conversations;
        std::vector<std::string> named;  // parts of each message, in order
    } cases[] = {
        {"both fit", conversation(0, R"("any")", fits, fits) + "," + conversation(1, "[1]", fits, fits), {}},
        {"too long in English", conversation(0, R"("any")", too_long, fits), {"conversation 0", "English"}},
        {"too long in Indonesian",
         conversation(2, R"("any")", fits, too_long),
         {"conversation 2", "Indonesian"}},
        {"the empty-bed look, too long",
         conversation(1, "[5]", too_long, too_long),
         {"conversation 1", "English", "conversation 1", "Indonesian"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto library = DialogueLibrary::load_text(file(c.conversations), "tirai.json", error);
        ASSERT_TRUE(library.has_value()) << error;
        const auto cut = curtain_prompts::lines_cut_by_their_prompt(*library, 0.035f);
        ASSERT_EQ(cut.size() * 2, c.named.size());
        for (std::size_t i = 0; i < cut.size(); ++i) {
            EXPECT_NE(cut[i].find(c.named[2 * i]), std::string::npos) << cut[i];
            EXPECT_NE(cut[i].find(c.named[2 * i + 1]), std::string::npos) << cut[i];
        }
    }
}

}  // namespace
}  // namespace velmora::game
