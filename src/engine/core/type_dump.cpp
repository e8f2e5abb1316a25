// Every registered component type as JSON, by name.

#include "engine/core/type_dump.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace velmora {
namespace {

// Turns the type registry into one JSON document, {"types": [...]}. dump_types() takes the
// registered types, sorts them by name and writes the fields and methods of each, with
// field_json() describing a single field. Nothing in the registry is changed.
nlohmann::json field_json(const FieldInfo& field) {
    // The kind is asked for here, not stored at registration: for a component reference it looks
    // up the other type's registered name, and that throws if the type is not registered.
    const FieldKind kind = field.kind();
    nlohmann::json out = {{"name", field.name}, {"kind", kind.name}};
    if (!kind.component.empty())
        out["component"] = kind.component;
    out["list"] = kind.list;
    out["reference"] = field.reference;
    out["optional"] = field.optional;
    return out;
}

}  // namespace

nlohmann::json dump_types(const TypeRegistry& registry) {
    auto types = registry.all();
    // Registration order depends on how static initialisers run across files, so sorting keeps the
    // output stable. all() returns its own vector, which leaves the registry's order alone.
    std::sort(types.begin(), types.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
    nlohmann::json list = nlohmann::json::array();
    for (const TypeInfo* type : types) {
        nlohmann::json fields = nlohmann::json::array();
        for (const auto& field : type->fields)
            fields.push_back(field_json(field));
        nlohmann::json methods = nlohmann::json::array();
        for (const auto& method : type->methods)
            methods.push_back({{"name", method.name}, {"arg", arg_kind_name(method.arg)}});
        list.push_back({{"name", type->name},
                        {"behaviour", type->behaviour},
                        {"fields", std::move(fields)},
                        {"methods", std::move(methods)}});
    }
    return {{"types", std::move(list)}};
}

}  // namespace velmora
