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
            if (line.fold == Fold::jump) {
                ASSERT_LT(i + 1, c->lines.size()) << "step " << i;
                EXPECT_EQ(c->lines[i + 1].fold, Fold::id_only) << "step " << i + 1;
                EXPECT_EQ(c->lines[i + 1].en, "") << "step " << i + 1;
            }
            // One or two sentences fit the dialogue box of a phone.
            EXPECT_LE(code_points(line.en), 140u) << "step " << i << ": " << line.en;
            EXPECT_LE(code_points(line.id), 140u) << "step " << i << ": " << line.id;
        }

        for (int scenario : served(t, tables)) {
            EXPECT_EQ(library.find(owner, t.id, scenario), c)
                << "scenario " << scenario << " plays another variant";
        }
    }
}

}  // namespace velmora::game::tables
