/*
 * Edits one line of text and hands it to bindings on submit. Text set by code and text typed by
 * the user both pass through type_text(), so the length limit and the integer filter hold for
 * both.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

void InputField::describe(TypeBuilder<InputField>& type) {
    type.field("text", &InputField::text_)
        .field("content", &InputField::content_)
        .field("character_limit", &InputField::character_limit_)
        .custom_field("on_submit", &InputField::read_on_submit);
}

std::string InputField::read_on_submit(const nlohmann::json& value, BindContext& context) {
    return read_ui_bindings(value, context, on_submit_, ArgKind::text);
}

void InputField::set_text(const std::string& text) {
    text_.clear();
    type_text(text);
}

void InputField::type_text(const std::string& typed) {
    for (char c : typed) {
        // A limit of 0 means no limit. The count is in bytes: with a limit of 3, "12345" leaves
        // "123".
        if (character_limit_ > 0 && static_cast<int>(text_.size()) >= character_limit_)
            break;
        if (integer_only()) {
            const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
            // A minus counts only while the field is empty, so "-1-2" becomes "-12".
            const bool leading_minus = c == '-' && text_.empty();
            if (!digit && !leading_minus)
                continue;
        }
        text_.push_back(c);
    }
}

void InputField::erase_last() {
    if (!text_.empty())
        text_.pop_back();
}

void InputField::submit() {
    // Focus is dropped before the bindings run, so a binding that focuses the field again keeps it
    // focused.
    focused_ = false;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("input_submitted", &game_object(), {{"text", text_}});
    call_ui_bindings(on_submit_, text_);
}

VELMORA_COMPONENT(InputField);

}  // namespace velmora
