#pragma once

// What the three conversation behaviours (ward, curtain, telephone) share about the one dialogue box:
// the prompt and the skip notice, the speakers' colours, when a line's prompt is due, and the lines
// themselves, read once per scene: the pieces that would otherwise be written three times. Each
// behaviour keeps its own step protocol; the steps they play alike are in dialogue_steps.h.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/scene_system.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora {
class Prefs;
class Scene;
class Text;
}  // namespace velmora

namespace velmora::game::dialogue_box {

inline constexpr const char* prompt_next = "Space >>";
inline constexpr const char* skip_notice = "*Dialogue skipped";

// The nurse's label and lines (her narration too).
inline constexpr glm::vec4 color_player{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr glm::vec4 color_other{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 color_skip_notice{175.0f / 255.0f, 252.0f / 255.0f, 1.0f, 1.0f};

// Seconds from the start of a line until its prompt is shown: its length times the delay per
// character, plus 0.25 s.
float prompt_delay(const std::string& line, float seconds_per_character);

// Puts the speaker's label in the player's language into `label` and colours label and line: yellow
// for the nurse, white for everyone else.
void show_speaker(Text& label, Text& line, const Speaker& speaker, const Prefs& prefs);

// Empties the label and shows the skip notice on the line, in its own colour.
void show_skip_notice(Text& label, Text& line);

// Every conversation of the scene, loaded from the content folder's dialogue files the first time a
// behaviour of the scene asks. A folder that does not load is logged once and leaves the library
// empty (the content check refuses such a folder before a night is ever played).
const DialogueLibrary& lines_of(Scene& scene);

class SceneDialogue : public SceneSystem {
public:
    explicit SceneDialogue(Scene& scene);
    const DialogueLibrary& library() const { return library_; }

private:
    DialogueLibrary library_;
};

}  // namespace velmora::game::dialogue_box
