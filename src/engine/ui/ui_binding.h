// A UI event bound on the scene to a method of a component by name.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_registry.h"

namespace velmora {

// A UI event bound on the scene to a method of a component by name: {"target", "behaviour", "method", "arg"}.
struct UiBinding {
    Component* target = nullptr;
    const MethodInfo* method = nullptr;
    MethodArg arg;
    bool pass_event_value = false;  // the slider's value or the field's text goes in as the argument
};

// Reads a list of bindings; returns "" or what is wrong.
std::string read_ui_bindings(const nlohmann::json& value, BindContext& context, std::vector<UiBinding>& out,
                             ArgKind event_value);
// What a bindings field (on_click, on_change, on_submit) holds, for the dumped types.
FieldKind ui_bindings_kind();
void call_ui_bindings(const std::vector<UiBinding>& bindings, const MethodArg& event_value);

}  // namespace velmora
