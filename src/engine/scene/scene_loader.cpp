// Reads a scene file into a new scene (not yet started).

#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/components/audio_clip.h"
#include "engine/components/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/text_file.h"
#include "engine/core/type_registry.h"

namespace velmora {
namespace {

using nlohmann::json;

// Builds a scene from JSON in passes over one object list: create_object makes the objects,
// create_components adds their components, and bind_fields fills in the values. The passes are
// separate so that a field can refer to an object or component further down the file. Both entry
// points parse first and then hand the document to build_scene, which loads materials and clips
// before any object is made. A failed check throws a LoadError that build_scene turns into the
// caller's error text and a null result, destroying the partly built scene on the way out.
struct LoadError {
    std::string message;
};

// Resolves the ids and names met while fields are assigned, against the scene being built. Lookups
// by id succeed for a whole file only after the first pass has created its objects. It holds a
// reference, so the scene must outlive it.
class SceneBindContext final : public BindContext {
public:
    explicit SceneBindContext(Scene& scene) : scene_(scene) {}
    GameObject* object_by_id(int id) override { return scene_.object_by_id(id); }
    Material* material(const std::string& name) override { return scene_.materials().find(name); }
    AudioClip* clip(const std::string& name) override { return scene_.clips().find(name); }

private:
    Scene& scene_;
};

std::string line_and_column(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Must work on entries that are themselves being refused, so each access is preceded by a type
// test. The entry at index 3 with no name but id 7 becomes "object #3 (id 7)"; the index counts
// from 0.
std::string object_label(const json& object, std::size_t index) {
    std::string label = "object ";
    if (object.is_object() && object.contains("name") && object["name"].is_string()) {
        label += "'" + object["name"].get<std::string>() + "'";
    } else {
        label += "#" + std::to_string(index);
    }
    if (object.is_object() && object.contains("id") && object["id"].is_number_integer()) {
        label += " (id " + std::to_string(object["id"].get<long long>()) + ")";
    }
    return label;
}

// Writes out element by element, so a false result can leave it partly changed; callers give up on
// the object in that case.
bool read_vec3(const json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3)
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!value[i].is_number())
            return false;
        out[static_cast<int>(i)] = value[i].get<float>();
        // Tested after the conversion to float, because a number such as 1e39 is finite as a
        // double but beyond the range of a float.
        if (!std::isfinite(out[static_cast<int>(i)]))
            return false;
    }
    return true;
}

// Where in the file an object stands, for messages: made only when there is something to say.
class Place {
public:
    // Keeps references to the name and the entry, so both must outlive it. The passes below create
    // one for a single call, while the document is still held.
    Place(const std::string& file_name, const json& entry, std::size_t index)
        : file_name_(file_name), entry_(entry), index_(index) {}
    std::string operator()() const { return file_name_ + ": " + object_label(entry_, index_); }

private:
    const std::string& file_name_;
    const json& entry_;
    std::size_t index_;
};

// The keys accepted on an object entry. A key that create_object starts to read must be added here
// too, or files using it are refused.
const std::set<std::string> object_keys{"id",     "name",     "tag",      "layer", "active",
                                        "parent", "position", "rotation", "scale", "components"};

// Validates one entry and adds its object, without components. It must run in file order, since
// the duplicate id and parent checks look at the objects made so far.
void create_object(Scene& scene, const json& entry, const Place& where) {
    if (!entry.is_object())
        throw LoadError{where() + ": expected an object"};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (!object_keys.contains(it.key()))
            throw LoadError{where() + ", field '" + it.key() + "': unknown field"};
    }
    // The tests go from presence to type to range, because reading a missing key of a const json
    // object is undefined. The range is compared as long long: 4294967297 narrowed to int first
    // could pass as 1.
    if (!entry.contains("id") || !entry["id"].is_number_integer() || entry["id"].get<long long>() <= 0 ||
        entry["id"].get<long long>() > INT32_MAX) {
        throw LoadError{where() + ", field 'id': expected a positive int"};
    }
    const int id = entry["id"].get<int>();
    if (scene.object_by_id(id))
        throw LoadError{where() + ", field 'id': id " + std::to_string(id) + " is used twice"};
    if (!entry.contains("name") || !entry["name"].is_string())
        throw LoadError{where() + ", field 'name': expected a string"};

    GameObject* parent = nullptr;
    if (entry.contains("parent")) {
        if (!entry["parent"].is_number_integer())
            throw LoadError{where() + ", field 'parent': expected an object id"};
        // The object itself is not in the scene yet, so it cannot name itself as its parent, and
        // parent cycles cannot form.
        parent = scene.object_by_id(entry["parent"].get<int>());
        if (!parent) {
            throw LoadError{where() + ", field 'parent': unknown id " +
                            std::to_string(entry["parent"].get<long long>()) +
                            " (a parent must come earlier in the file)"};
        }
    }
    std::string tag = "Untagged";
    if (entry.contains("tag")) {
        // The value is printed with dump(), which also works when the tag is a number or a list
        // instead of a string.
        if (!entry["tag"].is_string() || !is_known_tag(entry["tag"].get<std::string>())) {
            throw LoadError{where() + ", field 'tag': unknown tag " + entry["tag"].dump()};
        }
        tag = entry["tag"].get<std::string>();
    }
    int layer = layers::default_layer;
    if (entry.contains("layer")) {
        // A value that is not a string becomes nullopt, so a wrong type and an unknown name share
        // the error below.
        const auto named =
            entry["layer"].is_string() ? layer_from_name(entry["layer"].get<std::string>()) : std::nullopt;
        if (!named)
            throw LoadError{where() + ", field 'layer': unknown layer " + entry["layer"].dump()};
        layer = *named;
    }
    bool active = true;
    if (entry.contains("active")) {
        if (!entry["active"].is_boolean())
            throw LoadError{where() + ", field 'active': expected bool"};
        active = entry["active"].get<bool>();
    }
    glm::vec3 position(0.0f);
    glm::vec3 euler(0.0f);
    glm::vec3 scale(1.0f);
    if (entry.contains("position") && !read_vec3(entry["position"], position)) {
        throw LoadError{where() + ", field 'position': expected [x, y, z]"};
    }
    if (entry.contains("rotation") && !read_vec3(entry["rotation"], euler)) {
        throw LoadError{where() + ", field 'rotation': expected [x, y, z] degrees"};
    }
    if (entry.contains("scale") && !read_vec3(entry["scale"], scale)) {
        throw LoadError{where() + ", field 'scale': expected [x, y, z]"};
    }
    GameObject& object = scene.create_object(entry["name"].get<std::string>(), id, parent);
    object.set_initial_state(tag, layer, active, position, quat_from_euler_degrees(euler), scale);
    // Checked here so that the two later passes can index the value as a list without testing it
    // again.
    if (entry.contains("components") && !entry["components"].is_array()) {
        throw LoadError{where() + ", field 'components': expected a list"};
    }
}

// Adds one component per list entry, in list order. bind_fields later pairs entries and components
// by index, so an entry must never be skipped or reordered here.
void create_components(GameObject& object, const json& entry, const Place& where) {
    if (!entry.contains("components"))
        return;
    const auto& list = entry["components"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& component = list[i];
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
            throw LoadError{where() + ", component " + std::to_string(i) + ": needs a \"type\""};
        }
        const auto type_name = component["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(type_name);
        if (!type)
            throw LoadError{where() + ", component " + std::to_string(i) + ": unknown type '" + type_name +
                            "'"};
        // Without an "enabled" key the component keeps the state it was created with.
        Component& added = object.add_component(*type);
        if (component.contains("enabled")) {
            if (!component["enabled"].is_boolean())
                throw LoadError{where() + ", component " + type_name + ", field 'enabled': expected bool"};
            added.set_enabled(component["enabled"].get<bool>());
        }
    }
}

// Assigns the values of one object's components. It needs create_components to have run for the
// whole file, so that references to later objects find their components in place.
void bind_fields(GameObject& object, const json& entry, const Place& where, BindContext& context) {
    if (!entry.contains("components"))
        return;
    const auto& list = entry["components"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& component_json = list[i];
        Component& component = *object.components()[i];
        const TypeInfo& type = component.type();
        const auto at = [&] {
            return where() + ", component " + type.name;
        };
        // Values sit in one of two places: beside "type" for an ordinary component, or inside
        // "fields" for a behaviour.
        const json* fields = &component_json;
        if (type.behaviour) {
            for (auto it = component_json.begin(); it != component_json.end(); ++it) {
                if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields") {
                    throw LoadError{at() + ", field '" + it.key() +
                                    "': unknown field (a behaviour's values go under \"fields\")"};
                }
            }
            // Static because the pointer to it is still used after this block ends. A behaviour
            // without "fields" thus runs the loop below zero times and still reaches the check for
            // unset references.
            static const json no_fields = json::object();
            fields = component_json.contains("fields") ? &component_json["fields"] : &no_fields;
            if (!fields->is_object())
                throw LoadError{at() + ", field 'fields': expected an object"};
        }
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            // These two were handled by create_components. Inside a behaviour's "fields" they are
            // ordinary names and are looked up like the rest.
            if (!type.behaviour && (it.key() == "type" || it.key() == "enabled"))
                continue;
            const FieldInfo* field = type.field(it.key());
            if (!field)
                throw LoadError{at() + ", field '" + it.key() + "': unknown field"};
            // An empty string from assign means success; other text is the reason, to which the
            // place is added.
            if (auto error = field->assign(component, it.value(), context); !error.empty()) {
                throw LoadError{at() + ", field '" + it.key() + "': " + error};
            }
        }
        // Runs after the assignments, so a reference given in the file counts as set. Only
        // behaviours are held to this; an ordinary component may keep a reference unset.
        if (type.behaviour) {
            for (const auto& field : type.fields) {
                if (field.reference && !field.optional && field.unset(component)) {
                    throw LoadError{at() + ", field '" + field.name + "': reference left unset"};
                }
            }
        }
    }
}

// Materials and clips come from the content folder's files, parsed once a run while they stay the same.
template <class Library>
std::string load_library(Library& library, Engine& engine, const std::filesystem::path& file) {
    std::string error;
    std::string text = read_text_file(file, error);
    if (!error.empty())
        return error;
    const std::string name = file.filename().string();
    try {
        // The text is given up here, so a parse failure is reported in the parser's own words,
        // while load_scene_file keeps its text to work out a line and column.
        return library.load_document(engine.parsed_files().parse(file, std::move(text)), name);
    } catch (const json::exception& malformed) {
        return name + ": malformed JSON: " + malformed.what();
    }
}

std::unique_ptr<Scene> build_scene(Engine& engine, const json& root, const std::string& file_name,
                                   std::string& error) {
    try {
        if (!root.is_object())
            throw LoadError{file_name + ": expected an object with \"scene\" and \"objects\""};
        for (auto it = root.begin(); it != root.end(); ++it) {
            // "about" is accepted but not read, which leaves room for a note in the file.
            if (it.key() != "scene" && it.key() != "objects" && it.key() != "about") {
                throw LoadError{file_name + ", field '" + it.key() + "': unknown field"};
            }
        }
        if (!root.contains("scene") || !root["scene"].is_string())
            throw LoadError{file_name + ", field 'scene': expected the scene's name"};
        if (!root.contains("objects") || !root["objects"].is_array())
            throw LoadError{file_name + ", field 'objects': expected a list"};

        // Owned locally until the return, so a throw from a step below destroys the scene with all
        // it holds.
        auto scene = std::make_unique<Scene>(engine, root["scene"].get<std::string>());
        const auto content = engine.content_dir();
        // The libraries are filled before the binding pass, which looks materials and clips up by
        // name.
        if (auto problem = load_library(scene->materials(), engine, content / "materials.json");
            !problem.empty())
            throw LoadError{problem};
        if (auto problem = load_library(scene->clips(), engine, content / "sounds.json"); !problem.empty())
            throw LoadError{problem};

        const auto& objects = root["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            create_object(*scene, objects[i], Place(file_name, objects[i], i));
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // The id can be read without checks because create_object has already accepted it for
            // this entry.
            create_components(*scene->object_by_id(objects[i]["id"].get<int>()), objects[i],
                              Place(file_name, objects[i], i));
        }
        SceneBindContext context(*scene);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            bind_fields(*scene->object_by_id(objects[i]["id"].get<int>()), objects[i],
                        Place(file_name, objects[i], i), context);
        }
        return scene;
    } catch (const LoadError& load_error) {
        error = load_error.message;
    } catch (const json::exception& json_error) {
        // Catches a json exception from a step above, such as a value read as the wrong type, so
        // that it refuses the scene instead of reaching the caller.
        error = file_name + ": " + json_error.what();
    }
    return nullptr;
}

// A parse error's message, with the line and column of the text it names.
std::string malformed(std::string_view text, const std::string& file_name, const json::exception& what) {
    // The parser's byte count starts at 1, so byte 5 is offset 4. Zero is kept as it is, since
    // subtracting from an unsigned 0 would wrap to a huge offset.
    if (const auto* parse_error = dynamic_cast<const json::parse_error*>(&what)) {
        return file_name + ": malformed JSON at " +
               line_and_column(text, parse_error->byte > 0 ? parse_error->byte - 1 : 0) + ": " +
               parse_error->what();
    }
    return file_name + ": malformed JSON: " + what.what();  // a number too large for a double
}

}  // namespace

// The file name is used only in messages. A successful build does not clear error, so success is
// told by the returned pointer.
std::unique_ptr<Scene> load_scene_text(Engine& engine, std::string_view text, const std::string& file_name,
                                       std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& what) {
        error = malformed(text, file_name, what);
        return nullptr;
    }
    return build_scene(engine, root, file_name, error);
}

std::unique_ptr<Scene> load_scene_file(Engine& engine, const std::filesystem::path& file,
                                       std::string& error) {
    std::string text = read_text_file(file, error);
    if (!error.empty())
        return nullptr;
    const std::string file_name = file.filename().string();
    const json* root = nullptr;
    try {
        // The document stays in the engine's store and is used through a pointer. build_scene
        // parses the material and sound files through the same store meanwhile, so adding entries
        // there must not move or drop this one.
        root = &engine.parsed_files().parse(file, text);
    } catch (const json::exception& what) {
        error = malformed(text, file_name, what);
        return nullptr;
    }
    return build_scene(engine, *root, file_name, error);
}

}  // namespace velmora
