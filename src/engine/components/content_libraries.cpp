// The content's material and clip libraries, read from materials.json and sounds.json.

#include <fstream>
#include <sstream>

#include "engine/components/audio_clip.h"
#include "engine/components/material.h"
#include "engine/core/text_file.h"

namespace velmora {
namespace {

// Fills the material and clip libraries from JSON objects keyed by asset name. In both,
// load_file() reads the text, load_text() parses it, and load_document() checks each entry and
// writes it into the object that add() finds or makes. An empty string means success; the first
// fault ends the load with a message, and what was stored before it stays.
std::string parse(const std::string& text, const std::string& file_name, nlohmann::json& out) {
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // a syntax fault, or a number out of range
        return file_name + ": malformed JSON: " + error.what();
    }
    if (!out.is_object())
        return file_name + ": expected an object of names";
    return {};
}

// Needs exactly count numbers. Elements are written as they are checked, so a false return can
// leave the first ones changed: [0.5, "x", 1, 1] sets out[0] and then fails.
bool read_numbers(const nlohmann::json& value, float* out, int count) {
    if (!value.is_array() || static_cast<int>(value.size()) != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return false;
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

}  // namespace

std::string MaterialLibrary::load_file(const std::filesystem::path& file) {
    std::string error;
    const std::string text = read_text_file(file, error);
    if (!error.empty())
        return error;
    return load_text(text, file.filename().string());
}

std::string MaterialLibrary::load_text(const std::string& text, const std::string& file_name) {
    nlohmann::json root;
    if (auto error = parse(text, file_name, root); !error.empty())
        return error;
    return load_document(root, file_name);
}

std::string MaterialLibrary::load_document(const nlohmann::json& root, const std::string& file_name) {
    // Repeats the check in parse(), because a caller may hand in a document that did not come
    // through load_text().
    if (!root.is_object())
        return file_name + ": expected an object of names";
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string where = file_name + ": material '" + it.key() + "'";
        if (!it.value().is_object())
            return where + ": expected an object";
        // A name that is already known gives the same object, so a later document changes only the
        // fields it lists and pointers held elsewhere see the new values.
        Material& material = add(it.key());
        for (auto field = it.value().begin(); field != it.value().end(); ++field) {
            const auto& key = field.key();
            const auto& value = field.value();
            bool ok = true;
            // All four channels are required: [1, 0, 0] is refused, as no alpha is assumed.
            if (key == "color") {
                ok = read_numbers(value, &material.color[0], 4);
            } else if (key == "emission") {
                ok = read_numbers(value, &material.emission[0], 3);
            } else if (key == "transparent") {
                ok = value.is_boolean();
                if (ok)
                    material.transparent = value.get<bool>();
            } else if (key == "tile") {
                // The && order matters: the sizes are compared only after both numbers have been
                // read. [2, 0] is refused although both are numbers, since a repeat must cover
                // more than 0 metres.
                ok = read_numbers(value, &material.tile[0], 2) && material.tile.x > 0.0f &&
                     material.tile.y > 0.0f;
            } else if (key == "texture") {
                ok = value.is_string();
                if (ok)
                    material.texture = value.get<std::string>();
            } else if (key == "about" || key == "use") {
                // Notes for people reading the file: they must be strings, but nothing is stored.
                ok = value.is_string();
            } else {
                // A misspelt key stops the load instead of leaving a default in place unnoticed.
                return where + ": unknown field '" + key + "'";
            }
            if (!ok)
                return where + ": field '" + key + "' has the wrong type";
        }
    }
    return {};
}

Material* MaterialLibrary::find(const std::string& name) const {
    auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : found->second.get();
}

Material& MaterialLibrary::add(const std::string& name) {
    // operator[] makes an empty slot for a new name, which the test below fills. The material
    // lives on the heap behind the map's unique_ptr, so its address holds while other names are
    // added.
    auto& slot = materials_[name];
    if (!slot) {
        slot = std::make_unique<Material>();
        slot->name = name;
    }
    return *slot;
}

std::string ClipLibrary::load_file(const std::filesystem::path& file) {
    std::string error;
    const std::string text = read_text_file(file, error);
    if (!error.empty())
        return error;
    return load_text(text, file.filename().string());
}

std::string ClipLibrary::load_text(const std::string& text, const std::string& file_name) {
    nlohmann::json root;
    if (auto error = parse(text, file_name, root); !error.empty())
        return error;
    return load_document(root, file_name);
}

std::string ClipLibrary::load_document(const nlohmann::json& root, const std::string& file_name) {
    if (!root.is_object())
        return file_name + ": expected an object of names";
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string where = file_name + ": clip '" + it.key() + "'";
        if (!it.value().is_object())
            return where + ": expected an object";
        // The clip exists before its fields are checked, so find() returns it even when its entry
        // is then refused.
        AudioClip& clip = add(it.key());
        const auto& entry = it.value();
        if (entry.contains("length")) {
            const auto& length = entry["length"];
            // The type test comes first because get<double>() throws on a string. Writing !(x > 0)
            // rather than x <= 0 also refuses a NaN, which fails every comparison.
            if (!length.is_number() || !(length.get<double>() > 0) ||
                length.get<double>() > longest_clip_seconds)
                return where + ": 'length' must be a number of seconds above 0 and at most " +
                       std::to_string(static_cast<int>(longest_clip_seconds)) + ", not " + length.dump();
            clip.length = length.get<double>();
        }
        if (entry.contains("loop")) {
            if (!entry["loop"].is_boolean())
                return where + ": 'loop' must be a bool";
            clip.loop_hint = entry["loop"].get<bool>();
        }
        // Keeps the whole entry, so keys not checked here travel with the clip; unlike a material,
        // a clip may have unknown ones.
        clip.recipe = entry;
    }
    return {};
}

AudioClip* ClipLibrary::find(const std::string& name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second.get();
}

// The length applies only to a new clip; for a known name it is ignored and the clip keeps its
// own.
AudioClip& ClipLibrary::add(const std::string& name, double length) {
    auto& slot = clips_[name];
    if (!slot) {
        slot = std::make_unique<AudioClip>();
        slot->name = name;
        slot->length = length;
    }
    return *slot;
}

}  // namespace velmora
