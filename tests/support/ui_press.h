// Taps a UI element as a finger would.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace velmora::testing {

// Taps a UI element as a finger would: down and up at the centre of its rectangle on the screen,
// handled at the next frame. Fails the test when no active element has that name.
inline bool tap(Engine& engine, const std::string& name, int pointer_id = 9) {
    GameObject* object = engine.scene() ? engine.scene()->find(name) : nullptr;
    const RectTransform* rect = object ? object->get_component<RectTransform>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no active UI element named " << name;
        return false;
    }
    const glm::vec2 centre = rect->screen_rect().center();
    engine.input().queue_pointer({PointerPhase::down, pointer_id, centre});
    engine.input().queue_pointer({PointerPhase::up, pointer_id, centre});
    engine.step(1.0 / 60.0);
    return true;
}

}  // namespace velmora::testing
