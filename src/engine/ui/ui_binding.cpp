// A UI event bound on the scene to a method of a component by name.

#include "engine/ui/ui_binding.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace velmora {
namespace {

// Turns a scene's JSON list of bindings into component and method pointers, and calls them when
// the UI event happens. Names and argument types are checked once, while reading, so a call needs
// no lookup. Errors travel back as text, with an empty string for success. A binding carries
// either a fixed argument from the scene or a mark that the event's own value goes in.
std::string read_arg(const nlohmann::json& value, ArgKind kind, MethodArg& out) {
    switch (kind) {
        case ArgKind::none:
            return "this method takes no argument";
        case ArgKind::integer:
            // Stricter than the real case below: 3.0 is refused here, while a real argument takes
            // both 3 and 3.0.
            if (!value.is_number_integer())
                return "expected an int argument";
            out = value.get<int>();
            return {};
        case ArgKind::real:
            if (!value.is_number())
                return "expected a number argument";
            out = value.get<float>();
            return {};
        case ArgKind::boolean:
            if (!value.is_boolean())
                return "expected a bool argument";
            out = value.get<bool>();
            return {};
        case ArgKind::text:
            if (!value.is_string())
                return "expected a string argument";
            out = value.get<std::string>();
            return {};
    }
    return {};
}

}  // namespace

std::string read_ui_bindings(const nlohmann::json& value, BindContext& context, std::vector<UiBinding>& out,
                             ArgKind event_value) {
    if (!value.is_array())
        return "expected a list of bindings";
    // A value that is no list leaves the old bindings alone. Past this point they are gone, and an
    // error at entry 2 leaves entries 0 and 1 in the list.
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& entry = value[i];
        const std::string where = "binding " + std::to_string(i) + ": ";
        // The entry is const, and operator[] on a const json must not be given a missing key, so
        // the keys are checked before anything is read.
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("behaviour") ||
            !entry.contains("method")) {
            return where + "needs target, behaviour and method";
        }
        if (!entry["target"].is_number_integer() || !entry["behaviour"].is_string() ||
            !entry["method"].is_string()) {
            return where + "target is an id, behaviour and method are names";
        }
        GameObject* object = context.object_by_id(entry["target"].get<int>());
        if (!object)
            return where + "unknown id " + std::to_string(entry["target"].get<int>());
        const auto type_name = entry["behaviour"].get<std::string>();
        Component* target = nullptr;
        for (const auto& component : object->components()) {
            // The first component of that type wins; a second one of the same type on the object
            // can't be bound.
            if (component->type_name() == type_name) {
                target = component.get();
                break;
            }
        }
        if (!target)
            return where + "object " + std::to_string(object->id()) + " ('" + object->name() + "') has no " +
                   type_name;
        const auto method_name = entry["method"].get<std::string>();
        const MethodInfo* method = target->type().method(method_name);
        if (!method)
            return where + "unknown method " + type_name + "." + method_name;
        UiBinding binding{target, method, {}, false};
        if (entry.contains("arg")) {
            if (auto error = read_arg(entry["arg"], method->arg, binding.arg); !error.empty()) {
                return where + method_name + ": " + error;
            }
        } else if (method->arg != ArgKind::none) {
            // A slider reads its list with ArgKind::real, so a method taking a real may leave
            // "arg" out and gets the slider's value, while one taking an integer must have it
            // given.
            if (method->arg != event_value)
                return where + method_name + " needs an argument";
            binding.pass_event_value = true;
        }
        out.push_back(std::move(binding));
    }
    return {};
}

FieldKind ui_bindings_kind() {
    return FieldKind("bindings");
}

void call_ui_bindings(const std::vector<UiBinding>& bindings, const MethodArg& event_value) {
    // Copy first: a handler may load another scene or change the bindings.
    const auto copy = bindings;
    for (const auto& binding : copy) {
        binding.method->call(*binding.target, binding.pass_event_value ? event_value : binding.arg);
    }
}

}  // namespace velmora
