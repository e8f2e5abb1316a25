// Every spoken and narrated line of the main scene, read from content/dialogue/*.json.

#include "game/dialogue/dialogue_library.h"

#include "engine/core/text_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace velmora::game {

namespace {

using nlohmann::json;

// Reads dialogue files into one checked library and answers lookups by owner, id and scenario. A
// Loader writes straight into the library it is given, taking from each file the owner, then the
// speakers, then the conversations, as the later parts are checked against the earlier. The first
// problem ends the load with a message, and the half-filled library is dropped. conversations_
// holds the conversations in reading order, while index_ maps owner and id to positions in it,
// from which find() picks the variant for a scenario.
constexpr std::array<std::string_view, 3> kOwners = {"br_sc_telepon", "br_sc_interak_nenek",
                                                     "br_sc_dialog_depan_tirai"};

// Words the scenarios as the file writes them: "any", "other", or a list such as "[3, 5]".
std::string scenarios_text(const Conversation& c) {
    if (c.any)
        return "any";
    if (c.other)
        return "other";
    std::string out = "[";
    for (std::size_t i = 0; i < c.scenarios.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += std::to_string(c.scenarios[i]);
    }
    return out + "]";
}

std::string variant_text(const Conversation& c) {
    return "conversation " + std::to_string(c.id) + " (scenarios " + scenarios_text(c) + ")";
}

// Where a problem is, as the start of its message: "telepon.json, conversation 2 (scenarios
// [3]), line 4".
struct Place {
    std::string file;
    // Empty for a problem of the file as a whole, which leaves this part out of the message.
    std::string conversation;
    // Counts from 0, as the "lines" list does; below 0 the message names no line.
    int line = -1;

    std::string operator()(std::string_view problem) const {
        std::string out = file;
        if (!conversation.empty())
            out += ", " + conversation;
        if (line >= 0)
            out += ", line " + std::to_string(line);
        out += ": ";
        out += problem;
        return out;
    }
};

std::string in_quotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Refuses keys other than the allowed ones, so that a misspelt key is not silently ignored.
std::optional<std::string> unknown_key(const json& object, std::initializer_list<std::string_view> allowed) {
    // The library keeps object keys sorted, so of several unknown keys the first in that order is
    // named, not the first in the file.
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            return key;
    }
    return std::nullopt;
}

bool is_int(const json& value) {
    // Unsigned numbers come first because is_number_integer() is true for them too, and reading a
    // huge one as int64 could turn it negative. 3000000000 is refused as above INT_MAX, and 2.0 is
    // refused as a floating-point number.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= INT_MAX;
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= INT_MIN && v <= INT_MAX;
    }
    return false;
}

// Tells whether some scenario would fit both variants, and puts the wording for the message in
// `which`. `which` is left untouched when the answer is false.
bool serve_same_scenario(const Conversation& a, const Conversation& b, std::string& which) {
    if (a.any || b.any) {
        which = "every scenario";
        return true;
    }
    if (a.other && b.other) {
        which = "every scenario that no list names";
        return true;
    }
    // An "other" variant may stand beside a list, since find() turns to it only when no list names
    // the scenario.
    if (a.other || b.other)
        return false;
    // Lists of 1, 3 and of 3, 5 meet in 3, so `which` becomes "scenario 3". The first shared
    // number is enough.
    for (int s : a.scenarios) {
        if (std::find(b.scenarios.begin(), b.scenarios.end(), s) != b.scenarios.end()) {
            which = "scenario " + std::to_string(s);
            return true;
        }
    }
    return false;
}

// The reason of a parse error without the library's own prefix and position.
std::string parse_reason(const std::string& what) {
    const auto column = what.find("column ");
    if (column != std::string::npos) {
        const auto colon = what.find(": ", column);
        if (colon != std::string::npos)
            return what.substr(colon + 2);
    }
    const auto bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

class DialogueLibrary::Loader {
public:
    // Keeps a reference, so the library must outlive the loader. One loader can read several files
    // in turn: the owner and the file's speakers are replaced each time, while the library gathers
    // the results.
    explicit Loader(DialogueLibrary& library) : library_(library) {}

    // On false `error` is set, but speakers and conversations read before the problem stay in the
    // library, so the caller must drop it.
    bool add_file(std::string_view text, std::string_view file_name, std::string& error) {
        Place file{std::string(file_name), "", -1};
        json doc;
        try {
            doc = json::parse(text.begin(), text.end());
        } catch (const json::parse_error& e) {
            // e.byte counts from 1, so one less is the number of bytes before the error; 0 is kept
            // apart because subtracting from it would wrap. The cap is for an error at the end of
            // the input, which can lie past the text.
            const std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
            // The line is one more than the line breaks before the error: with e.byte 12 and
            // breaks at offsets 3 and 8, both lie in the first 11 bytes and the line is 3.
            const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
            error = file("line " + std::to_string(line) + ": malformed JSON: " + parse_reason(e.what()));
            return false;
        } catch (const json::exception& e) {
            error = file(std::string("malformed JSON: ") + parse_reason(e.what()));
            return false;
        }
        if (!doc.is_object()) {
            error = file(std::string("the file must hold one JSON object, not ") + doc.type_name());
            return false;
        }
        if (auto key = unknown_key(doc, {"owner", "speakers", "conversations"})) {
            error = file("unknown key " + in_quotes(*key));
            return false;
        }

        const auto owner = doc.find("owner");
        if (owner == doc.end() || !owner->is_string()) {
            error = file(owner == doc.end() ? "\"owner\" is missing" : "\"owner\" must be a string");
            return false;
        }
        // Must be set before the speakers and conversations are read, as both are filed under it.
        owner_ = owner->get<std::string>();
        if (!known_owner(owner_)) {
            error = file("unknown owner " + in_quotes(owner_) +
                         " (br_sc_telepon, br_sc_interak_nenek or br_sc_dialog_depan_tirai)");
            return false;
        }

        // Speakers come before conversations because read_line() accepts only the keys collected
        // here.
        if (!read_speakers(doc, file, error))
            return false;

        const auto conversations = doc.find("conversations");
        if (conversations == doc.end() || !conversations->is_array()) {
            error = file(conversations == doc.end() ? "\"conversations\" is missing"
                                                    : "\"conversations\" must be a list");
            return false;
        }
        for (std::size_t i = 0; i < conversations->size(); ++i) {
            if (!read_conversation((*conversations)[i], i, file, error))
                return false;
        }
        return true;
    }

private:
    bool read_speakers(const json& doc, const Place& file, std::string& error) {
        // Without this, a speaker declared only in an earlier file would pass as declared in this
        // one.
        file_speakers_.clear();
        const auto speakers = doc.find("speakers");
        if (speakers == doc.end() || !speakers->is_object()) {
            error =
                file(speakers == doc.end() ? "\"speakers\" is missing" : "\"speakers\" must be an object");
            return false;
        }
        for (const auto& [key, value] : speakers->items()) {
            const Place at{file.file, "speaker " + in_quotes(key), -1};
            // An empty key cannot be allowed, because an empty speaker on a line means a step
            // without a line.
            if (key.empty()) {
                error = file("a speaker key is empty");
                return false;
            }
            if (!value.is_object()) {
                error = at("must be an object with \"en\" and \"id\"");
                return false;
            }
            if (auto bad = unknown_key(value, {"en", "id", "player"})) {
                error = at("unknown key " + in_quotes(*bad));
                return false;
            }
            Speaker speaker{key, "", "", false};
            // Both labels go through the same checks; `target` points at the member of `speaker`
            // that receives the text.
            for (auto [field, target] : {std::pair{"en", &speaker.en}, std::pair{"id", &speaker.id}}) {
                const auto it = value.find(field);
                if (it == value.end() || !it->is_string()) {
                    error = at(std::string("label \"") + field + "\" " +
                               (it == value.end() ? "is missing" : "must be a string"));
                    return false;
                }
                *target = it->get<std::string>();
                // The empty test has to come first, since back() on an empty string is undefined.
                if (target->empty() || target->back() != ':') {
                    error = at(std::string("label \"") + field + "\" must end with a colon, as \"Me:\"");
                    return false;
                }
            }
            if (const auto player = value.find("player"); player != value.end()) {
                if (!player->is_boolean()) {
                    error = at("\"player\" must be true or false");
                    return false;
                }
                speaker.player = player->get<bool>();
            }

            // This map is shared by all files of the owner, so a key may be declared again, but
            // only with the same labels and player flag.
            auto& known = library_.speakers_[owner_];
            if (const auto seen = known.find(key); seen != known.end()) {
                const Speaker& before = seen->second;
                if (before.en != speaker.en || before.id != speaker.id || before.player != speaker.player) {
                    error = at("is labelled differently in another file of " + owner_ + " (" +
                               in_quotes(before.en) + " / " + in_quotes(before.id) + ")");
                    return false;
                }
            } else {
                known.emplace(key, speaker);
            }
            // Done for a key already known from another file as well, since each file must declare
            // the speakers it uses.
            file_speakers_.insert(key);
        }
        return true;
    }

    bool read_conversation(const json& value, std::size_t position, const Place& file, std::string& error) {
        // Messages call the conversation by its place in the list, counted from 0, until its id is
        // read; after that by its id, and once the scenarios are known by both.
        Place at{file.file, "conversation #" + std::to_string(position) + " of the list", -1};
        if (!value.is_object()) {
            error = at(std::string("must be an object, not ") + value.type_name());
            return false;
        }
        const auto id = value.find("id");
        // is_int() also ensures that the value fits an int, so the get<int>() below loses nothing.
        // The order matters: get() on a value that is not a number would throw.
        if (id == value.end() || !is_int(*id) || id->get<std::int64_t>() < 0) {
            error = at(id == value.end() ? "\"id\" is missing" : "\"id\" must be a whole number, 0 or more");
            return false;
        }
        Conversation c;
        c.owner = owner_;
        c.id = id->get<int>();
        c.file = file.file;
        at.conversation = "conversation " + std::to_string(c.id);

        if (auto key = unknown_key(value, {"id", "scenarios", "about", "skippable", "close", "lines"})) {
            error = at("unknown key " + in_quotes(*key));
            return false;
        }
        // Read before the remaining keys so that their messages can tell variants with the same id
        // apart.
        if (!read_scenarios(value, c, at, error))
            return false;
        at.conversation = variant_text(c);

        if (const auto about = value.find("about"); about != value.end()) {
            if (!about->is_string()) {
                error = at("\"about\" must be a string");
                return false;
            }
            c.about = about->get<std::string>();
        }
        if (!read_flag(value, "skippable", c.skippable, at, error))
            return false;
        if (!read_cue(value, "close", c.close, at, error))
            return false;

        const auto lines = value.find("lines");
        // At least one line is required; the back() after the loop depends on it.
        if (lines == value.end() || !lines->is_array() || lines->empty()) {
            error = at(lines == value.end() ? "\"lines\" is missing"
                       : lines->is_array()  ? "\"lines\" is empty"
                                            : "\"lines\" must be a list");
            return false;
        }
        for (std::size_t i = 0; i < lines->size(); ++i) {
            at.line = static_cast<int>(i);
            DialogueLine line;
            if (!read_line((*lines)[i], line, at, error))
                return false;
            // The first line counts as following a line without a fold, so it cannot be "id_only".
            const Fold before = i > 0 ? c.lines.back().fold : Fold::none;
            if (line.fold == Fold::id_only && before != Fold::jump) {
                error = at("an \"id_only\" line must follow a \"jump\" line");
                return false;
            }
            // Together with the check above, this ties each "jump" to exactly one "id_only": jump,
            // id_only passes, while jump, id_only, id_only fails at the third line, whose
            // predecessor is no jump.
            if (before == Fold::jump && line.fold != Fold::id_only) {
                error = at("the line after a \"jump\" line must be \"id_only\"");
                return false;
            }
            c.lines.push_back(std::move(line));
        }
        // The loop checks a jump only when it reaches the next line, so a jump at the very end has
        // to be caught here. The message still carries the last line's number.
        if (c.lines.back().fold == Fold::jump) {
            error = at("a \"jump\" line needs an \"id_only\" line after it");
            return false;
        }
        // A clash of scenarios concerns the whole conversation, so its message should name no
        // line.
        at.line = -1;

        // Only variants of the same owner and id can clash, whichever file they came from. The
        // entry is made here when this is the first.
        auto& variants = library_.index_[owner_][c.id];
        for (std::size_t other : variants) {
            const Conversation& o = library_.conversations_[other];
            std::string which;
            if (serve_same_scenario(o, c, which)) {
                error = at("serves " + which + " like the " + variant_text(o) + " in " + o.file +
                           "; one scenario can play only one variant");
                return false;
            }
        }
        // The position is taken before the push, when size() is still the index the new
        // conversation will get. Positions stay right as the list grows, where pointers could be
        // left dangling.
        variants.push_back(library_.conversations_.size());
        library_.conversations_.push_back(std::move(c));
        return true;
    }

    // Success leaves exactly one of three states: `any`, `other`, or a list with at least one
    // number and no repeats. find() and serve_same_scenario() count on this.
    static bool read_scenarios(const json& value, Conversation& c, const Place& at, std::string& error) {
        const auto scenarios = value.find("scenarios");
        if (scenarios == value.end()) {
            error = at("\"scenarios\" is missing (\"any\", \"other\" or a list of scenario numbers)");
            return false;
        }
        if (scenarios->is_string()) {
            const auto word = scenarios->get<std::string>();
            c.any = word == "any";
            c.other = word == "other";
            // Any other word leaves both flags false and falls through to the error.
            if (c.any || c.other)
                return true;
            error = at("\"scenarios\" must be \"any\", \"other\" or a list, not " + in_quotes(word));
            return false;
        }
        if (!scenarios->is_array() || scenarios->empty()) {
            error = at(scenarios->is_array()
                           ? "\"scenarios\" is an empty list"
                           : "\"scenarios\" must be \"any\", \"other\" or a list of scenario numbers");
            return false;
        }
        for (const auto& s : *scenarios) {
            if (!is_int(s)) {
                error = at("\"scenarios\" may hold only whole numbers, not " + s.dump());
                return false;
            }
            const int n = s.get<int>();
            // A repeated number is refused: 3, 5, 3 fails at the second 3.
            if (std::find(c.scenarios.begin(), c.scenarios.end(), n) != c.scenarios.end()) {
                error = at("\"scenarios\" names scenario " + std::to_string(n) + " twice");
                return false;
            }
            c.scenarios.push_back(n);
        }
        return true;
    }

    // Fills a fresh line in two stages: first each key is checked by itself, then the combination
    // of speaker, texts and fold, which can be judged only when all are read. How the fold fits
    // its neighbours is left to read_conversation().
    bool read_line(const json& value, DialogueLine& line, const Place& at, std::string& error) {
        if (!value.is_object()) {
            error = at(std::string("must be an object, not ") + value.type_name());
            return false;
        }
        if (auto key = unknown_key(value, {"speaker", "en", "id", "fold", "same", "label", "cue"})) {
            error = at("unknown key " + in_quotes(*key));
            return false;
        }
        const auto speaker = value.find("speaker");
        // The key is required even for a step without a line, so leaving it out by mistake is not
        // taken for null.
        if (speaker == value.end() || !(speaker->is_string() || speaker->is_null())) {
            error = at(speaker == value.end() ? "\"speaker\" is missing (null for a step without a line)"
                                              : "\"speaker\" must be a speaker key or null");
            return false;
        }
        // Null leaves line.speaker empty, which is the mark for a step without a line from here
        // on.
        if (speaker->is_string()) {
            line.speaker = speaker->get<std::string>();
            if (!file_speakers_.contains(line.speaker)) {
                error = at("unknown speaker " + in_quotes(line.speaker) + "; the file's speakers are " +
                           speaker_list());
                return false;
            }
        }
        // Both keys must be there even when a text is empty; whether it may be empty depends on
        // the speaker and fold, and is settled further down.
        for (auto [field, target] : {std::pair{"en", &line.en}, std::pair{"id", &line.id}}) {
            const auto it = value.find(field);
            if (it == value.end() || !it->is_string()) {
                error = at(std::string("text \"") + field + "\" " +
                           (it == value.end() ? "is missing" : "must be a string"));
                return false;
            }
            *target = it->get<std::string>();
        }
        if (const auto fold = value.find("fold"); fold != value.end()) {
            // A value that is not a string is dumped only so the message can show it: 3 gives
            // "unknown fold 3". A dump cannot match either word.
            const std::string word = fold->is_string() ? fold->get<std::string>() : fold->dump();
            if (word == "jump") {
                line.fold = Fold::jump;
            } else if (word == "id_only") {
                line.fold = Fold::id_only;
            } else {
                error = at("unknown fold " + word + " (\"jump\" or \"id_only\")");
                return false;
            }
        }
        if (!read_flag(value, "same", line.same, at, error) ||
            !read_flag(value, "label", line.label, at, error))
            return false;
        if (!read_cue(value, "cue", line.cue, at, error))
            return false;

        if (line.speaker.empty()) {
            // line.label here asks whether the key was given at all, so even "label": false is
            // refused, while "same": false passes. A cue is not tested, so such a step may still
            // have one.
            if (!line.en.empty() || !line.id.empty() || line.fold != Fold::none || line.same || line.label) {
                error =
                    at("a step without a line (speaker null) has empty texts and no fold, \"same\" or "
                       "\"label\"");
                return false;
            }
            return true;
        }
        // Such a line has only Indonesian text, so English here would be a mistake; each other
        // spoken line must have English.
        if (line.fold == Fold::id_only) {
            if (!line.en.empty()) {
                error = at("an \"id_only\" line has the English text \"\"");
                return false;
            }
        } else if (line.en.empty()) {
            error = at("the English text is empty (only an \"id_only\" line has none)");
            return false;
        }
        // Reached by each line with a speaker, so both a "jump" and the "id_only" after it need
        // Indonesian text.
        if (line.id.empty()) {
            error = at("the Indonesian text is empty");
            return false;
        }
        // Guards against one text being changed later without the other.
        if (line.same && line.en != line.id) {
            error = at("a line marked \"same\" has equal English and Indonesian texts");
            return false;
        }
        return true;
    }

    // A flag is true or false when it is given (`Flag` a bool, or an optional one).
    template <class Flag>
    static bool read_flag(const json& value, const char* key, Flag& flag, const Place& at,
                          std::string& error) {
        // A missing key leaves the flag as the caller had it, which keeps "not given" apart from
        // false for an optional one.
        const auto it = value.find(key);
        if (it == value.end())
            return true;
        if (!it->is_boolean()) {
            error = at(std::string("\"") + key + "\" must be true or false");
            return false;
        }
        flag = it->get<bool>();
        return true;
    }

    // A cue names what the owner does: a name of letters, digits and '_' (the content check holds it to
    // the owner's own list).
    static bool read_cue(const json& value, const char* key, std::string& cue, const Place& at,
                         std::string& error) {
        const auto it = value.find(key);
        if (it == value.end())
            return true;
        // Anything but a string becomes "" and gets the same refusal as an empty name.
        const std::string name = it->is_string() ? it->get<std::string>() : "";
        // The empty test is needed because all_of() is true for an empty range. Capitals are
        // refused: "hang_up2" passes, "Hang_up" does not.
        const bool named = !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
        });
        if (!named) {
            error = at(std::string("\"") + key + "\" must name a cue in small letters, digits and '_'");
            return false;
        }
        cue = name;
        return true;
    }

    // The set keeps the keys sorted, so the message lists them alphabetically, not in file order.
    std::string speaker_list() const {
        if (file_speakers_.empty())
            return "none";
        std::string out;
        for (const auto& key : file_speakers_) {
            if (!out.empty())
                out += ", ";
            out += key;
        }
        return out;
    }

    DialogueLibrary& library_;
    // The owner of the file being read, replaced by each add_file().
    std::string owner_;
    // Only the current file's keys, so it can be smaller than library_.speakers_[owner_], which
    // gathers those of all the owner's files.
    std::set<std::string, std::less<>> file_speakers_;
};

// Checks one text by itself, so clashes with other files' speakers or scenarios do not show here.
// On failure the partly filled library is dropped; on success `error` is emptied.
std::optional<DialogueLibrary> DialogueLibrary::load_text(std::string_view json_text,
                                                          std::string_view file_name, std::string& error) {
    DialogueLibrary library;
    Loader loader(library);
    if (!loader.add_file(json_text, file_name, error))
        return std::nullopt;
    error.clear();
    return library;
}

std::optional<DialogueLibrary> DialogueLibrary::load_folder(const std::filesystem::path& folder,
                                                            std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // These forms report through ec instead of throwing. A folder that cannot be opened sets ec,
    // and the condition tests it before the iterator is used. Subfolders are not entered.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    if (ec) {
        error = folder.string() + ": cannot read the dialogue folder: " + ec.message();
        return std::nullopt;
    }
    // A folder without dialogue files counts as a failure, not as an empty library.
    if (files.empty()) {
        error = folder.string() + ": no dialogue files (*.json)";
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());  // the same order, and the same first error, everywhere

    DialogueLibrary library;
    // One loader and one library serve all the files, which is how labels and scenarios are
    // compared across files of the same owner.
    Loader loader(library);
    for (const auto& path : files) {
        const std::string text = read_text_file(path, error);
        // Failure is told by `error`, not by the text, so an empty file goes on to the parser and
        // is refused there.
        if (!error.empty())
            return std::nullopt;
        if (!loader.add_file(text, path.filename().string(), error))
            return std::nullopt;
    }
    error.clear();
    return library;
}

// A variant that lists the scenario wins, then "any", then "other". With variants for 1, 5 and for
// "other", scenario 5 gets the first and scenario 2 the second. Null means an unknown owner or id,
// or no variant for the scenario. The pointer leads into the library and must not outlive it.
const Conversation* DialogueLibrary::find(std::string_view owner, int id, int scenario) const {
    const auto by_owner = index_.find(owner);
    if (by_owner == index_.end())
        return nullptr;
    const auto by_id = by_owner->second.find(id);
    if (by_id == by_owner->second.end())
        return nullptr;
    const Conversation* any = nullptr;
    const Conversation* other = nullptr;
    for (std::size_t i : by_id->second) {
        const Conversation& c = conversations_[i];
        if (c.any)
            any = &c;
        if (c.other)
            other = &c;
        // Can return at once: the loader lets no two variants list the same scenario, nor a list
        // stand beside "any".
        if (std::find(c.scenarios.begin(), c.scenarios.end(), scenario) != c.scenarios.end()) {
            return &c;
        }
    }
    return any != nullptr ? any : other;
}

// Looks among the speakers of all the owner's files, and gives null for an unknown owner or key.
const Speaker* DialogueLibrary::speaker(std::string_view owner, std::string_view key) const {
    const auto by_owner = speakers_.find(owner);
    if (by_owner == speakers_.end())
        return nullptr;
    const auto it = by_owner->second.find(key);
    return it == by_owner->second.end() ? nullptr : &it->second;
}

// Groups the conversations by id, with variants of one id in the order they were read. An owner
// without conversations gives an empty list, and the pointers must not outlive the library.
std::vector<const Conversation*> DialogueLibrary::conversations(std::string_view owner) const {
    std::vector<const Conversation*> out;
    const auto by_owner = index_.find(owner);
    if (by_owner == index_.end())
        return out;
    for (const auto& [id, variants] : by_owner->second) {
        for (std::size_t i : variants)
            out.push_back(&conversations_[i]);
    }
    return out;
}

// Each value but 1 means English, so an unexpected setting still gives a text. For an "id_only"
// line in English that text is "".
const std::string& DialogueLibrary::text(const DialogueLine& line, int id_bahasa) {
    return id_bahasa == 1 ? line.id : line.en;
}

const std::string& DialogueLibrary::label(const Speaker& speaker, int id_bahasa) {
    return id_bahasa == 1 ? speaker.id : speaker.en;
}

// A "label" given on the line decides; otherwise the label shows when the speaker changes. For
// nurse, nurse, null, nurse it shows at steps 0 and 3, as the step without a line breaks the run.
bool DialogueLibrary::shows_label(const Conversation& conversation, std::size_t step) {
    if (step >= conversation.lines.size())
        return false;
    const DialogueLine& line = conversation.lines[step];
    if (line.speaker.empty())
        return false;
    if (line.label)
        return *line.label;
    // Testing step 0 first keeps step - 1 from wrapping round to a huge index.
    return step == 0 || conversation.lines[step - 1].speaker != line.speaker;
}

std::span<const std::string_view> DialogueLibrary::owners() {
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // it.
    return kOwners;
}

bool DialogueLibrary::known_owner(std::string_view owner) {
    return std::find(kOwners.begin(), kOwners.end(), owner) != kOwners.end();
}

}  // namespace velmora::game
