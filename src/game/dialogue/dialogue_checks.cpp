// What the content check asks of the dialogue files beyond what their loader refuses.

#include "game/dialogue/dialogue_checks.h"

#include <string_view>

#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/curtain_prompts.h"
#include "game/dialogue/dialogue_cues.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {

namespace {

// Gathers the problems of a loaded library into one list instead of stopping at the first.
// dialogue_problems() starts with the cue problems, goes through the conversations owner by owner
// for missing closes and overlong texts, and ends with the curtain's first lines. Text length is
// measured in code points, not bytes, so an accented letter does not count double.
std::size_t code_points(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, and the mask 0xC0
        // leaves 0x80 of them. The two bytes C3 A9 therefore count as one.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string where(const Conversation& c) {
    return c.file + ", conversation " + std::to_string(c.id) + " of " + c.owner;
}

}  // namespace

std::vector<std::string> dialogue_problems(const DialogueLibrary& library) {
    std::vector<std::string> problems = cue_problems(library);
    for (std::string_view owner : DialogueLibrary::owners()) {
        for (const Conversation* c : library.conversations(owner)) {
            // A call that names no close never hangs up: the nurse would stand at the desk for good.
            if (owner == "br_sc_telepon" && c->close.empty())
                problems.push_back(where(*c) + ": a call needs a \"close\" (it hangs up there)");
            for (std::size_t i = 0; i < c->lines.size(); ++i) {
                for (int id_bahasa : {0, 1}) {
                    const std::string& text = DialogueLibrary::text(c->lines[i], id_bahasa);
                    // The limit itself still fits: 140 characters pass, 141 are reported. The
                    // empty English text of an "id_only" line counts 0 and passes.
                    if (code_points(text) > longest_dialogue_line) {
                        problems.push_back(where(*c) + ", line " + std::to_string(i) + ": the " +
                                           (id_bahasa == 1 ? "Indonesian" : "English") + " text has " +
                                           std::to_string(code_points(text)) + " characters, more than the " +
                                           std::to_string(longest_dialogue_line) + " the dialogue box holds");
                    }
                }
            }
        }
    }
    // The check uses the curtain's own delay per character, so changing durasi1_biasa also changes
    // which first lines are reported.
    for (std::string& cut :
         curtain_prompts::lines_cut_by_their_prompt(library, br_sc_dialog_depan_tirai::durasi1_biasa))
        problems.push_back(std::move(cut));
    return problems;
}

}  // namespace velmora::game
