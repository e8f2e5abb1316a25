// The engine's input between the front end and the game: look movement summed over a frame, the
// held walking direction, the window's focus, the device in use and the game's frame-by-frame ask
// for the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/input.h"

namespace velmora {
namespace {

// Exercises Input the way a front end and a game share it: queue calls gather what happened,
// begin_frame turns them into the state of one frame, and the getters read that state. Look
// movement and focus loss last a single frame, while the walking direction stays until another is
// queued. The device in use and the request for the mouse can be read straight after the call that
// changed them. The last test feeds one Input's observed events to a second one and compares the
// two after each begin_frame.
TEST(Input, LookSumsOverOneFrameTheDirectionHoldsAndFocusLossLastsAFrame) {
    Input input;
    input.queue_look({3.0f, -1.0f});
    input.queue_look({2.0f, 4.0f});
    // A look with a NaN component is dropped whole. The sum stays at 3+2=5 and -1+4=3; had the
    // finite 1 been added, y would be 4.
    input.queue_look({NAN, 1.0f});
    input.queue_move({0.0f, 2.0f});
    input.queue_focus(false);
    input.queue_focus(true);
    input.begin_frame();
    EXPECT_EQ(input.look_delta(), glm::vec2(5.0f, 3.0f));
    EXPECT_EQ(input.move_direction(), glm::vec2(0.0f, 1.0f)) << "each component within -1..1";
    EXPECT_TRUE(input.focus_lost()) << "lost and won back between two frames still counts";

    // Nothing is queued between the two frames, so whatever changes here is the work of
    // begin_frame alone.
    input.begin_frame();
    EXPECT_EQ(input.look_delta(), glm::vec2(0.0f));
    EXPECT_EQ(input.move_direction(), glm::vec2(0.0f, 1.0f)) << "held until the next direction";
    EXPECT_FALSE(input.focus_lost());
}

TEST(Input, TheDeviceInUseIsTheOneThatActedLastAndALetGoCountsForNone) {
    Input input;
    EXPECT_EQ(input.device(), InputDevice::touch);
    // The device changes inside the queue call; no begin_frame is needed before reading it.
    input.queue_key(Key::w, true);
    EXPECT_EQ(input.device(), InputDevice::keyboard_mouse);
    // Without the fourth field a pointer counts as a finger. The click further down sets that
    // field to true and is put down to the mouse.
    input.queue_pointer({PointerPhase::down, 3, {10.0f, 10.0f}});
    EXPECT_EQ(input.device(), InputDevice::touch);
    // A release and a zero direction are both let-goes, so neither may take the device away from
    // touch.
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
    // begin_frame clears the request, so a game that wants to keep the mouse has to ask again in
    // each frame.
    input.begin_frame();
    EXPECT_FALSE(input.pointer_lock_requested()) << "a frame that does not ask again lets go";
    EXPECT_TRUE(input.key_down(Key::enter));
    // Consuming hides the key from key_down for the rest of the frame, but key_held still reports
    // that it is physically pressed.
    input.consume_key(Key::enter);
    EXPECT_FALSE(input.key_down(Key::enter));
    EXPECT_TRUE(input.key_held(Key::enter));
}

// What a recording keeps: every call that reaches the game, and only those; handed to another Input
// frame by frame, they leave it in the same state, frame after frame.
TEST(Input, TheCallsObservedAndAppliedAgainMakeTheSameFrames) {
    Input played;
    std::vector<InputEvent> heard;
    // The observer holds a reference to heard, which therefore has to outlive the calls made on
    // played.
    played.set_observer([&](const InputEvent& event) { heard.push_back(event); });
    Input again;
    // Replays what was heard since the last frame, then begins the same frame on both sides. The
    // ASSERTs leave only this lambda when they fail, so the later frames still run.
    const auto frame = [&] {
        for (const auto& event : heard)
            again.apply(event);
        // Without this the next frame would apply old events twice, and the final check for an
        // empty list could not hold.
        heard.clear();
        const auto pointers = played.begin_frame();
        const auto pointers_again = again.begin_frame();
        ASSERT_EQ(pointers.size(), pointers_again.size());
        EXPECT_EQ(played.look_delta(), again.look_delta());
        EXPECT_EQ(played.move_direction(), again.move_direction());
        EXPECT_EQ(played.device(), again.device());
        EXPECT_EQ(played.typed_this_frame(), again.typed_this_frame());
        EXPECT_EQ(played.focus_lost(), again.focus_lost());
        EXPECT_EQ(played.screen_size(), again.screen_size());
        EXPECT_EQ(played.keyboard_present(), again.keyboard_present());
        for (const Key key : {Key::w, Key::e, Key::pad_a})
            EXPECT_EQ(played.key_down(key), again.key_down(key));
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(played.touches().size(), again.touches().size());
        for (std::size_t i = 0; i < played.touches().size(); ++i) {
            EXPECT_EQ(played.touches()[i].position, again.touches()[i].position);
            EXPECT_EQ(played.touches()[i].phase, again.touches()[i].phase);
        }
    };
    played.set_screen_size({1920.0f, 1080.0f});
    played.set_device(InputDevice::keyboard_mouse);
    played.queue_key(Key::w, true);
    played.queue_look({3.0f, -1.5f});
    played.queue_move({0.0f, 1.0f});
    played.queue_text("5");
    frame();
    // Pointer 2 goes down, moves and lifts over three frames, so each phase is compared in a frame
    // of its own.
    played.queue_pointer({PointerPhase::down, 2, {100.0f, 50.0f}});
    played.queue_key(Key::pad_a, true, InputDevice::gamepad);
    played.queue_focus(false);
    frame();
    played.queue_pointer({PointerPhase::move, 2, {110.0f, 55.0f}});
    played.set_keyboard_present(false);
    // The direction is out of range on purpose: both sides have to limit it to the same value.
    played.queue_move({2.0f, -3.0f}, InputDevice::gamepad);
    frame();
    played.queue_pointer({PointerPhase::up, 2, {110.0f, 55.0f}});
    played.queue_focus(true);
    played.queue_key(Key::w, false);
    frame();

    // A call that changes nothing is not kept: a look of nothing, no text, a size or device already set.
    played.queue_look({0.0f, 0.0f});
    played.queue_look({NAN, 1.0f});
    played.queue_text("");
    played.set_screen_size({1920.0f, 1080.0f});
    played.set_device(played.device());
    played.set_keyboard_present(false);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace velmora
