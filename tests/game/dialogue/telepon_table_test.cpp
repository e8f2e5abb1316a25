// The ward telephone's calls as br_sc_telepon plays them: the fixed labels and lines, and what each
// language shows. What a call's lines do travels with them as named cues (dialogue_content_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "conversation_tables.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {
namespace {

constexpr std::string_view kOwner = "br_sc_telepon";
constexpr std::string_view kMe = "me";
constexpr std::string_view kNurse = "other_nurse";
constexpr std::string_view kPharmacist = "pharmacist";
constexpr std::string_view kDaughter = "daughter";
constexpr std::string_view kUnknown = "unknown";

// Loads the real dialogue before each test. A failed load is a fatal failure in SetUp, and gtest
// then skips the test body, so the tests use library_ without a null check of their own.
class TelephoneTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        library_ = tables::real_dialogue(error);
        ASSERT_NE(library_, nullptr) << error;
    }
    const Conversation& call(int id, int scenario) {
        const Conversation* c = library_->find(kOwner, id, scenario);
        EXPECT_NE(c, nullptr) << "conversation " << id << ", scenario " << scenario;
        // EXPECT_NE lets the test go on after a failed lookup, so an empty conversation is
        // returned instead of dereferencing null. It is static because the caller keeps the
        // reference after the return.
        static const Conversation none;
        return c != nullptr ? *c : none;
    }
    const DialogueLibrary* library_ = nullptr;
};

TEST_F(TelephoneTable, TheFirstCallReadsEightLinesInEnglishAndElevenInIndonesian) {
    for (int scenario : {0, 4, 9}) {
        const Conversation& c = call(0, scenario);
        // Of steps 0 to 10 English leaves out 3, 7 and 10, so 11 less 3 gives its 8 lines. The
        // three scenarios must all give this same reading.
        EXPECT_EQ(tables::shown_steps(c, 0), (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9}));
        EXPECT_EQ(tables::shown_steps(c, 1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

TEST_F(TelephoneTable, TheDaughtersRoomCallHasFifteenLinesInBothLanguages) {
    const Conversation& c = call(2, 5);
    // Compares counts alone, so a step folded in one language must be balanced by one folded in
    // the other.
    EXPECT_EQ(tables::shown_steps(c, 0).size(), 15u);
    EXPECT_EQ(tables::shown_steps(c, 1).size(), 15u);
}

TEST_F(TelephoneTable, SpeakersCarryTheGamesLabels) {
    struct Label {
        std::string_view key, en, id;
        bool player;
    };
    for (const Label& l :
         {Label{kMe, "Me:", "Saya:", true}, Label{kNurse, "Another nurse:", "Suster yang lain:", false},
          Label{kPharmacist, "Pharmacist:", "Staf ruang obat:", false},
          Label{kUnknown, "Unknown:", "Tidak diketahui:", false}}) {
        const Speaker* s = library_->speaker(kOwner, l.key);
        ASSERT_NE(s, nullptr) << l.key;
        EXPECT_EQ(DialogueLibrary::label(*s, 0), l.en);
        EXPECT_EQ(DialogueLibrary::label(*s, 1), l.id);
        EXPECT_EQ(s->player, l.player) << l.key;
    }
}

// The caller is the grandmother's daughter: the telephone and the bedside label her alike.
TEST_F(TelephoneTable, TheDaughterIsLabelledAsAtTheBedside) {
    const Speaker* phone = library_->speaker(kOwner, kDaughter);
    ASSERT_NE(phone, nullptr);
    // Equality alone would also hold if both labels had changed together, so the name itself is
    // looked for first, in each language.
    EXPECT_NE(phone->en.find("Sumiati"), std::string::npos) << phone->en;
    EXPECT_NE(phone->id.find("Sumiati"), std::string::npos) << phone->id;
    const Speaker* bedside = library_->speaker("br_sc_interak_nenek", kDaughter);
    ASSERT_NE(bedside, nullptr) << "the bedside has no speaker '" << kDaughter << "'";
    EXPECT_EQ(bedside->en, phone->en);
    EXPECT_EQ(bedside->id, phone->id);
}

TEST_F(TelephoneTable, FixedLines) {
    // at() throws on the empty conversation that call() returns after a failed lookup, so a lost
    // call fails the test here and no line is read out of range.
    const DialogueLine& hello = call(0, 0).lines.at(0);
    EXPECT_EQ(DialogueLibrary::text(hello, 0), "Hello, how may I help you ?");
    EXPECT_EQ(DialogueLibrary::text(hello, 1), "Halo, ada yang bisa saya bantu ?");

    // The laugh on the line reads the same in both languages.
    const DialogueLine& laugh = call(4, 1).lines.at(3);
    // The mark and the texts are checked apart, so a line marked same whose texts have drifted
    // apart fails too.
    EXPECT_TRUE(laugh.same);
    EXPECT_EQ(laugh.en, laugh.id);
}

TEST_F(TelephoneTable, OnlyConversationsZeroToFour) {
    for (const Conversation* c : library_->conversations(kOwner)) {
        EXPECT_GE(c->id, 0);
        EXPECT_LE(c->id, 4);
    }
    // The loop above covers the conversations listed for the owner; this one asks the lookup
    // itself, which must not fall back to another conversation for an unknown number.
    for (int scenario = 0; scenario <= 9; ++scenario) {
        EXPECT_EQ(library_->find(kOwner, 5, scenario), nullptr) << scenario;
    }
}

}  // namespace
}  // namespace velmora::game
