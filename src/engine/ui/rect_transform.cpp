// Placement of a UI element inside its parent, in reference pixels (1280x720 scaled to the screen).

#include "engine/ui/rect_transform.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace velmora {
namespace {

// Computes where a UI element lies, first in reference pixels and then on the screen. layout_rect
// climbs through the parents to the canvas and applies anchors, size and pivot on the way back
// down. screen_rect then applies the scales of the object and its ancestors, and last the canvas
// factor. Nothing is cached, so each call follows the current values.
const Canvas* canvas_of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (const auto* canvas = at->get_component<Canvas>())
            return canvas;
    }
    return nullptr;
}

// Uses the nearest ancestor with a RectTransform and skips those without one. On reaching a
// canvas, or the top, it falls back to the full reference area with its origin at zero.
ScreenRect parent_layout(const GameObject& object) {
    for (const GameObject* at = object.parent(); at; at = at->parent()) {
        if (at->get_component<Canvas>())
            break;
        if (const auto* rect = at->get_component<RectTransform>())
            return rect->layout_rect();
    }
    const Canvas* canvas = canvas_of(object);
    const glm::vec2 size =
        canvas ? canvas->reference_size() : glm::vec2(Canvas::reference_width, Canvas::reference_height);
    return {glm::vec2(0.0f), size};
}

}  // namespace

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
    type.field("anchor_min", &RectTransform::anchor_min)
        .field("anchor_max", &RectTransform::anchor_max)
        .field("pivot", &RectTransform::pivot)
        .field("position", &RectTransform::anchored_position)
        .field("size", &RectTransform::size)
        .custom_field("shown_for", &RectTransform::read_shown_for, kind_of<std::string>);
}

std::string RectTransform::read_shown_for(const nlohmann::json& value, BindContext&) {
    // A value that is not a string simply compares unequal and ends in the error, leaving the
    // field unchanged.
    if (value == "touch") {
        shown_for = ShownFor::touch;
    } else if (value == "diagnostics") {
        shown_for = ShownFor::diagnostics;
    } else {
        return "is neither \"touch\" nor \"diagnostics\"";
    }
    return "";
}

ScreenRect RectTransform::layout_rect() const {
    // An object carrying a canvas fills the area it is given; its own anchors, size and pivot are
    // ignored.
    if (game_object().get_component<Canvas>())
        return parent_layout(game_object());
    const ScreenRect parent = parent_layout(game_object());
    const glm::vec2 a_min = parent.min + parent.size() * anchor_min;
    const glm::vec2 a_max = parent.min + parent.size() * anchor_max;
    // The size is added to the span between the anchors. In a 1280x720 parent, anchors and pivot
    // of 0.5 with size 200x50 and no offset give (540, 335) to (740, 385); anchors 0 and 1 with a
    // width of -20 give 1260.
    const glm::vec2 rect_size = (a_max - a_min) + size;
    const glm::vec2 pivot_point = a_min + (a_max - a_min) * pivot + anchored_position;
    return {pivot_point - rect_size * pivot, pivot_point + rect_size * (glm::vec2(1.0f) - pivot)};
}

ScreenRect RectTransform::screen_rect() const {
    ScreenRect rect = layout_rect();
    // Each object's scale shrinks or grows what lies under it about that object's pivot.
    for (const GameObject* at = &game_object(); at; at = at->parent()) {
        if (at->get_component<Canvas>())
            break;
        const auto* owner_rect = at->get_component<RectTransform>();
        if (!owner_rect)
            continue;
        const glm::vec2 scale(at->local_scale());
        if (scale == glm::vec2(1.0f))
            continue;
        // Pivots come from the unscaled layout, so scales must be applied from the object
        // outwards. A scale of 0.5 about x = 640 turns 540 to 740 into 590 to 690.
        const ScreenRect owner_layout = owner_rect->layout_rect();
        const glm::vec2 pivot_point = owner_layout.min + owner_layout.size() * owner_rect->pivot;
        rect.min = pivot_point + (rect.min - pivot_point) * scale;
        rect.max = pivot_point + (rect.max - pivot_point) * scale;
    }
    const Canvas* canvas = canvas_of(game_object());
    const float factor = canvas ? canvas->scale_factor() : 1.0f;
    // A negative scale swaps the corners, so they are sorted again.
    ScreenRect screen{glm::min(rect.min, rect.max) * factor, glm::max(rect.min, rect.max) * factor};
    return screen;
}

void Canvas::describe(TypeBuilder<Canvas>& type) {
    type.field("sort_order", &Canvas::sort_order);
}

// The smaller ratio wins, so the whole reference area fits: with a 1280x720 reference, a 1920x1080
// screen gives 1.5 and a 1280x960 one gives 1. The lower bound keeps reference_size from dividing
// by zero when the screen has no size.
float Canvas::scale_factor() const {
    const glm::vec2 screen = scene().engine().input().screen_size();
    return std::max(1e-3f, std::min(screen.x / reference_width, screen.y / reference_height));
}

// Space left over by the fit becomes layout room: a 1280x960 screen is laid out as 1280x960, not
// 1280x720.
glm::vec2 Canvas::reference_size() const {
    return scene().engine().input().screen_size() / scale_factor();
}

VELMORA_COMPONENT(RectTransform);
VELMORA_COMPONENT(Canvas);

}  // namespace velmora
