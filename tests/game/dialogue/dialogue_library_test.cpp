// Tests of src/game/dialogue/dialogue_library.h: Every spoken and narrated line of the main scene, read...

#include "game/dialogue/dialogue_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace velmora::game {
namespace {

namespace fs = std::filesystem;

// A telephone file with two speakers around the given conversations.
std::string file_with(const std::string& conversations) {
    // The given text is pasted into the list as it stands, so a caller joins several conversations
    // with commas itself. The nurse has no "player" key, which lets a test see what the loader
    // takes when it is left out.
    return R"({
  "owner": "br_sc_telepon",
  "speakers": {
    "me": { "en": "Me:", "id": "Saya:", "player": true },
    "nurse": { "en": "Another nurse:", "id": "Suster yang lain:" }
  },
  "conversations": [)" +
           conversations + "]\n}\n";
}

// Builds one conversation from raw JSON pieces. The scenarios go in unquoted, so a word must bring
// its own quotes, as in R"("any")", while a list is passed plainly as "[3]". An empty `lines`
// gives the empty list that the loader refuses.
std::string conversation(int id, const std::string& scenarios, const std::string& lines) {
    return R"({ "id": )" + std::to_string(id) + R"(, "scenarios": )" + scenarios +
           R"(, "about": "test", "lines": [)" + lines + "] }";
}

// The smallest spoken line: a speaker and both texts, with fold, cue, label and same left out, so
// it fits anywhere in a conversation.
const std::string kHello = R"({ "speaker": "me", "en": "Hello?", "id": "Halo?" })";
// Loads only with an "id_only" line straight after it. A test that puts it last, or before kHello,
// expects a refusal.
const std::string kJump =
    R"({ "speaker": "nurse", "en": "Both lines in one.", "id": "Baris satu.", "fold": "jump" })";
// The empty English is accepted because of the fold; the same gap on an ordinary spoken line is an
// error. It has to stand directly behind a "jump" line.
const std::string kIdOnly = R"({ "speaker": "nurse", "en": "", "id": "Baris dua.", "fold": "id_only" })";

// Loads text that must be refused and hands back the message for the caller to search. The checks
// are EXPECTs, so if the text is accepted the failure prints it and the caller still goes on to
// its own checks. The default name is the one the expected messages contain.
std::string load_error(const std::string& text, const std::string& name = "bad.json") {
    std::string error;
    const auto library = DialogueLibrary::load_text(text, name, error);
    EXPECT_FALSE(library.has_value()) << "accepted:\n" << text;
    EXPECT_FALSE(error.empty());
    return error;
}

// One conversation carries an ordinary line, a jump and id_only pair, a "same" line and a step
// without a speaker, so each form is read next to the others.
TEST(DialogueLibrary, ReadsSpeakersLinesAndFolds) {
    const std::string text =
        file_with(conversation(0, R"("any")",
                               kHello + "," + kJump + "," + kIdOnly +
                                   R"(, { "speaker": "nurse", "en": "!", "id": "!", "same": true },
               { "speaker": null, "en": "", "id": "" })"));
    // Starts non-empty so that the check after loading proves a successful load clears an old
    // message.
    std::string error = "stale";
    const auto library = DialogueLibrary::load_text(text, "telepon.json", error);
    ASSERT_TRUE(library.has_value()) << error;
    EXPECT_EQ(error, "");

    // Scenario 4 is named nowhere in the file; the conversation is found because its scenarios are
    // "any".
    const Conversation* c = library->find("br_sc_telepon", 0, 4);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->owner, "br_sc_telepon");
    EXPECT_TRUE(c->any);
    EXPECT_EQ(c->about, "test");
    // An ASSERT, because the checks below index up to lines[4] and would read past the end of a
    // shorter list.
    ASSERT_EQ(c->lines.size(), 5u);
    EXPECT_EQ(c->lines[0].speaker, "me");
    EXPECT_EQ(c->lines[1].fold, Fold::jump);
    EXPECT_EQ(c->lines[2].fold, Fold::id_only);
    EXPECT_EQ(c->lines[2].en, "");
    EXPECT_TRUE(c->lines[3].same);
    EXPECT_EQ(c->lines[4].speaker, "");  // a step without a line keeps its index

    const Speaker* me = library->speaker("br_sc_telepon", "me");
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->player);
    const Speaker* nurse = library->speaker("br_sc_telepon", "nurse");
    ASSERT_NE(nurse, nullptr);
    // The file gives the nurse no "player" key, so a missing key reads as false.
    EXPECT_FALSE(nurse->player);
    // Two ways to find no speaker: a key the owner's file does not define, and a known key under
    // an owner for which nothing was loaded. Speakers belong to their owner and are not shared.
    EXPECT_EQ(library->speaker("br_sc_telepon", "doctor"), nullptr);
    EXPECT_EQ(library->speaker("br_sc_interak_nenek", "me"), nullptr);
}

TEST(DialogueLibrary, ChoosesTheVariantByScenario) {
    // The three variants of conversation 2 have one, two and three lines, so the line count alone
    // tells which of them was chosen. Conversation 4 has a list but no "other", and conversation 0
    // is written last on purpose for the order check at the end.
    const std::string text =
        file_with(conversation(2, "[3]", kHello) + "," + conversation(2, "[5, 6]", kHello + "," + kHello) +
                  "," + conversation(2, R"("other")", kHello + "," + kHello + "," + kHello) + "," +
                  conversation(4, "[6, 7]", kHello) + "," + conversation(0, R"("any")", kHello));
    std::string error;
    const auto library = DialogueLibrary::load_text(text, "telepon.json", error);
    ASSERT_TRUE(library.has_value()) << error;

    struct Case {
        int id, scenario;
        std::size_t lines;  // 0: no variant plays
    };
    // Each row is id, scenario, expected line count. {2, 6, 2}: the list [5, 6] names 6, so its
    // two-line variant plays. {2, 4, 3}: no list names 4, so "other" plays, as it does for -1 and
    // 12. {4, 5, 0}: [6, 7] does not name 5 and there is no "other", so nothing plays. {1, 0, 0}:
    // there is no conversation 1 at all.
    const std::vector<Case> cases = {
        {2, 3, 1}, {2, 5, 2}, {2, 6, 2}, {2, 0, 3}, {2, 4, 3}, {2, 9, 3},  {2, -1, 3}, {2, 12, 3},
        {4, 6, 1}, {4, 7, 1}, {4, 5, 0}, {0, 0, 1}, {0, 9, 1}, {0, -3, 1}, {1, 0, 0},  {7, 2, 0},
    };
    for (const Case& c : cases) {
        const Conversation* found = library->find("br_sc_telepon", c.id, c.scenario);
        if (c.lines == 0) {
            EXPECT_EQ(found, nullptr) << "conversation " << c.id << ", scenario " << c.scenario;
        } else {
            // Must stop the test here, since the next line reads through the pointer.
            ASSERT_NE(found, nullptr) << "conversation " << c.id << ", scenario " << c.scenario;
            EXPECT_EQ(found->lines.size(), c.lines) << "conversation " << c.id << ", scenario " << c.scenario;
        }
    }
    // An owner that this file does not speak for gives null, even for an id and scenario that the
    // telephone would answer.
    EXPECT_EQ(library->find("br_sc_dialog_depan_tirai", 0, 0), nullptr);

    // Variants are listed singly: three of conversation 2, one of 4 and one of 0 make five.
    // Conversation 0 comes first although it stands last in the text, so the list does not follow
    // file order.
    const auto all = library->conversations("br_sc_telepon");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front()->id, 0);
    EXPECT_EQ(all.back()->id, 4);
    EXPECT_TRUE(library->conversations("br_sc_interak_nenek").empty());
}

TEST(DialogueLibrary, IndonesianOnlyWhenTheLanguageIsOne) {
    DialogueLine line;
    line.speaker = "me";
    line.en = "Hello";
    line.id = "Halo";
    // Filled by position: key, English label, Indonesian label, player. Reordering the fields of
    // Speaker would silently swap the two labels here.
    const Speaker me{"me", "Me:", "Saya:", true};
    struct Case {
        int id_bahasa;
        const char* text;
        const char* label;
    };
    // Only exactly 1 selects Indonesian. The values 2 and -1 are there to catch a test for "not
    // zero", which would pass for 0 and 1 alone.
    for (const Case& c : {Case{0, "Hello", "Me:"}, Case{1, "Halo", "Saya:"}, Case{2, "Hello", "Me:"},
                          Case{-1, "Hello", "Me:"}}) {
        EXPECT_EQ(DialogueLibrary::text(line, c.id_bahasa), c.text) << "id_bahasa " << c.id_bahasa;
        EXPECT_EQ(DialogueLibrary::label(me, c.id_bahasa), c.label) << "id_bahasa " << c.id_bahasa;
    }
}

TEST(DialogueLibrary, RefusesBadInputWithOneClearMessage) {
    // Shared by the cases that need a good conversation in front of the faulty one, so that the
    // fault is at position 1 or clashes with something already read.
    const std::string hello_any = conversation(0, R"("any")", kHello);
    // Each part is searched for separately, so a case fixes the place and the reason in a message
    // but not the words between them. `what` only labels a failure.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> message_parts;
    };
    const std::vector<Case> cases = {
        {"malformed JSON",
         "{\n  \"owner\": \"br_sc_telepon\",\n  \"speakers\": {}\n  \"x\": 1\n}",
         {"bad.json", "line 4", "malformed JSON"}},
        {"empty file", "", {"bad.json", "line 1", "malformed JSON"}},
        {"not an object", "[1, 2]", {"bad.json", "one JSON object"}},
        {"owner missing", R"({ "speakers": {}, "conversations": [] })", {"\"owner\" is missing"}},
        {"owner not a string",
         R"({ "owner": 3, "speakers": {}, "conversations": [] })",
         {"\"owner\" must be a string"}},
        {"unknown owner",
         R"({ "owner": "br_sc_telpon", "speakers": {}, "conversations": [] })",
         {"unknown owner \"br_sc_telpon\""}},
        {"unknown top-level key",
         R"({ "owner": "br_sc_telepon", "speaker": {}, "conversations": [] })",
         {"unknown key \"speaker\""}},
        {"speakers missing",
         R"({ "owner": "br_sc_telepon", "conversations": [] })",
         {"\"speakers\" is missing"}},
        {"speaker label missing",
         R"({ "owner": "br_sc_telepon", "speakers": { "me": { "en": "Me:" } }, "conversations": [] })",
         {"speaker \"me\"", "label \"id\" is missing"}},
        {"speaker label without colon",
         R"({ "owner": "br_sc_telepon", "speakers": { "me": { "en": "Me", "id": "Saya:" } },
            "conversations": [] })",
         {"speaker \"me\"", "colon"}},
        {"player not a bool",
         R"({ "owner": "br_sc_telepon", "speakers": { "me": { "en": "Me:", "id": "Saya:",
            "player": "yes" } }, "conversations": [] })",
         {"speaker \"me\"", "\"player\" must be true or false"}},
        {"conversations not a list",
         R"({ "owner": "br_sc_telepon", "speakers": {}, "conversations": {} })",
         {"\"conversations\" must be a list"}},
        {"conversation id missing",
         file_with(R"({ "scenarios": "any", "lines": [)" + kHello + "] }"),
         {"conversation #0 of the list", "\"id\" is missing"}},
        {"conversation id a string",
         file_with(hello_any + R"(, { "id": "1", "scenarios": "any", "lines": [)" + kHello + "] }"),
         {"conversation #1 of the list", "whole number"}},
        {"conversation id a fraction",
         file_with(R"({ "id": 1.5, "scenarios": "any", "lines": [)" + kHello + "] }"),
         {"conversation #0", "whole number"}},
        {"scenarios missing",
         file_with(R"({ "id": 3, "lines": [)" + kHello + "] }"),
         {"conversation 3", "\"scenarios\" is missing"}},
        {"scenarios an unknown word",
         file_with(conversation(3, R"("all")", kHello)),
         {"conversation 3", "not \"all\""}},
        {"scenarios an empty list",
         file_with(conversation(3, "[]", kHello)),
         {"conversation 3", "empty list"}},
        {"scenarios holding a fraction",
         file_with(conversation(3, "[1, 2.5]", kHello)),
         {"conversation 3", "whole numbers, not 2.5"}},
        {"scenarios naming one twice",
         file_with(conversation(3, "[6, 7, 6]", kHello)),
         {"conversation 3", "scenario 6 twice"}},
        {"lines missing",
         file_with(R"({ "id": 3, "scenarios": [1] })"),
         {"conversation 3 (scenarios [1])", "\"lines\" is missing"}},
        {"lines empty",
         file_with(conversation(3, "[1]", "")),
         {"conversation 3 (scenarios [1])", "\"lines\" is empty"}},
        {"unknown speaker",
         file_with(conversation(2, "[3]", kHello + R"(, { "speaker": "doctor", "en": "a", "id": "b" })")),
         {"bad.json", "conversation 2 (scenarios [3]), line 1", "unknown speaker \"doctor\""}},
        {"speaker missing",
         file_with(conversation(0, R"("any")", R"({ "en": "a", "id": "b" })")),
         {"conversation 0 (scenarios any), line 0", "\"speaker\" is missing"}},
        {"speaker a number",
         file_with(conversation(0, R"("any")", R"({ "speaker": 1, "en": "a", "id": "b" })")),
         {"line 0", "speaker key or null"}},
        {"English missing",
         file_with(conversation(0, R"("any")", R"({ "speaker": "me", "id": "b" })")),
         {"line 0", "text \"en\" is missing"}},
        {"Indonesian missing",
         file_with(conversation(0, R"("any")", kHello + R"(, { "speaker": "me", "en": "a" })")),
         {"line 1", "text \"id\" is missing"}},
        {"text of the wrong type",
         file_with(conversation(0, R"("any")", R"({ "speaker": "me", "en": 5, "id": "b" })")),
         {"line 0", "text \"en\" must be a string"}},
        {"empty English on a spoken line",
         file_with(conversation(0, R"("any")", R"({ "speaker": "me", "en": "", "id": "b" })")),
         {"line 0", "English text is empty"}},
        {"empty Indonesian",
         file_with(conversation(0, R"("any")", R"({ "speaker": "me", "en": "a", "id": "" })")),
         {"line 0", "Indonesian text is empty"}},
        {"unknown key in a line",
         file_with(
             conversation(0, R"("any")", R"({ "speaker": "me", "en": "a", "id": "b", "fod": "jump" })")),
         {"line 0", "unknown key \"fod\""}},
        {"unknown fold",
         file_with(conversation(1, "[0]",
                                kHello + R"(, { "speaker": "me", "en": "a", "id": "b", "fold": "skip" })")),
         {"conversation 1 (scenarios [0]), line 1", "unknown fold skip"}},
        {"id_only not after a jump",
         file_with(conversation(0, R"("any")", kHello + "," + kIdOnly)),
         {"line 1", "must follow a \"jump\" line"}},
        {"id_only as the first line",
         file_with(conversation(0, R"("any")", kIdOnly)),
         {"line 0", "must follow a \"jump\" line"}},
        {"jump not followed by id_only",
         file_with(conversation(0, R"("any")", kJump + "," + kHello)),
         {"line 1", "after a \"jump\" line must be \"id_only\""}},
        {"jump as the last line",
         file_with(conversation(0, R"("any")", kHello + "," + kJump)),
         {"conversation 0 (scenarios any), line 1", "needs an \"id_only\" line after it"}},
        {"id_only with English text",
         file_with(conversation(
             0, R"("any")", kJump + R"(, { "speaker": "nurse", "en": "x", "id": "y", "fold": "id_only" })")),
         {"line 1", "\"id_only\" line has the English text \"\""}},
        {"same with different texts",
         file_with(
             conversation(0, R"("any")", R"({ "speaker": "me", "en": "Ha", "id": "Hi", "same": true })")),
         {"line 0", "\"same\""}},
        {"step without a line but with text",
         file_with(conversation(0, R"("any")", R"({ "speaker": null, "en": "x", "id": "" })")),
         {"line 0", "speaker null"}},
        {"cue not a name",
         file_with(conversation(0, R"("any")",
                                R"({ "speaker": "me", "en": "a", "id": "b", "cue": "Lights Out" })")),
         {"line 0", "\"cue\" must name a cue"}},
        {"cue empty",
         file_with(conversation(0, R"("any")", R"({ "speaker": null, "en": "", "id": "", "cue": "" })")),
         {"line 0", "\"cue\" must name a cue"}},
        {"close not a string",
         file_with(R"({ "id": 0, "scenarios": "any", "close": 1, "lines": [)" + kHello + "] }"),
         {"conversation 0 (scenarios any)", "\"close\" must name a cue"}},
        {"skippable not a bool",
         file_with(R"({ "id": 0, "scenarios": "any", "skippable": "yes", "lines": [)" + kHello + "] }"),
         {"conversation 0", "\"skippable\" must be true or false"}},
        {"label not a bool",
         file_with(conversation(0, R"("any")", R"({ "speaker": "me", "en": "a", "id": "b", "label": 1 })")),
         {"line 0", "\"label\" must be true or false"}},
        {"label on a step without a line",
         file_with(conversation(0, R"("any")", R"({ "speaker": null, "en": "", "id": "", "label": true })")),
         {"line 0", "speaker null"}},
        {"two variants serving every scenario",
         file_with(hello_any + "," + conversation(0, "[2]", kHello)),
         {"conversation 0 (scenarios [2])", "serves every scenario", "scenarios any"}},
        {"two lists naming one scenario",
         file_with(conversation(2, "[3, 4]", kHello) + "," + conversation(2, "[5, 3]", kHello)),
         {"conversation 2 (scenarios [5, 3])", "serves scenario 3", "(scenarios [3, 4]) in bad.json"}},
        {"two other variants",
         file_with(conversation(2, R"("other")", kHello) + "," + conversation(2, R"("other")", kHello)),
         {"conversation 2 (scenarios other)", "no list names"}},
    };
    for (const Case& c : cases) {
        const std::string error = load_error(c.text);
        // EXPECT inside the loop lets one run show every missing part of every message, which
        // helps when a wording is changed on purpose.
        for (const std::string& part : c.message_parts) {
            EXPECT_NE(error.find(part), std::string::npos)
                << c.what << ": \"" << error << "\" lacks \"" << part << "\"";
        }
    }
}

TEST(DialogueLibrary, ReadsCuesClosesAndTheSkip) {
    // The first conversation is written out by hand because conversation() has no place for
    // "skippable" or "close". Its raw text also ends with the comma that separates it from
    // conversation 3.
    const std::string text = file_with(
        R"({ "id": 2, "scenarios": [3], "skippable": true, "close": "blood_trail", "lines": [)" + kHello +
        R"(, { "speaker": "nurse", "en": "a", "id": "b", "cue": "bathroom_light_out" },
             { "speaker": null, "en": "", "id": "", "cue": "door_closes" }] },)" +
        conversation(3, R"("any")", kHello));
    std::string error;
    const auto library = DialogueLibrary::load_text(text, "telepon.json", error);
    ASSERT_TRUE(library.has_value()) << error;
    const Conversation* c = library->find("br_sc_telepon", 2, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->skippable);
    EXPECT_EQ(c->close, "blood_trail");
    // A line without a "cue" key reads as the empty string. That cannot be confused with a written
    // cue, because the loader refuses "cue": "".
    EXPECT_EQ(c->lines[0].cue, "");
    EXPECT_EQ(c->lines[1].cue, "bathroom_light_out");
    // A step without a speaker or text may still carry a cue, so something can happen between two
    // spoken lines.
    EXPECT_EQ(c->lines[2].cue, "door_closes");
    // Conversation 3 leaves both keys out, which shows their defaults: not skippable, and no
    // close.
    const Conversation* plain = library->find("br_sc_telepon", 3, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->skippable);
    EXPECT_EQ(plain->close, "");
}

// The speaker's label and colours are set where the speaker changes, unless a line says otherwise.
TEST(DialogueLibrary, TheLabelIsSetWhereTheSpeakerChangesUnlessALineSaysOtherwise) {
    // The seven steps set "label" both against and in line with the speaker change, and the step
    // without a speaker parts two lines of the nurse.
    const std::string text =
        file_with(conversation(0, R"("any")",
                               R"({ "speaker": "me", "en": "a", "id": "a", "label": false },
           { "speaker": "me", "en": "b", "id": "b" },
           { "speaker": "me", "en": "c", "id": "c", "label": true },
           { "speaker": "nurse", "en": "d", "id": "d" },
           { "speaker": null, "en": "", "id": "" },
           { "speaker": "nurse", "en": "e", "id": "e" },
           { "speaker": "me", "en": "f", "id": "f", "label": false })"));
    std::string error;
    const auto library = DialogueLibrary::load_text(text, "telepon.json", error);
    ASSERT_TRUE(library.has_value()) << error;
    const Conversation& c = *library->find("br_sc_telepon", 0, 0);
    // Step 0 would show the label as the first line, but says false. Step 1 keeps the speaker, so
    // false; step 2 keeps it too, but says true. Step 3 changes to the nurse, so true. Step 4 has
    // no line, so false. Step 5 is the nurse again, yet true, because the empty step broke her
    // run. Step 6 changes speaker but says false.
    const std::vector<bool> expected = {false, false, true, true, false, true, false};
    for (std::size_t step = 0; step < expected.size(); ++step)
        EXPECT_EQ(DialogueLibrary::shows_label(c, step), expected[step]) << "step " << step;
    // Here the step equals the number of lines, one past the last. shows_label must accept that
    // index and answer false, not read the list there.
    EXPECT_FALSE(DialogueLibrary::shows_label(c, expected.size())) << "the close shows no line";
}

TEST(DialogueLibrary, ListedVariantsAndOtherDoNotClash) {
    // "other" stands between the two lists, so a list that comes after it must be accepted as well
    // as one before it. Only a second "other", or a scenario named twice, is a clash.
    const std::string text =
        file_with(conversation(2, "[3]", kHello) + "," + conversation(2, R"("other")", kHello) + "," +
                  conversation(2, "[5]", kHello));
    std::string error;
    EXPECT_TRUE(DialogueLibrary::load_text(text, "telepon.json", error).has_value()) << error;
}

// No input may crash the loader: every cut of a good file and many corrupted copies are either
// read or refused with a message that names the file.
TEST(DialogueLibrary, SurvivesTruncatedAndCorruptedFiles) {
    // The sample mixes a fold pair, a scenario list and a step without a speaker, so that damage
    // can land in each of these forms.
    const std::string good =
        file_with(conversation(0, R"("any")", kHello + "," + kJump + "," + kIdOnly) + "," +
                  conversation(2, "[3, 5]", R"({ "speaker": null, "en": "", "id": "" },)" + kHello));
    std::string error;
    ASSERT_TRUE(DialogueLibrary::load_text(good, "fuzz.json", error).has_value()) << error;

    // Runs through every shorter beginning of the file, from the empty text at cut 0 to the file
    // without its last byte.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        const std::string part = good.substr(0, cut);
        // Being read is a legitimate outcome: the last cut drops only the final newline and leaves
        // complete JSON.
        if (DialogueLibrary::load_text(part, "fuzz.json", error))
            continue;
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // file name, not merely contain it.
        ASSERT_EQ(error.rfind("fuzz.json", 0), 0u) << "cut at " << cut << ": " << error;
    }

    // The seed is fixed and the standard defines this generator's sequence, so a failing round
    // number points to the same damage on the next run.
    std::mt19937 random(20180918);
    // Mostly characters that mean something in JSON: brackets, quotes, digits, a backslash and the
    // letters of true, false and null. They get damage past the first syntax check more often than
    // random bytes would. The last two bytes are not valid UTF-8 by themselves.
    const std::string bytes = "{}[]\",:0123456789.-eE \n\\ntrufalsn\x80\xff";
    for (int round = 0; round < 2000; ++round) {
        std::string copy = good;
        // Makes one to four edits: the remainder is 0 to 3, plus 1.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            // Overwrites in place, so the length stays the same. An edit may hit an earlier one or
            // write the byte already there, so a copy can still be good.
            copy[random() % copy.size()] = bytes[random() % bytes.size()];
        }
        if (DialogueLibrary::load_text(copy, "fuzz.json", error))
            continue;
        ASSERT_EQ(error.rfind("fuzz.json", 0), 0u) << "round " << round << ": " << error;
    }
}

// Gives each test an empty folder of its own on disk, made before the test body and removed after
// it, for the checks that need load_folder and more than one file.
class DialogueFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name becomes part of the folder name, so tests of this fixture that run at
        // the same time in separate processes do not delete each other's files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) / (std::string("velmora_dialogue_") + info->name());
        // Clears what an interrupted run may have left behind; a stray file would spoil the counts
        // and the test of the empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and
    // load_folder can read it at once. Binary mode keeps line ends as written on Windows too.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    fs::path folder_;
};

TEST_F(DialogueFolder, MergesTheFilesOfOneOwner) {
    write("a.json", file_with(conversation(0, R"("any")", kHello)));
    write("b.json", file_with(conversation(1, "[5]", kHello + "," + kHello)));
    // Not JSON, so the load would fail if files without the .json ending were read as dialogue.
    write("notes.txt", "not dialogue");
    std::string error;
    const auto library = DialogueLibrary::load_folder(folder_, error);
    ASSERT_TRUE(library.has_value()) << error;
    ASSERT_NE(library->find("br_sc_telepon", 1, 5), nullptr);
    // Each conversation remembers the file it came from, by bare name without the folder, which is
    // what lets a clash message name both sides.
    EXPECT_EQ(library->find("br_sc_telepon", 1, 5)->file, "b.json");
    EXPECT_EQ(library->find("br_sc_telepon", 0, 5)->file, "a.json");
    EXPECT_EQ(library->conversations("br_sc_telepon").size(), 2u);
}

// Scenario 6 is served in both files, though each file is valid alone, so the clash shows only
// once they are merged. The message blames b.json and names a.json as the one that already serves
// the scenario.
TEST_F(DialogueFolder, RefusesVariantsThatClashAcrossFiles) {
    write("a.json", file_with(conversation(1, "[5, 6]", kHello)));
    write("b.json", file_with(conversation(1, "[6]", kHello)));
    std::string error;
    EXPECT_FALSE(DialogueLibrary::load_folder(folder_, error).has_value());
    EXPECT_NE(error.find("b.json, conversation 1 (scenarios [6])"), std::string::npos) << error;
    EXPECT_NE(error.find("in a.json"), std::string::npos) << error;
}

TEST_F(DialogueFolder, RefusesASpeakerLabelledTwoWays) {
    write("a.json", file_with(conversation(0, R"("any")", kHello)));
    // Uses another conversation id than a.json, so that the label is the only thing the two files
    // disagree on.
    std::string b = file_with(conversation(1, R"("any")", kHello));
    // 14 is the length of "Another nurse:". Only the English label changes; "me" stays the same in
    // both files, and such a repeat is allowed, as the merging test shows.
    b.replace(b.find("Another nurse:"), 14, "Other nurse:");
    write("b.json", b);
    std::string error;
    EXPECT_FALSE(DialogueLibrary::load_folder(folder_, error).has_value());
    EXPECT_NE(error.find("b.json, speaker \"nurse\""), std::string::npos) << error;
}

TEST_F(DialogueFolder, ReportsTheFileOfTheFirstFault) {
    write("a.json", file_with(conversation(0, R"("any")", kHello)));
    // Stops where the value of "owner" should begin. The good a.json beside it must neither hide
    // the fault nor be named for it.
    write("b.json", "{ \"owner\": ");
    std::string error;
    EXPECT_FALSE(DialogueLibrary::load_folder(folder_, error).has_value());
    EXPECT_EQ(error.rfind("b.json: line 1: malformed JSON", 0), 0u) << error;
}

TEST_F(DialogueFolder, RefusesAnEmptyOrMissingFolder) {
    std::string error;
    // SetUp has made the folder and nothing was written to it. A folder without dialogue is an
    // error, not an empty library.
    EXPECT_FALSE(DialogueLibrary::load_folder(folder_, error).has_value());
    EXPECT_NE(error.find("no dialogue files"), std::string::npos) << error;
    // A folder that does not exist gets a different message, so a wrong path can be told from a
    // folder that is merely empty.
    EXPECT_FALSE(DialogueLibrary::load_folder(folder_ / "missing", error).has_value());
    EXPECT_NE(error.find("cannot read the dialogue folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::game
