// The rate the clips' sounds are made at, as the window's sound output makes them.

#include "app/content/content_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/autopilot/route.h"
#include "app/content/font_check.h"
#include "app/content/lightmap_layout.h"
#include "app/content/picture_file.h"
#include "app/desktop/gltf_model.h"
#include "app/desktop/primitive_meshes.h"
#include "engine/audio_synth/clip_sound.h"
#include "engine/components/audio_clip.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/text_file.h"
#include "engine/platform/recording_platform.h"
#include "engine/scene/scene_loader.h"
#include "game/dialogue/dialogue_checks.h"
#include "game/dialogue/dialogue_library.h"
#include "game/frontend/game_settings.h"
#include "game/interaction/display_names.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

// The scene whose static objects the bake lights.
constexpr const char* baked_scene = "Scene_fps_fix";

// Looks at the folder itself, not below it, and compares the extension by case. A folder that is
// missing or cannot be opened gives an empty list, so a caller that needs files must test for
// that. Directory order is unspecified; sorting keeps the findings in the same order from run to
// run.
std::vector<fs::path> files_in(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code code;
    // The error_code forms are used throughout, with increment(code) in place of ++, because the
    // plain forms throw and would end the whole check.
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (it->is_regular_file(code) && it->path().extension() == extension)
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The night a route file is for: N of "night_N.json" (digits only), or nothing for any other name.
std::optional<int> night_of_route_file(const std::string& file_name) {
    constexpr std::string_view prefix = "night_", suffix = ".json";
    // The length test refuses "night_.json", which has both ends but no digits between them.
    if (file_name.size() <= prefix.size() + suffix.size() || !file_name.starts_with(prefix) ||
        !file_name.ends_with(suffix))
        return std::nullopt;
    const std::string digits =
        file_name.substr(prefix.size(), file_name.size() - prefix.size() - suffix.size());
    // Four digits at most, so stoi cannot overflow; with only digits left and at least one of
    // them, it cannot throw either.
    if (digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// What the checks find, each line starting with the file under the content folder.
class Findings {
public:
    explicit Findings(fs::path content_dir) : content_dir_(std::move(content_dir)) {}

    // `message` may name the file itself at its start, by its name or by its full path; it is then
    // named once, under the content folder.
    void add(const fs::path& file, std::string message) {
        // Works on the text of the paths alone, so it also serves files that do not exist and are
        // reported as missing.
        const std::string relative = file.lexically_relative(content_dir_).generic_string();
        for (const std::string& named : {file.string(), file.filename().string()}) {
            // The name counts only when a separator and at least one more character follow it, so
            // "a.json5 is odd" keeps its start when the file is a.json.
            if (message.starts_with(named) && message.size() > named.size() + 1 &&
                std::string_view(": , ").find(message[named.size()]) != std::string_view::npos) {
                // A space is one character to cut; a colon or comma is taken to have a space after
                // it, so two. "settings.json: bad value" loses 13 + 2 characters, and the line
                // becomes "settings.json: bad value" again instead of naming the file twice.
                message.erase(0, named.size() + (message[named.size()] == ' ' ? 1 : 2));
                break;
            }
        }
        problems_.push_back(relative + ": " + message);
    }
    // Moves the list out, so it is called once, at the end of the run.
    std::vector<std::string> take() { return std::move(problems_); }

private:
    fs::path content_dir_;
    std::vector<std::string> problems_;
};

// Runs each check once over one content folder. The steps talk through the fields: loaded scenes,
// pictures named by them, pictures already read. A problem becomes a finding and the run goes on,
// so one run reports as much as it can.
class ContentCheck {
public:
    ContentCheck(const fs::path& content_dir, const ContentCheckOptions& options)
        : dir_(content_dir), options_(options), findings_(content_dir) {}

    // scenes() must come first: the names, lightmaps, models, sprites and routes are compared with
    // what it loaded, and textures() leaves an unreadable materials.json to it. Findings come out
    // in the order of these calls.
    std::vector<std::string> run() {
        scenes();
        dialogue();
        display_names();
        clip_sounds();
        fonts();
        lightmaps();
        textures();
        models();
        sprites();
        settings();
        routes();
        sizes();
        return findings_.take();
    }

private:
    // ---- scenes, with the materials and clips they bind ----

    void scenes() {
        EngineOptions options;
        options.content_dir = dir_;
        options.prefs_in_memory = true;
        // The engine gets a pointer to a member, which therefore has to live longer than the
        // engine.
        options.platform = &platform_;
        options.seed = 1;
        engine_ = std::make_unique<Engine>(options);
        const auto files = files_in(dir_ / "scenes", ".json");
        if (files.empty())
            findings_.add(dir_ / "scenes", "no scene files");
        for (const auto& file : files) {
            std::string error;
            auto scene = load_scene_file(*engine_, file, error);
            if (!scene) {
                // The libraries every scene reads name their own file.
                for (const char* library : {"materials.json", "sounds.json"}) {
                    // A fault in a shared library makes each scene fail with the same message. It
                    // is reported once, against the library, and cleared so that the scene files
                    // are not blamed for it.
                    if (error.starts_with(std::string(library) + ":")) {
                        report_once(dir_ / library, error);
                        error.clear();
                    }
                }
                if (!error.empty())
                    findings_.add(file, error);
                // routes() reads this flag: with a scene absent, an object that only it holds
                // would look unknown.
                scenes_loaded_ = false;
                continue;
            }
            // A scene that loads can still throw while it starts. It is then left out of scenes_,
            // so later checks see only scenes that came through both stages.
            try {
                scene->finish_loading();
            } catch (const std::exception& e) {
                findings_.add(file, std::string("cannot start: ") + e.what());
                scenes_loaded_ = false;
                continue;
            }
            std::string unread;
            // The file is read again as plain JSON because the loaded scene does not serve to list
            // its texts. Parsing without exceptions gives a discarded value on failure, in which
            // note_pictures finds nothing.
            note_pictures(file, nlohmann::json::parse(read_text_file(file, unread), nullptr, false));
            // Kept under the file name without its extension, the form baked_scene has:
            // "Scene_fps_fix.json" is found as "Scene_fps_fix".
            scenes_.emplace(file.stem().string(), std::move(scene));
        }
    }

    // Repeats are known by the message alone, not by the file. Both scenes() and clip_sounds() can
    // meet the same fault in sounds.json, and the second report is dropped if its text is the
    // same.
    void report_once(const fs::path& file, const std::string& error) {
        if (reported_.insert(error).second)
            findings_.add(file, error);
    }

    // ---- dialogue ----

    void dialogue() {
        const fs::path folder = dir_ / "dialogue";
        std::string error;
        const auto library = game::DialogueLibrary::load_folder(folder, error);
        if (!library) {
            // The loader reports as text only, so the file to blame is worked out from how the
            // message starts.
            findings_.add(file_named_in(error, folder), error);
            return;
        }
        // A folder that loads can still lack a speaker: each owner the library lists needs at
        // least one conversation.
        for (std::string_view owner : game::DialogueLibrary::owners()) {
            if (library->conversations(owner).empty())
                findings_.add(folder, "no conversations of " + std::string(owner));
        }
        for (const std::string& problem : game::dialogue_problems(*library))
            findings_.add(file_named_in(problem, folder), problem);
    }

    // ---- the prompt's names ----

    void display_names() {
        const fs::path file = dir_ / "display_names.json";
        std::string error;
        const auto names = game::DisplayNames::load_file(file, error);
        if (!names) {
            findings_.add(file, error);
            return;
        }
        const auto ward = scenes_.find("Scene_fps_fix");
        // Without the ward there is nothing to compare with, and its own failure is reported by
        // scenes() if its file was refused.
        if (ward == scenes_.end())
            return;
        std::set<std::string> in_the_ward;
        for (const GameObject* object : ward->second->objects())
            in_the_ward.insert(object->name());
        // Checked in one direction: a name in the file must belong to an object, but an object
        // without a display name is no problem.
        for (const std::string& name : names->scene_names()) {
            if (!in_the_ward.contains(name))
                findings_.add(file, "'" + name + "' names no object of the ward");
        }
    }

    // The file of the folder a loader's message starts with, else the folder.
    static fs::path file_named_in(const std::string& message, const fs::path& folder) {
        // A match on the bare file name or the full path will do, the same two forms that
        // Findings::add then cuts off the message.
        for (const auto& file : files_in(folder, ".json")) {
            if (message.starts_with(file.filename().string()) || message.starts_with(file.string()))
                return file;
        }
        return folder;
    }

    // ---- sounds: every clip made as the sound output makes it ----

    void clip_sounds() {
        const fs::path file = dir_ / "sounds.json";
        ClipLibrary clips;
        // A library that does not load ends this step, since there are no clips to make.
        if (auto error = clips.load_file(file); !error.empty()) {
            report_once(file, error);
            return;
        }
        std::string error;
        const std::string text = read_text_file(file, error);
        // Parsed a second time just to walk the top-level keys, which serve as the clips' names.
        const auto names = nlohmann::json::parse(text, nullptr, false);
        for (auto it = names.begin(); it != names.end(); ++it) {
            ClipSamples sound;
            // Making a sound can fail by a returned message or by an exception. Both become
            // findings here, inside the loop, so one bad clip does not hide the ones after it.
            try {
                if (auto problem = make_clip_sound(*clips.find(it.key()), dir_, options_.sample_rate, sound);
                    !problem.empty())
                    findings_.add(file, problem);
            } catch (const std::exception& e) {
                findings_.add(file, "sound '" + it.key() + "': " + e.what());
            }
        }
    }

    // ---- fonts ----

    void fonts() {
        const auto files = files_in(dir_ / "fonts", ".ttf");
        // The paths are compared as paths, without looking at the disk, so ui_font_file has to
        // include its folder below the content folder. The loop below checks the other fonts too,
        // whether or not this one is there.
        if (std::find(files.begin(), files.end(), dir_ / ui_font_file) == files.end())
            findings_.add(dir_ / ui_font_file, "missing: the interface's text is set in it");
        for (const auto& file : files) {
            if (auto problem = check_font_file(file); !problem.empty())
                findings_.add(file, problem);
        }
    }

    // ---- the baked light: the layout and every set of maps ----

    void lightmaps() {
        const fs::path folder = dir_ / "lightmaps";
        std::error_code code;
        if (!fs::is_directory(folder, code))
            return;  // the ward is then lit by its real-time lights alone
        const fs::path file = folder / "layout.json";
        std::string error;
        const std::string text = read_text_file(file, error);
        std::optional<LightmapLayout> layout;
        // Parsing is skipped after a failed read, so `error` still holds the reason when the
        // missing layout is reported below.
        if (error.empty())
            layout = LightmapLayout::parse(text, error);
        if (!layout) {
            findings_.add(file, error);
        } else if (auto scene = scenes_.find(baked_scene); scene != scenes_.end()) {
            // Objects are matched by id and name together. If the layout says 12 is 'Bed' and the
            // scene's 12 is now 'Door', the maps belong to an older scene and the entry is
            // reported.
            std::map<int, std::string> names;
            for (const GameObject* object : scene->second->objects())
                names.emplace(object->id(), object->name());
            for (const auto& [id, name] : layout->objects()) {
                const auto found = names.find(id);
                if (found == names.end() || found->second != name)
                    findings_.add(file, "object " + std::to_string(id) + " '" + name + "': not in " +
                                            baked_scene + ".json under that id (bake the maps again)");
            }
        }
        // Each subfolder is one set of maps. They are checked even when the layout is refused; the
        // null pointer then tells lightmap_set to do without its counts and sizes.
        for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
            if (it->is_directory(code))
                lightmap_set(it->path(), layout ? &*layout : nullptr);
        }
    }

    void lightmap_set(const fs::path& set, const LightmapLayout* layout) {
        // Without a layout the number of atlases is unknown, so only the pair of index 0 is
        // required. With two atlases the set needs four files, from Lightmap-0_comp_light.png to
        // Lightmap-1_comp_dir.png.
        const int atlases = layout ? layout->atlas_count() : 1;
        for (int index = 0; index < atlases; ++index) {
            for (const char* kind : {"light", "dir"}) {
                const fs::path map = set / ("Lightmap-" + std::to_string(index) + "_comp_" + kind + ".png");
                const auto picture = picture_at(map);
                // No picture here means that picture_at has reported it or had read it before, so
                // there is nothing to add. An atlas size of 0 switches the size test off.
                if (picture && layout && layout->atlas_size() > 0 &&
                    (picture->width != layout->atlas_size() || picture->height != layout->atlas_size())) {
                    findings_.add(map, std::to_string(picture->width) + "x" +
                                           std::to_string(picture->height) + ", not the layout's " +
                                           std::to_string(layout->atlas_size()) + " square");
                }
            }
        }
        // Picks up the other pictures of the set; the maps read above are skipped by
        // pictures_read_.
        for (const auto& file : files_in(set, ".png"))
            picture_at(file);
    }

    // `user` says who needs the picture, for the message.
    std::optional<Picture> picture_at(const fs::path& file, const std::string& user = "") {
        // Each path is read and reported at most once for all checks together. Nothing returned
        // can thus mean "seen before" as well as "bad", and a caller that needs the picture's size
        // must be the first to ask for it. The message names only the first user.
        if (!pictures_read_.insert(file).second)
            return std::nullopt;
        const std::string because = user.empty() ? "" : " (" + user + ")";
        std::error_code code;
        if (!fs::is_regular_file(file, code)) {
            findings_.add(file, "missing" + because);
            return std::nullopt;
        }
        std::string why;
        auto picture = read_picture(file, why);
        if (!picture)
            findings_.add(file, "not a picture the game can read (" + why + ")" + because);
        return picture;
    }

    // A name the game puts into a path of the content folder: no separators, nothing that climbs out.
    static bool plain_name(const std::string& name) {
        return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
    }

    // ---- the surfaces' textures: the two pictures of every texture a material names ----

    void textures() {
        std::string unread;
        const auto materials =
            nlohmann::json::parse(read_text_file(dir_ / "materials.json", unread), nullptr, false);
        if (!materials.is_object())
            return;  // refused with the scenes
        std::set<std::string> named;
        for (auto it = materials.begin(); it != materials.end(); ++it) {
            if (!it.value().is_object() || !it.value().contains("texture") ||
                !it.value()["texture"].is_string())
                continue;
            const std::string texture = it.value()["texture"].get<std::string>();
            // Many materials can share a texture; the first one met stands for all in the
            // messages.
            if (texture.empty() || !named.insert(texture).second)
                continue;
            // The name is about to be joined into a path, so it is tested first: a name like
            // "../x" would lead out of the textures folder.
            if (!plain_name(texture)) {
                findings_.add(dir_ / "materials.json", "material '" + it.key() + "': the texture '" +
                                                           texture +
                                                           "' is not a plain name of content/textures/");
                continue;
            }
            // A texture "tiles" needs both tiles_colour.png and tiles_normal.png.
            for (const char* map : {"_colour.png", "_normal.png"})
                picture_at(dir_ / "textures" / (texture + map), "material '" + it.key() + "' names it");
        }
    }

    // ---- the models the scenes' renderers name ----

    void models() {
        std::set<std::string> named;
        for (const auto& [scene_name, scene] : scenes_) {
            for (const GameObject* object : scene->objects()) {
                for (const MeshRenderer* renderer : object->get_components<MeshRenderer>()) {
                    const std::string& mesh = renderer->mesh();
                    // Primitives have no file to look for. Other meshes are checked once, for the
                    // first object that shows them.
                    if (desktop::is_primitive(mesh) || !named.insert(mesh).second)
                        continue;
                    const std::string user = scene_name + "/" + object->name() + " shows it";
                    if (!plain_name(mesh))
                        findings_.add(
                            dir_ / "scenes" / (scene_name + ".json"),
                            "object '" + object->name() + "': the model '" + mesh + "' is not a plain name");
                    else
                        model_at(dir_ / "models" / (mesh + ".glb"), user);
                }
            }
        }
        // Models that no loaded scene shows are read as well, without a user in the message.
        for (const auto& file : files_in(dir_ / "models", ".glb")) {
            if (!named.contains(file.stem().string()))
                model_at(file, "");
        }
    }

    void model_at(const fs::path& file, const std::string& user) {
        const std::string because = user.empty() ? "" : " (" + user + ")";
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            findings_.add(file, "missing" + because);
            return;
        }
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string error;
        // The parsed model is dropped; what counts is whether parsing succeeds.
        if (!desktop::parse_glb(bytes, error))
            findings_.add(file, "not a model the game can read: " + error + because);
    }

    // ---- sprites: every picture a scene names (its images' sprites, the glitch pictures ...) ----

    void sprites() {
        std::set<fs::path> named;
        for (const auto& [scene_file, picture] : pictures_named_) {
            const fs::path relative = picture;
            // Normalising first shows where a path really ends up: "sprites/../../x.png" becomes
            // "../x.png" and is refused, while "sprites/../ui/a.png" becomes "ui/a.png" and stays
            // inside.
            if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
                findings_.add(scene_file, "the picture " + picture + " is outside the content folder");
            } else {
                picture_at(dir_ / relative);
                named.insert(dir_ / relative);
            }
        }
        // Sprites that no scene names are read too, so a damaged one is found before a scene
        // starts to use it.
        for (const auto& file : files_in(dir_ / "sprites", ".png")) {
            if (!named.contains(file))
                picture_at(file);
        }
    }

    // Every text of a scene file that names a picture.
    void note_pictures(const fs::path& scene_file, const nlohmann::json& value) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text.ends_with(".png"))
                pictures_named_.emplace(scene_file, text);
        } else if (value.is_structured()) {
            // Goes down through arrays and objects alike; for an object the loop gives its values,
            // so a key that ends in ".png" is not counted.
            for (const auto& item : value)
                note_pictures(scene_file, item);
        }
    }

    // ---- the game's settings ----

    void settings() {
        std::string error;
        if (!game::load_game_settings(dir_ / "settings.json", error))
            findings_.add(dir_ / "settings.json", error);
    }

    // ---- the autopilot's routes ----

    void routes() {
        const fs::path folder = dir_ / "routes";
        // Names are pooled over all loaded scenes, since a route's step does not say here which
        // scene it plays in.
        std::set<std::string> names;
        for (const auto& [scene_name, scene] : scenes_) {
            for (const GameObject* object : scene->objects())
                names.insert(object->name());
        }
        for (const auto& file : files_in(folder, ".json")) {
            const std::optional<int> night = night_of_route_file(file.filename().string());
            // Other JSON files in the folder are passed over without a finding.
            if (!night)
                continue;
            std::string error;
            const auto route = autopilot::load_route(file, error);
            if (!route) {
                findings_.add(file, error);
                continue;
            }
            // The night stands twice, in the file's name and inside it, and the two must agree.
            if (route->night != *night)
                findings_.add(file, "'night' is " + std::to_string(route->night) + ", not the file's " +
                                        std::to_string(*night));
            // Without every scene the objects the steps name cannot all be known.
            for (std::size_t i = 0; scenes_loaded_ && i < route->steps.size(); ++i) {
                const auto& step = route->steps[i];
                for (const std::string* object : {&step.target, &step.until_shown, &step.until_hidden}) {
                    // An empty name means that the step does not use that field. Steps are counted
                    // from 1 in the message, so the first step is "step 1".
                    if (!object->empty() && !names.contains(*object))
                        findings_.add(file, "step " + std::to_string(i + 1) + " (" + step.describe() +
                                                "): no object '" + *object + "' in any scene");
                }
            }
        }
    }

    // ---- sizes: what a phone downloads and holds ----

    void sizes() {
        // The textures count twice, once in the whole folder and once against their own smaller
        // share.
        within_budget(dir_, content_budget_bytes, "the game's download");
        within_budget(dir_ / "textures", texture_budget_bytes, "the texture set a phone holds");
    }

    void within_budget(const fs::path& folder, std::uintmax_t budget, const char* what) {
        const std::uintmax_t bytes = bytes_under(folder);
        // A folder exactly at its budget passes.
        if (bytes > budget)
            findings_.add(folder,
                          megabytes(bytes) + " in all, more than the " + megabytes(budget) + " of " + what);
    }

    // Counts files at every depth. A missing folder comes to 0 bytes and so stays within any
    // budget.
    static std::uintmax_t bytes_under(const fs::path& folder) {
        std::uintmax_t bytes = 0;
        std::error_code code;
        for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
            if (it->is_regular_file(code))
                bytes += it->file_size(code);
        }
        return bytes;
    }

    static std::string megabytes(std::uintmax_t bytes) {
        char text[32];
        // A megabyte is a million bytes here, not 1048576: 52428800 bytes read "52.4 MB". Even the
        // largest 64-bit count fits the buffer.
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
        return text;
    }

    fs::path dir_;
    ContentCheckOptions options_;
    Findings findings_;
    // The callback ignores the text it is given, so nothing of it reaches the findings.
    RecordingPlatform platform_{RecordingPlatformSettings{}, [](const std::string&) {
                                }};
    // Members are destroyed in reverse order, so the order of these lines matters: the scenes go
    // first, then the engine they were loaded into, then the platform the engine points to.
    std::unique_ptr<Engine> engine_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::set<std::string> reported_;
    std::set<fs::path> pictures_read_;
    // Pairs of scene file and picture, so a picture outside the content folder is reported for
    // each scene that names it, but once per scene.
    std::set<std::pair<fs::path, std::string>> pictures_named_;
    bool scenes_loaded_ = true;
};

}  // namespace

// Each call builds a fresh check with its own engine and sets, so nothing is remembered from one
// call to the next. An empty list means that no check found a problem.
std::vector<std::string> find_content_problems(const std::filesystem::path& content_dir,
                                               const ContentCheckOptions& options) {
    return ContentCheck(content_dir, options).run();
}

}  // namespace velmora::app
