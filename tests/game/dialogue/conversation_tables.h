#pragma once

// Compares the dialogue content of one conversation behaviour with the game's tables of steps. The
// behaviours key their effects to step numbers (dialog_ke), so a missing, extra or misplaced line, a
// wrong speaker or a fold in the wrong place shifts every effect that follows it.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/dialogue_library.h"

namespace velmora::game::tables {

struct VariantTable {
    int id;
    std::string_view scenarios;              // "any", "other" or the listed numbers: "3", "6 7"
    std::vector<std::string_view> speakers;  // one key per step; "" for a step without a line
    std::string_view folds;                  // one per step: '.' none, 'j' jump, 'i' id_only
};

// The game's own dialogue folder, loaded once for the test program.
inline const DialogueLibrary* real_dialogue(std::string& error) {
    static std::string load_error;
    static const std::optional<DialogueLibrary> library =
        DialogueLibrary::load_folder(VELMORA_CONTENT_DIR "/dialogue", load_error);
    error = load_error;
    return library ? &*library : nullptr;
}

inline Fold fold_of(char code) {
    return code == 'j' ? Fold::jump : code == 'i' ? Fold::id_only : Fold::none;
}

inline std::vector<int> listed(std::string_view scenarios) {
    std::vector<int> out;
    std::istringstream in{std::string(scenarios)};
    for (int s; in >> s;)
        out.push_back(s);
    return out;
}

inline bool same_designation(const Conversation& c, const VariantTable& t) {
    if (t.scenarios == "any")
        return c.any;
    if (t.scenarios == "other")
        return c.other;
    return !c.any && !c.other && c.scenarios == listed(t.scenarios);
}

// The steps that show a line in the language: English passes over the id_only lines.
inline std::vector<int> shown_steps(const Conversation& c, int id_bahasa) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(c.lines.size()); ++i) {
        const DialogueLine& line = c.lines[i];
        if (line.speaker.empty())
            continue;
        if (id_bahasa != 1 && line.fold == Fold::id_only)
            continue;
        out.push_back(i);
    }
    return out;
}

inline std::size_t code_points(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// The scenarios a table's variant plays in, among the stored numbers 0 to 9.
inline std::vector<int> served(const VariantTable& t, const std::vector<VariantTable>& all) {
    if (t.scenarios != "any" && t.scenarios != "other")
        return listed(t.scenarios);
    std::vector<int> out;
    for (int s = 0; s <= 9; ++s) {
        bool named = false;
        for (const VariantTable& o : all) {
            if (o.id != t.id || o.scenarios == "any" || o.scenarios == "other")
                continue;
            for (int n : listed(o.scenarios))
                named = named || n == s;
        }
        if (t.scenarios == "any" || !named)
            out.push_back(s);
    }
    return out;
}

// One or two sentences fit the dialogue box of a phone.
inline constexpr std::size_t longest_line = 140;

inline void expect_fits_the_box(const DialogueLine& line) {
    EXPECT_LE(code_points(line.en), longest_line) << line.en;
    EXPECT_LE(code_points(line.id), longest_line) << line.id;
}

// Every line of `owner`'s conversations in the content file `file` fits the dialogue box.
inline void expect_every_line_fits_the_box(const DialogueLibrary& library, std::string_view owner,
                                           std::string_view file) {
    for (const Conversation* conversation : library.conversations(owner)) {
        if (conversation->file != file)
            continue;
        for (std::size_t step = 0; step < conversation->lines.size(); ++step) {
            SCOPED_TRACE("conversation " + std::to_string(conversation->id) + " step " +
                         std::to_string(step));
            expect_fits_the_box(conversation->lines[step]);
        }
    }
}

// An English jump passes over the Indonesian-only line right after it, and such a line follows a jump.
inline void expect_jumps_pass_over_indonesian_only_lines(const Conversation& conversation) {
    const std::vector<DialogueLine>& lines = conversation.lines;
    for (std::size_t step = 0; step < lines.size(); ++step) {
        SCOPED_TRACE("conversation " + std::to_string(conversation.id) + " step " + std::to_string(step));
        if (lines[step].fold == Fold::jump) {
            ASSERT_LT(step + 1, lines.size()) << "a jump on the last line would land on the close";
            EXPECT_EQ(lines[step + 1].fold, Fold::id_only);
            EXPECT_EQ(lines[step + 1].en, "");
        }
        if (lines[step].fold == Fold::id_only) {
            ASSERT_GT(step, 0u);
            EXPECT_EQ(lines[step - 1].fold, Fold::jump);
        }
    }
}

// The speakers of the ward conversation by the letters of its step tables: N the nurse, D the
// daughter, G the grandmother, M the mother; any other letter ('-') is a step without a line.
inline std::string_view ward_speaker(char code) {
    switch (code) {
        case 'N':
            return "me";
        case 'D':
            return "daughter";
        case 'G':
            return "grandmother";
        case 'M':
            return "mother";
        default:
            return "";
    }
}

// Each step of `conversation` has the ward speaker of its letter in `speakers` and the fold of its code
// in `folds`, and there are no more steps than that.
inline void expect_ward_steps(const Conversation& conversation, std::string_view speakers,
                              std::string_view folds) {
    ASSERT_EQ(speakers.size(), folds.size()) << "the table itself is inconsistent";
    ASSERT_EQ(conversation.lines.size(), speakers.size());
    for (std::size_t step = 0; step < speakers.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(conversation.lines[step].speaker, ward_speaker(speakers[step]));
        EXPECT_EQ(conversation.lines[step].fold, fold_of(folds[step]));
    }
}

// A suite over the game's own dialogue folder, loaded once; every test stops at once if it does not load.
class RealDialogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library_ = real_dialogue(load_error_); }
    void SetUp() override { ASSERT_NE(library_, nullptr) << load_error_; }

    static inline const DialogueLibrary* library_ = nullptr;
    static inline std::string load_error_;
};

inline void expect_matches_tables(const DialogueLibrary& library, std::string_view owner,
                                  const std::vector<VariantTable>& tables) {
    for (const Conversation* c : library.conversations(owner)) {
        bool in_a_table = false;
        for (const VariantTable& t : tables)
            in_a_table = in_a_table || (t.id == c->id && same_designation(*c, t));
        EXPECT_TRUE(in_a_table) << c->file << ": conversation " << c->id
                                << " is a variant the game does not have";
    }

    for (const VariantTable& t : tables) {
        SCOPED_TRACE("conversation " + std::to_string(t.id) + " (scenarios " + std::string(t.scenarios) +
                     ")");
        ASSERT_EQ(t.folds.size(), t.speakers.size()) << "the table itself is inconsistent";
        const Conversation* c = nullptr;
        for (const Conversation* v : library.conversations(owner)) {
            if (v->id == t.id && same_designation(*v, t))
                c = v;
        }
        ASSERT_NE(c, nullptr) << "missing from the content";

        ASSERT_EQ(c->lines.size(), t.speakers.size());
        for (std::size_t i = 0; i < c->lines.size(); ++i) {
            const DialogueLine& line = c->lines[i];
            EXPECT_EQ(line.speaker, t.speakers[i]) << "step " << i;
            EXPECT_EQ(line.fold, fold_of(t.folds[i])) << "step " << i;
            SCOPED_TRACE("step " + std::to_string(i));
            expect_fits_the_box(line);
        }
        expect_jumps_pass_over_indonesian_only_lines(*c);

        for (int scenario : served(t, tables)) {
            EXPECT_EQ(library.find(owner, t.id, scenario), c)
                << "scenario " << scenario << " plays another variant";
        }
    }
}

}  // namespace velmora::game::tables
