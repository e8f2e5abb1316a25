// A pressable control.

#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Registers the button's file fields and turns pointer events into calls of its bindings: a press
// sets the pressed flag if the button is interactable, a release clears it, and a click runs the
// bindings.
void Button::describe(TypeBuilder<Button>& type) {
    type.field("interactable", &Button::interactable_)
        .field("normal_color", &Button::normal_color_)
        .field("pressed_color", &Button::pressed_color_)
        .field("disabled_color", &Button::disabled_color_)
        .field("default_button", &Button::default_)
        .field("cancel_button", &Button::cancel_)
        .custom_field("on_click", &Button::read_on_click, ui_bindings_kind);
}

std::string Button::read_on_click(const nlohmann::json& value, BindContext& context) {
    return read_ui_bindings(value, context, on_click_, ArgKind::none);
}

void Button::set_interactable(bool interactable) {
    interactable_ = interactable;
    // Drops a press in progress at once, instead of leaving the flag set until the pointer is
    // released.
    if (!interactable)
        pressed_ = false;
}

void Button::click() {
    // Tested at the moment of the click, so a button disabled between press and release calls
    // nothing.
    if (!interactable_ || !is_active_and_enabled())
        return;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("button", &game_object());
    call_ui_bindings(on_click_, {});
}

void Button::on_pointer_down(const PointerEventData&) {
    pressed_ = interactable_;
}
void Button::on_pointer_up(const PointerEventData&) {
    pressed_ = false;
}
void Button::on_pointer_click(const PointerEventData&) {
    click();
}

VELMORA_COMPONENT(Button);

}  // namespace velmora
