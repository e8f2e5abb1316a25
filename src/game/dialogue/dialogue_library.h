// Every spoken and narrated line of the main scene, read from content/dialogue/*.json.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::game {

// How the English text treats a line. A `jump` line says in English what the Indonesian says in
// this line and the next; showing it arms a jump of 1, so the `id_only` line after it (English
// text "") is passed over in English.
enum class Fold { none, jump, id_only };

struct Speaker {
    std::string key, en, id;
    bool player = false;  // the nurse: label and line in yellow
};

struct DialogueLine {
    std::string speaker;  // "" for a step without a line
    std::string en, id;
    Fold fold = Fold::none;
    bool same = false;  // the same text in both languages ("!", a laugh)
    // Whether the step sets the speaker's label and colours: by default where the speaker changes (and
    // at the first line); true sets them again for the same speaker, false keeps the label shown.
    std::optional<bool> label;
    std::string cue;  // what the owner does as the step plays, by name ("" nothing)
};

struct Conversation {
    std::string owner;
    int id = 0;
    bool any = false, other = false;
    std::vector<int> scenarios;  // the stored scenario numbers of a listed variant
    std::string about;
    bool skippable = false;           // the skip is offered with the first line, landing on the last
    std::string close;                // the cue of the step after the last line ("" nothing)
    std::vector<DialogueLine> lines;  // index = dialog_ke
    std::string file;                 // the file it came from, for messages
};

// Every spoken and narrated line of the main scene, read from content/dialogue/*.json.
class DialogueLibrary {
public:
    // Loads every *.json of the folder; on failure returns nullopt and sets error to one clear
    // message naming the file, the conversation and the line.
    static std::optional<DialogueLibrary> load_folder(const std::filesystem::path& folder,
                                                      std::string& error);
    // One file, for tests and fuzzing.
    static std::optional<DialogueLibrary> load_text(std::string_view json_text, std::string_view file_name,
                                                    std::string& error);

    // The variant of conversation `id` of `owner` that plays in `scenario`: a list naming the
    // scenario first, then "any", then "other"; nullptr when none.
    const Conversation* find(std::string_view owner, int id, int scenario) const;
    const Speaker* speaker(std::string_view owner, std::string_view key) const;
    // Every variant of the owner, by conversation id, in load order within one id.
    std::vector<const Conversation*> conversations(std::string_view owner) const;

    // The language rule: id_bahasa == 1 gives the Indonesian text, any other value the English one.
    static const std::string& text(const DialogueLine& line, int id_bahasa);
    static const std::string& label(const Speaker& speaker, int id_bahasa);
    // Whether step `step` of the conversation sets its speaker's label and colours (DialogueLine::label).
    static bool shows_label(const Conversation& conversation, std::size_t step);

    // The conversation behaviours that own dialogue files.
    static bool known_owner(std::string_view owner);
    // Every behaviour that speaks lines of the library.
    static std::span<const std::string_view> owners();

private:
    class Loader;

    std::vector<Conversation> conversations_;
    // owner -> conversation id -> indices into conversations_
    std::map<std::string, std::map<int, std::vector<std::size_t>>, std::less<>> index_;
    // owner -> speaker key -> speaker
    std::map<std::string, std::map<std::string, Speaker, std::less<>>, std::less<>> speakers_;
};

}  // namespace velmora::game
