// A horizontal slider.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_binding.h"

namespace velmora {

// A horizontal slider; pressing or dragging sets the value from the pointer's place along it.
class Slider : public Component, public PointerHandler {
public:
    static void describe(TypeBuilder<Slider>& type);

    float value() const { return value_; }
    void set_value(float value);
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    void on_pointer_down(const PointerEventData& event) override;
    void on_drag(const PointerEventData& event) override;

private:
    std::string read_on_change(const nlohmann::json& value, BindContext& context);
    void set_from_pointer(const PointerEventData& event);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    // Blocks pointer input only; set_value() still changes the value and calls the bindings when
    // this is false.
    bool interactable_ = true;
    std::vector<UiBinding> on_change_;
};

}  // namespace velmora
