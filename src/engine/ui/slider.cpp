// A horizontal slider.

#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

// Turns the pointer's horizontal place over the element's screen rectangle into a value between
// two bounds. Press and drag share one path into set_value, which clamps, drops a value that
// changes nothing, and only then stores it and calls the bound methods.
void Slider::describe(TypeBuilder<Slider>& type) {
    type.field("min", &Slider::min_)
        .field("max", &Slider::max_)
        .field("value", &Slider::value_)
        .field("interactable", &Slider::interactable_)
        .custom_field("on_change", &Slider::read_on_change, ui_bindings_kind);
}

std::string Slider::read_on_change(const nlohmann::json& value, BindContext& context) {
    return read_ui_bindings(value, context, on_change_, ArgKind::real);
}

void Slider::set_value(float value) {
    if (!std::isfinite(value))
        return;
    // std::clamp needs its lower bound first, so the bounds are ordered here; this lets min_ be
    // the larger one, for a slider that runs backwards.
    const float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (clamped == value_)
        return;
    value_ = clamped;
    call_ui_bindings(on_change_, value_);
}

void Slider::set_from_pointer(const PointerEventData& event) {
    if (!interactable_)
        return;
    const auto* rect = game_object().get_component<RectTransform>();
    if (!rect)
        return;
    const ScreenRect area = rect->screen_rect();
    const float width = area.size().x;
    if (width <= 0.0f)
        return;
    const float t = std::clamp((event.position.x - area.min.x) / width, 0.0f, 1.0f);
    // With min_ 10, max_ 0 and an area from x 100 to 300, a pointer at 150 gives t 0.25 and the
    // value 7.5.
    set_value(min_ + (max_ - min_) * t);
}

void Slider::on_pointer_down(const PointerEventData& event) {
    set_from_pointer(event);
}
void Slider::on_drag(const PointerEventData& event) {
    set_from_pointer(event);
}

VELMORA_COMPONENT(Slider);

}  // namespace velmora
