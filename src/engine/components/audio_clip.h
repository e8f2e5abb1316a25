// A named sound.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The longest a clip may last: its samples are held in memory whole, and five minutes at 48 kHz is about
// 60 MB of them. The game's own clips last a minute at most.
inline constexpr double longest_clip_seconds = 300.0;

// A named sound. The engine knows its length (for play state); the front end makes or decodes the samples
// from its recipe.
struct AudioClip {
    std::string name;
    double length = 1.0;
    bool loop_hint = false;
    nlohmann::json recipe;
};

// The scene's clips, read from content/sounds.json when the scene loads.
class ClipLibrary {
public:
    std::string load_file(const std::filesystem::path& file);
    std::string load_text(const std::string& text, const std::string& file_name);
    // The same from the file's parsed document.
    std::string load_document(const nlohmann::json& root, const std::string& file_name);
    AudioClip* find(const std::string& name) const;
    AudioClip& add(const std::string& name, double length = 1.0);
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace velmora
