// What a field binding needs from the scene being loaded.

#include "engine/core/type_registry.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/game_object.h"

namespace velmora {

// Keeps the table of component types and converts scene JSON into their members. Types are added
// once, normally by static initialisers, and are then found by name or by C++ type. The field
// bindings built in the header call the assign functions below, which return "" on success or a
// message saying what is wrong with the value. References are resolved through the BindContext.
const FieldInfo* TypeInfo::field(std::string_view field_name) const {
    for (const auto& candidate : fields) {
        if (candidate.name == field_name)
            return &candidate;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view method_name) const {
    for (const auto& candidate : methods) {
        if (candidate.name == method_name)
            return &candidate;
    }
    return nullptr;
}

// Built on the first call, so registrations made by static initialisers in other files find it
// ready whatever order they run in.
TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    const auto found = by_type_.find(type);
    return found == by_type_.end() ? nullptr : found->second;
}

// A duplicate name throws before anything is stored. The result is mutable because register_type()
// adds the type first and fills in its fields and methods through this reference.
TypeInfo& TypeRegistry::add(TypeInfo info) {
    if (find(info.name) != nullptr)
        throw std::logic_error("component type registered twice: " + info.name);
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    const TypeInfo& added = *types_.back();
    // The name's characters live in the TypeInfo, which never moves.
    by_name_.emplace(added.name, &added);
    // emplace does not replace, so a C++ type registered again under another name is still found
    // here under its first one.
    by_type_.emplace(added.cpp_type, &added);
    return *types_.back();
}

// Types come in registration order, and the pointers stay valid as long as the registry.
std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> result;
    for (const auto& type : types_)
        result.push_back(type.get());
    return result;
}

// For callers that cannot go on without the type: it throws where find() would return nullptr.
const TypeInfo& type_info_of(std::type_index type) {
    if (const auto* info = TypeRegistry::instance().find(type))
        return *info;
    throw std::logic_error(std::string("component type not registered: ") + type.name());
}

std::string kind_text(const FieldKind& kind) {
    // The rebuilt kind has `list` false, so the recursion stops after one level: a list of vec3
    // reads "list of list of 3 numbers".
    if (kind.list)
        return "list of " + kind_text(FieldKind(kind.name, kind.component));
    if (kind.name == "int map")
        return "object of integers";
    if (kind.name == "object")
        return "object reference";
    if (kind.name == "component")
        return kind.component + " reference";
    // The digit is the fourth character: "vec3" gives "list of 3 numbers".
    if (kind.name.size() == 4 && kind.name.starts_with("vec"))
        return "list of " + kind.name.substr(3) + " numbers";
    return kind.name;
}

const char* arg_kind_name(ArgKind kind) {
    switch (kind) {
        case ArgKind::none:
            return "none";
        case ArgKind::integer:
            return "int";
        case ArgKind::real:
            return "float";
        case ArgKind::boolean:
            return "bool";
        case ArgKind::text:
            return "string";
    }
    return "none";
}

namespace field_detail {
namespace {
// Ends a message with the JSON type that was found, as in "expected int, got string".
std::string got(const nlohmann::json& value) {
    return std::string(", got ") + value.type_name();
}
}  // namespace

std::string assign_int(int& out, const nlohmann::json& value) {
    // A number written with a fraction is not an integer to the JSON library, so 3.0 is refused as
    // well as 3.5.
    if (!value.is_number_integer())
        return "expected int" + got(value);
    // Read wide so that the range check can see the excess: 3000000000 is reported instead of
    // being cut down to 32 bits.
    const auto wide = value.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX)
        return "int out of range";
    out = static_cast<int>(wide);
    return {};
}

std::string assign_float(float& out, const nlohmann::json& value) {
    // Whole numbers pass too, so a scene may write 2 for 2.0.
    if (!value.is_number())
        return "expected number" + got(value);
    out = value.get<float>();
    return {};
}

std::string assign_bool(bool& out, const nlohmann::json& value) {
    if (!value.is_boolean())
        return "expected bool" + got(value);
    out = value.get<bool>();
    return {};
}

std::string assign_string(std::string& out, const nlohmann::json& value) {
    if (!value.is_string())
        return "expected string" + got(value);
    out = value.get<std::string>();
    return {};
}

// `out` must point to `count` consecutive floats, such as the first component of a glm vector. The
// size is checked before any element is read.
std::string assign_vec(float* out, int count, const nlohmann::json& value) {
    const std::string expected = "expected a list of " + std::to_string(count) + " numbers";
    if (!value.is_array() || static_cast<int>(value.size()) != count)
        return expected;
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return expected;
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return {};
}

std::string assign_int_map(std::map<std::string, int>& out, const nlohmann::json& value) {
    if (!value.is_object())
        return "expected an object of integers" + got(value);
    // Filled aside, so a bad entry leaves the member untouched. {"a": 1, "b": "x"} fails with
    // "'b': expected int, got string".
    std::map<std::string, int> result;
    for (auto it = value.begin(); it != value.end(); ++it) {
        int number = 0;
        if (auto error = assign_int(number, it.value()); !error.empty())
            return "'" + it.key() + "': " + error;
        result[it.key()] = number;
    }
    out = std::move(result);
    return {};
}

std::string assign_object(GameObject*& out, const nlohmann::json& value, BindContext& context) {
    // An explicit null is accepted and clears the reference, which then counts as unset.
    if (value.is_null()) {
        out = nullptr;
        return {};
    }
    if (!value.is_number_integer())
        return "expected an object id" + got(value);
    const int id = value.get<int>();
    out = context.object_by_id(id);
    if (!out)
        return "unknown id " + std::to_string(id);
    return {};
}

// Unlike a clip, a material has no way to say "none": null is refused as not a string, and an
// empty name is looked up like any other.
std::string assign_material(Material*& out, const nlohmann::json& value, BindContext& context) {
    if (!value.is_string())
        return "expected a material name" + got(value);
    out = context.material(value.get<std::string>());
    if (!out)
        return "unknown material '" + value.get<std::string>() + "'";
    return {};
}

std::string assign_clip(AudioClip*& out, const nlohmann::json& value, BindContext& context) {
    if (!value.is_string())
        return "expected a clip name" + got(value);
    const auto name = value.get<std::string>();
    // An empty name means no clip and is not looked up, so it gives no error.
    if (name.empty()) {
        out = nullptr;
        return {};
    }
    out = context.clip(name);
    if (!out)
        return "unknown clip '" + name + "'";
    return {};
}

// This and the next two let the header's list template read arrays while it sees only the forward
// declaration of the JSON type.
bool is_array(const nlohmann::json& value) {
    return value.is_array();
}
std::size_t array_size(const nlohmann::json& value) {
    return value.size();
}
// The index is not checked and must be below array_size().
const nlohmann::json& array_at(const nlohmann::json& value, std::size_t index) {
    return value[index];
}

// For an id that exists but whose object lacks the component: "object 12 ('door') has no
// AudioSource".
std::string component_missing(const GameObject& object, const std::string& type_name) {
    return "object " + std::to_string(object.id()) + " ('" + object.name() + "') has no " + type_name;
}

// The reference points into the registry's own entry. An unregistered type throws, so a component
// field's kind can be asked for only after the type it names is registered.
const std::string& registered_name(std::type_index type) {
    return type_info_of(type).name;
}
}  // namespace field_detail

}  // namespace velmora
