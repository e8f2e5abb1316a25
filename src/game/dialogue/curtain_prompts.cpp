// When the curtain conversation's first prompt comes.

#include "game/dialogue/curtain_prompts.h"

#include <algorithm>
#include <sstream>

#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game::curtain_prompts {

namespace {
// Finds the curtain's first lines that would still be typing when their fixed prompt arrives.
// first_step_of() picks the timing of a conversation's first step, and lines_cut_by_their_prompt()
// sets the typing time of both texts against it and words a message for each that is too long.
// Nothing is kept between calls.
constexpr const char* owner = "br_sc_dialog_depan_tirai";
}

const FirstStep& first_step_of(const Conversation& conversation) {
    const auto& nights = conversation.scenarios;
    // Only the scenario list is searched, so a variant for "any" or "other", whose list is empty,
    // gets typed_at_once even with id 1.
    const bool empty_bed =
        conversation.id == 1 && (std::find(nights.begin(), nights.end(), 1) != nights.end() ||
                                 std::find(nights.begin(), nights.end(), 5) != nights.end());
    return empty_bed ? empty_bed_look : typed_at_once;
}

std::vector<std::string> lines_cut_by_their_prompt(const DialogueLibrary& library,
                                                   float seconds_per_character) {
    std::vector<std::string> problems;
    for (const Conversation* conversation : library.conversations(owner)) {
        // An empty speaker marks a step without a line, so there is nothing to type.
        if (conversation->lines.empty() || conversation->lines[0].speaker.empty())
            continue;
        const FirstStep& step = first_step_of(*conversation);
        const double room = step.prompt_at - step.line_starts;
        for (int id_bahasa : {0, 1}) {
            const std::string& line = DialogueLibrary::text(conversation->lines[0], id_bahasa);
            const int length = br_sc_anim_text_dialog::panjang_teks(line);
            // At 0.0625 s per character and 1 s of room, 15 characters need 16 * 0.0625 = 1 s and
            // pass; 16 need 1.0625 s and are reported, with 15 as the most allowed.
            const double typing = (length + 1) * static_cast<double>(seconds_per_character);
            if (typing <= room + 1e-9)
                continue;
            std::ostringstream message;
            message << conversation->file << ": conversation " << conversation->id << " of " << owner
                    << ", its first line in " << (id_bahasa == 1 ? "Indonesian" : "English") << " (\"" << line
                    << "\", " << length << " characters) types for " << length * seconds_per_character
                    << " s, but its prompt comes after " << room << " s; at most "
                    << static_cast<int>(room / seconds_per_character) - 1 << " characters";
            problems.push_back(message.str());
        }
    }
    return problems;
}

}  // namespace velmora::game::curtain_prompts
