// Placement of a UI element inside its parent, in reference pixels (1280x720 scaled to the screen).
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
};

// Who a UI element and everything under it is drawn for. Either way it works the same: only the
// drawing leaves it out.
enum class ShownFor {
    everyone,
    touch,        // the on-screen controls: drawn while touch is in use
    diagnostics,  // the frame rate and the like: drawn when the player asks for them
};

// Placement of a UI element inside its parent, in reference pixels (1280x720 scaled to the screen).
class RectTransform : public Component {
public:
    static void describe(TypeBuilder<RectTransform>& type);

    glm::vec2 anchor_min{0.5f};
    glm::vec2 anchor_max{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchored_position{0.0f};
    glm::vec2 size{100.0f};
    // Scene field "shown_for": "touch" or "diagnostics"; everyone when not given.
    ShownFor shown_for = ShownFor::everyone;

    // The element's rectangle on the screen, in pixels, with the objects' scales applied about their pivots.
    ScreenRect screen_rect() const;
    // The rectangle before any scale, in reference pixels of the canvas.
    ScreenRect layout_rect() const;

private:
    std::string read_shown_for(const nlohmann::json& value, BindContext& context);
};

// The root of a UI tree. Canvases draw and take pointers in ascending sort order.
class Canvas : public Component {
public:
    static void describe(TypeBuilder<Canvas>& type);
    int sort_order = 0;
    static constexpr float reference_width = 1280.0f;
    static constexpr float reference_height = 720.0f;
    // Screen pixels per reference pixel.
    float scale_factor() const;
    glm::vec2 reference_size() const;
};

}  // namespace velmora
