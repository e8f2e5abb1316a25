// A pressable control.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_binding.h"

namespace velmora {

// A pressable control. A click (press and release over it) calls its bindings while interactable.
// A panel's main button (`default_button`) is also pressed by Enter, Space and the gamepad's A, and
// its way back (`cancel_button`) by Esc and the gamepad's B and Start, while a click could reach it.
class Button : public Component, public PointerHandler {
public:
    static void describe(TypeBuilder<Button>& type);

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);
    const glm::vec4& normal_color() const { return normal_color_; }
    const glm::vec4& disabled_color() const { return disabled_color_; }
    const glm::vec4& pressed_color() const { return pressed_color_; }
    bool pressed() const { return pressed_; }
    bool is_default() const { return default_; }
    bool is_cancel() const { return cancel_; }
    void set_default(bool on) { default_ = on; }
    void set_cancel(bool on) { cancel_ = on; }

    // Presses it as a click would (keyboard shortcuts of the front end and tests).
    void click();
    void on_pointer_down(const PointerEventData&) override;
    void on_pointer_up(const PointerEventData&) override;
    void on_pointer_click(const PointerEventData&) override;
    const std::vector<UiBinding>& bindings() const { return on_click_; }
    void add_binding(UiBinding binding) { on_click_.push_back(std::move(binding)); }

private:
    std::string read_on_click(const nlohmann::json& value, BindContext& context);

    bool interactable_ = true;
    bool pressed_ = false;
    bool default_ = false;
    bool cancel_ = false;
    glm::vec4 normal_color_{1.0f};
    glm::vec4 pressed_color_{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled_color_{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiBinding> on_click_;
};

}  // namespace velmora
