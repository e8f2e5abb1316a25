// A one-line text field.

#include "engine/ui/input_field.h"

#include <cctype>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Edits one line of text and hands it to the bindings on submit. Typed and assigned text both pass
// through type_text, which applies the content and length rules, while the selection flag decides
// whether an edit replaces the text or extends it.
void InputField::describe(TypeBuilder<InputField>& type) {
    type.field("text", &InputField::text_)
        .field("content", &InputField::content_)
        .field("character_limit", &InputField::character_limit_)
        .custom_field("on_submit", &InputField::read_on_submit, ui_bindings_kind);
}

std::string InputField::read_on_submit(const nlohmann::json& value, BindContext& context) {
    return read_ui_bindings(value, context, on_submit_, ArgKind::text);
}

void InputField::set_text(const std::string& text) {
    all_selected_ = false;
    text_.clear();
    // Text set by code is filtered like typing: "12a3" in an integer field is stored as "123".
    type_text(text);
}

void InputField::focus() {
    focused_ = true;
    all_selected_ = !text_.empty();
}

void InputField::on_pointer_down(const PointerEventData&) {
    if (focused_)
        all_selected_ = false;
    else
        focus();
}

void InputField::type_text(const std::string& typed) {
    // What is selected goes only once something typed is taken in its place: a letter refused by
    // a number field leaves the selection as it was.
    std::string edited = all_selected_ ? std::string() : text_;
    bool took = false;
    for (char c : typed) {
        // A limit of 0 or less means no limit. The size is counted in bytes.
        if (character_limit_ > 0 && static_cast<int>(edited.size()) >= character_limit_)
            break;
        if (integer_only()) {
            const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
            // With "12" selected, typing "-5" gives "-5"; with nothing selected the minus is
            // skipped and the result is "125".
            const bool leading_minus = c == '-' && edited.empty();
            if (!digit && !leading_minus)
                continue;
        }
        edited.push_back(c);
        took = true;
    }
    if (took) {
        text_ = std::move(edited);
        all_selected_ = false;
    }
}

void InputField::erase_last() {
    if (all_selected_) {
        text_.clear();
        all_selected_ = false;
    } else if (!text_.empty()) {
        text_.pop_back();
    }
}

void InputField::submit() {
    // Focus is dropped before the bindings run, so a binding that focuses the field again keeps it
    // focused.
    focused_ = false;
    all_selected_ = false;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("input_submitted", &game_object(), {{"text", text_}});
    call_ui_bindings(on_submit_, text_);
}

VELMORA_COMPONENT(InputField);

}  // namespace velmora
