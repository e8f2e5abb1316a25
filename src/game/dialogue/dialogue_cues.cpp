// Named cues.

#include "game/dialogue/dialogue_cues.h"

#include <algorithm>
#include <set>

#include "game/characters/br_sc_telepon.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {

namespace {

// Compares the cues named in the dialogue files with the tables of the behaviours, in both
// directions. cue_names() gives the names an owner handles; cue_problems() looks up each line's
// cue and each close among them, notes the ones it finds, and afterwards reports the handled names
// that were not noted.
template <class Owner>
std::vector<std::string_view> names_of(std::span<const DialogueCue<Owner>> table) {
    // The views point at the text the table names, which must outlive the returned list.
    std::vector<std::string_view> out;
    for (const DialogueCue<Owner>& cue : table)
        out.push_back(cue.name);
    return out;
}

// A negative line stands for the conversation's close. The scenarios are included because several
// variants can share one id: a list of 3 and 5 reads "(scenarios [3, 5])".
std::string place(const Conversation& c, int line) {
    std::string scenarios = c.any ? "any" : c.other ? "other" : "[";
    if (!c.any && !c.other) {
        for (std::size_t i = 0; i < c.scenarios.size(); ++i)
            scenarios += (i > 0 ? ", " : "") + std::to_string(c.scenarios[i]);
        scenarios += "]";
    }
    std::string out = c.file + ", conversation " + std::to_string(c.id) + " (scenarios " + scenarios + ")";
    return line < 0 ? out + ", close" : out + ", line " + std::to_string(line);
}

std::string listed(const std::vector<std::string_view>& names) {
    if (names.empty())
        return "none";
    std::string out;
    for (std::string_view name : names) {
        if (!out.empty())
            out += ", ";
        out += name;
    }
    return out;
}

}  // namespace

std::vector<std::string_view> cue_names(std::string_view owner) {
    if (owner == "br_sc_telepon")
        return names_of(br_sc_telepon::cues());
    if (owner == "br_sc_interak_nenek")
        return names_of(br_sc_interak_nenek::cues());
    // An owner without a table handles no cues, so a cue named in its files is reported as
    // unknown, with "none" as the handled list.
    return {};
}

std::vector<std::string> cue_problems(const DialogueLibrary& library) {
    std::vector<std::string> problems;
    for (std::string_view owner : DialogueLibrary::owners()) {
        const std::vector<std::string_view> handled = cue_names(owner);
        // Started afresh for each owner: a name used in one owner's files does not count as used
        // for another that handles the same name.
        std::set<std::string_view> named;
        const auto check = [&](const std::string& cue, const Conversation& c, int line) {
            if (cue.empty())
                return;
            const auto known = std::find(handled.begin(), handled.end(), cue);
            if (known != handled.end()) {
                // Stores the view from the handled list, not one of the cue string, so the set
                // holds the same views the loop below looks up.
                named.insert(*known);
                return;
            }
            problems.push_back(place(c, line) + ": unknown cue \"" + cue + "\" (" + std::string(owner) +
                               " handles " + listed(handled) + ")");
        };
        for (const Conversation* c : library.conversations(owner)) {
            for (std::size_t i = 0; i < c->lines.size(); ++i)
                check(c->lines[i].cue, *c, static_cast<int>(i));
            check(c->close, *c, -1);
        }
        // This has to wait until all the owner's conversations are checked, since a cue may be
        // named only in the last of them.
        for (std::string_view cue : handled) {
            if (!named.contains(cue)) {
                problems.push_back(std::string(owner) + " handles the cue \"" + std::string(cue) +
                                   "\" that no line or close of its dialogue files names");
            }
        }
    }
    return problems;
}

}  // namespace velmora::game
