#pragma once

// What the prompt calls the things the nurse can use. The look finds objects by their scene names
// ("telepon", "kursi_lobby"), which are no words for a player: content/display_names.json gives each
// of them a name in English and Indonesian. A helper box (a box she looks at or stands by, never seen
// as a thing of its own) has an entry with no name, and its prompt shows alone; a scene name with no
// entry is shown as it is.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_system.h"

namespace velmora {
class Scene;
}

namespace velmora::game {

class DisplayNames {
public:
    struct Name {
        std::string en, id;  // both empty for a helper box
    };

    // On failure: nullopt, and `error` names the file and the entry.
    static std::optional<DisplayNames> load_text(std::string_view json_text, std::string_view file_name,
                                                 std::string& error);
    static std::optional<DisplayNames> load_file(const std::filesystem::path& file, std::string& error);

    const Name* find(std::string_view scene_name) const;
    // Every scene name the table holds, in order.
    std::vector<std::string> scene_names() const;
    // The name beside the prompt for the object of that scene name, by the language rule (id_bahasa 1
    // Indonesian, anything else English).
    std::string shown(const std::string& scene_name, int id_bahasa) const;

private:
    std::map<std::string, Name, std::less<>> names_;
};

// content/display_names.json, read once per scene the first time the scene asks. A file that does not
// load is logged once and every name shows as it is (the content check refuses such a file).
const DisplayNames& display_names_of(Scene& scene);

class SceneDisplayNames : public SceneSystem {
public:
    explicit SceneDisplayNames(Scene& scene);
    const DisplayNames& names() const { return names_; }

private:
    DisplayNames names_;
};

}  // namespace velmora::game
