// What the three conversation behaviours (ward, curtain, telephone) share about the one dialogue box.

#include "game/dialogue/dialogue_box.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"

namespace velmora::game::dialogue_box {

// Fills the label and line of the dialogue box, times the prompt and gives access to the scene's
// dialogue library. lines_of() goes through the scene's SceneDialogue system, whose constructor
// does the loading. At 0.05 s per character, a line of 20 characters gets its prompt after 20 *
// 0.05 + 0.25 = 1.25 s.
float prompt_delay(const std::string& line, float seconds_per_character) {
    return static_cast<float>(br_sc_anim_text_dialog::panjang_teks(line)) * seconds_per_character + 0.25f;
}

void show_speaker(Text& label, Text& line, const Speaker& speaker, const Prefs& prefs) {
    label.set_text(DialogueLibrary::label(speaker, prefs.get_int(keys::id_bahasa)));
    const glm::vec4& color = speaker.player ? color_player : color_other;
    // Both colours are set for each speaker, which also replaces the colour a skip notice left on
    // the line.
    label.set_color(color);
    line.set_color(color);
}

void show_skip_notice(Text& label, Text& line) {
    line.set_text(skip_notice);
    label.set_text("");
    line.set_color(color_skip_notice);
}

SceneDialogue::SceneDialogue(Scene& scene) {
    std::string error;
    auto loaded = DialogueLibrary::load_folder(scene.engine().content_dir() / "dialogue", error);
    // After a failed load library_ stays as default-built: find() then gives null and
    // conversations() an empty list.
    if (loaded) {
        library_ = std::move(*loaded);
    } else {
        scene.engine().log().write("dialogue lines not loaded: " + error);
    }
}

const DialogueLibrary& lines_of(Scene& scene) {
    return scene.system<SceneDialogue>().library();
}

}  // namespace velmora::game::dialogue_box
