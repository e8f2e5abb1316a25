// What the prompt calls the things the nurse can use.

#include "game/interaction/display_names.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/text_file.h"

namespace velmora::game {

namespace {

// An entry is {"en": ..., "id": ...} with both names, or {"helper": what the box is} with neither.
bool read_entry(const std::string& key, const nlohmann::json& value, DisplayNames::Name& name,
                std::string& problem) {
    if (!value.is_object()) {
        problem = "'" + key + "' is not an object";
        return false;
    }
    // Unknown keys are rejected before the names are checked, so a misspelt "eng" is reported by
    // its own spelling and not as a missing "en".
    for (const auto& [field, _] : value.items()) {
        if (field != "en" && field != "id" && field != "helper") {
            problem = "'" + key + "' has an unknown key '" + field + "'";
            return false;
        }
    }
    const bool helper = value.contains("helper");
    if (helper) {
        // The order of the tests matters: get<std::string>() throws on a value that is not a
        // string, so is_string() has to short-circuit first. The name check further down relies on
        // the same order.
        if (!value["helper"].is_string() || value["helper"].get<std::string>().empty() ||
            value.contains("en") || value.contains("id")) {
            problem = "'" + key + "' is a helper box: a note of what it is, and no name";
            return false;
        }
        // `name` is left untouched, so a helper entry is stored with both names empty.
        return true;
    }
    for (const char* language : {"en", "id"}) {
        if (!value.contains(language) || !value[language].is_string() ||
            value[language].get<std::string>().empty()) {
            problem = "'" + key + "' needs a name in '" + language + "' (or a helper note instead of names)";
            return false;
        }
    }
    name.en = value["en"].get<std::string>();
    name.id = value["id"].get<std::string>();
    return true;
}

}  // namespace

std::optional<DisplayNames> DisplayNames::load_text(std::string_view json_text, std::string_view file_name,
                                                    std::string& error) {
    const std::string file(file_name);
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception, which the next test turns into an ordinary error.
    const nlohmann::json document = nlohmann::json::parse(json_text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    if (!document.contains("names") || !document["names"].is_object()) {
        error = file + ": no 'names' object";
        return std::nullopt;
    }
    DisplayNames names;
    for (const auto& [key, value] : document["names"].items()) {
        Name name;
        std::string problem;
        // One bad entry rejects the whole table; the names gathered so far are dropped with it.
        if (!read_entry(key, value, name, problem)) {
            error = file + ": " + problem;
            return std::nullopt;
        }
        names.names_.emplace(key, std::move(name));
    }
    error.clear();
    return names;
}

std::optional<DisplayNames> DisplayNames::load_file(const std::filesystem::path& file, std::string& error) {
    // Failure is judged below by `error` being non-empty, so text left from an earlier call would
    // make a good read look failed.
    error.clear();
    const std::string text = read_text_file(file, error);
    if (!error.empty())
        return std::nullopt;
    return load_text(text, file.filename().string(), error);
}

const DisplayNames::Name* DisplayNames::find(std::string_view scene_name) const {
    // The map's std::less<> compares a string_view with the keys directly, without building a
    // std::string for each lookup.
    const auto found = names_.find(scene_name);
    // The pointer leads into the map, so it must not outlive this object or an assignment to it.
    return found == names_.end() ? nullptr : &found->second;
}

std::vector<std::string> DisplayNames::scene_names() const {
    std::vector<std::string> out;
    for (const auto& [scene_name, _] : names_)
        out.push_back(scene_name);
    return out;
}

std::string DisplayNames::shown(const std::string& scene_name, int id_bahasa) const {
    const Name* name = find(scene_name);
    if (!name)
        return scene_name;
    // A helper box gives an empty string here, unlike a missing entry, which gave back the scene
    // name above. An id_bahasa of 1 picks `id`; 0 or 2 picks `en`.
    return id_bahasa == 1 ? name->id : name->en;
}

SceneDisplayNames::SceneDisplayNames(Scene& scene) {
    std::string error;
    // When loading fails, names_ stays empty, so find() returns nullptr for every name and shown()
    // falls back to the scene name.
    if (auto loaded = DisplayNames::load_file(scene.engine().content_dir() / "display_names.json", error))
        names_ = std::move(*loaded);
    else
        scene.engine().log().write("display names not loaded: " + error);
}

const DisplayNames& display_names_of(Scene& scene) {
    return scene.system<SceneDisplayNames>().names();
}

}  // namespace velmora::game
