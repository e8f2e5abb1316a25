// The engine's input between the front end and the game: look movement summed over a frame, the
// held walking direction, the window's focus, the device in use and the game's frame-by-frame ask
// for the mouse.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/input.h"

namespace velmora {
namespace {

TEST(Input, LookSumsOverOneFrameTheDirectionHoldsAndFocusLossLastsAFrame) {
    Input input;
    input.queue_look({3.0f, -1.0f});
    input.queue_look({2.0f, 4.0f});
    input.queue_look({NAN, 1.0f});
    input.queue_move({0.0f, 2.0f});
    input.queue_focus(false);
    input.queue_focus(true);
    input.begin_frame();
    EXPECT_EQ(input.look_delta(), glm::vec2(5.0f, 3.0f));
    EXPECT_EQ(input.move_direction(), glm::vec2(0.0f, 1.0f)) << "each component within -1..1";
    EXPECT_TRUE(input.focus_lost()) << "lost and won back between two frames still counts";

    input.begin_frame();
    EXPECT_EQ(input.look_delta(), glm::vec2(0.0f));
    EXPECT_EQ(input.move_direction(), glm::vec2(0.0f, 1.0f)) << "held until the next direction";
    EXPECT_FALSE(input.focus_lost());
}

TEST(Input, TheDeviceInUseIsTheOneThatActedLastAndALetGoCountsForNone) {
    Input input;
    EXPECT_EQ(input.device(), InputDevice::touch);
    input.queue_key(Key::w, true);
    EXPECT_EQ(input.device(), InputDevice::keyboard_mouse);
    input.queue_pointer({PointerPhase::down, 3, {10.0f, 10.0f}});
    EXPECT_EQ(input.device(), InputDevice::touch);
    input.queue_key(Key::w, false);
    input.queue_move({0.0f, 0.0f});
    EXPECT_EQ(input.device(), InputDevice::touch) << "letting go of a key is not playing with the keys";
    input.queue_look({0.0f, 5.0f}, InputDevice::gamepad);
    EXPECT_EQ(input.device(), InputDevice::gamepad);
    input.queue_pointer({PointerPhase::down, 0, {10.0f, 10.0f}, true});
    EXPECT_EQ(input.device(), InputDevice::keyboard_mouse) << "a free mouse's click";
}

TEST(Input, TheMouseIsAskedForFrameByFrameAndAConsumedKeyIsNotDown) {
    Input input;
    input.request_pointer_lock();
    EXPECT_TRUE(input.pointer_lock_requested());
    input.queue_key(Key::enter, true);
    input.begin_frame();
    EXPECT_FALSE(input.pointer_lock_requested()) << "a frame that does not ask again lets go";
    EXPECT_TRUE(input.key_down(Key::enter));
    input.consume_key(Key::enter);
    EXPECT_FALSE(input.key_down(Key::enter));
    EXPECT_TRUE(input.key_held(Key::enter));
}

}  // namespace
}  // namespace velmora
