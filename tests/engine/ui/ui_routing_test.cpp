// Records the pointer calls it receives.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

// Records the pointer calls it receives.
class PointerProbe : public Behaviour, public PointerHandler {
public:
    void on_pointer_down(const PointerEventData& e) override {
        // The pointer id goes into the text so that a test with two fingers down can tell whose
        // call arrived.
        calls.push_back("down " + std::to_string(e.pointer_id));
    }
    void on_drag(const PointerEventData& e) override {
        calls.push_back("drag " + std::to_string(e.pointer_id));
        // Overwritten by each drag, so after several drags only the newest delta is left.
        last_delta = e.delta;
    }
    void on_pointer_up(const PointerEventData& e) override {
        calls.push_back("up " + std::to_string(e.pointer_id));
    }
    // A click is recorded without its id. A full tap by pointer 3 therefore reads "down 3", "up
    // 3", "click".
    void on_pointer_click(const PointerEventData&) override { calls.push_back("click"); }
    // Kept in order of arrival and not cleared by the probe, so a test can compare the whole
    // history, including calls that should not have come.
    std::vector<std::string> calls;
    glm::vec2 last_delta{0.0f};
};
VELMORA_COMPONENT(PointerProbe);

// Builds small canvases and queues pointer input for them. The helpers that press, drag and
// release only queue; the tests call step() before they look at the result.
class UiRoutingTest : public EngineTest {
protected:
    // An element placed by its centre and size in reference pixels, bottom-left origin.
    GameObject& element(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 centre,
                        glm::vec2 size) {
        auto& object = scene.create_object(name, 0, &parent);
        auto& rect = object.add_component<RectTransform>();
        // With both anchors on the parent's bottom-left corner, anchored_position is measured from
        // that corner and size is the element's real size, not an addition to the parent's.
        rect.anchor_min = rect.anchor_max = glm::vec2(0.0f);
        rect.anchored_position = centre;
        rect.size = size;
        return object;
    }
    GameObject& canvas(Scene& scene, int sort_order) {
        // The sort order is part of the name, so two canvases in one scene need different orders
        // to have different names.
        auto& object = scene.create_object("canvas" + std::to_string(sort_order));
        object.add_component<Canvas>().sort_order = sort_order;
        object.add_component<RectTransform>();
        return object;
    }
    // Coordinates are screen pixels. They equal the reference pixels of element() only while the
    // canvas is unscaled; see the test with the 2560 by 1440 screen.
    void press(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::down, id, at}); }
    void drag(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::move, id, at}); }
    void release(int id, glm::vec2 at) { engine_.input().queue_pointer({PointerPhase::up, id, at}); }
};

// The field covers x 640 to 1280 and y 0 to 720, the button x 1040 to 1160 and y 140 to 260. The
// point (1100, 200) is inside both, so only the canvas order decides, and 5 beats 0.
TEST_F(UiRoutingTest, APressGoesToTheTopmostTargetAndDragAndReleaseFollowIt) {
    auto& scene = new_scene();
    auto& low = canvas(scene, 0);
    auto& high = canvas(scene, 5);
    auto& field = element(scene, low, "look_field", {960, 360}, {640, 720});
    // The field gets no Image, only a PointerArea, and must still be found as a target.
    field.add_component<PointerArea>();
    auto& look = field.add_component<PointerProbe>();
    auto& button_object = element(scene, high, "Button_interact", {1100, 200}, {120, 120});
    button_object.add_component<Image>();
    auto& button_probe = button_object.add_component<PointerProbe>();
    start();

    // Both presses are delivered in the same step, so the routing has to keep a separate target
    // for each pointer id.
    press(3, {1100, 200});  // on the button, which lies over the field
    press(4, {800, 500});   // on the field only
    step();
    EXPECT_EQ(button_probe.calls, std::vector<std::string>{"down 3"});
    EXPECT_EQ(look.calls, std::vector<std::string>{"down 4"});

    drag(4, {100, 100});  // far outside the field: still the field's drag
    step();
    EXPECT_EQ(look.calls.back(), "drag 4");
    // The delta runs from the press to the new position: 100 - 800 = -700 and 100 - 500 = -400.
    EXPECT_EQ(look.last_delta, glm::vec2(-700, -400));

    // Pointer 4 goes up where it was dragged to, off its target, while pointer 3 goes up where it
    // went down. Only the second is a click, and it comes after the "up".
    release(4, {100, 100});
    release(3, {1100, 200});
    step();
    EXPECT_EQ(look.calls.back(), "up 4") << "released away from it: no click";
    EXPECT_EQ(button_probe.calls, (std::vector<std::string>{"down 3", "up 3", "click"}));
}

// Three siblings share the square from 50 to 150 on both axes. The press has to get past the two
// added later to reach the first.
TEST_F(UiRoutingTest, InactiveElementsAndNonTargetsArePassedThrough) {
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& under = element(scene, root, "under", {100, 100}, {100, 100});
    under.add_component<Image>();
    auto& probe = under.add_component<PointerProbe>();
    auto& label = element(scene, root, "label", {100, 100}, {100, 100});
    label.add_component<Text>();  // text takes no pointers unless told to
    auto& cover = element(scene, root, "cover", {100, 100}, {100, 100});
    cover.add_component<Image>();
    start();
    // Switched off after the scene has started, so the routing must go by the state at the time of
    // the press and not by what was there at the start.
    cover.set_active(false);
    press(1, {100, 100});
    step();
    EXPECT_EQ(probe.calls, std::vector<std::string>{"down 1"});
}

// The binding calls a method on an object outside the canvas, found by its name in the component's
// type, so this also covers the way from a click to a bound call.
TEST_F(UiRoutingTest, AButtonClicksOnlyWhileInteractableAndCallsItsBinding) {
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& target = scene.create_object("director");
    auto& probe = target.add_component<Probe>();
    auto& button_object = element(scene, root, "Button_skip_dialog", {640, 360}, {200, 100});
    button_object.add_component<Image>();
    auto& button = button_object.add_component<Button>();
    button.add_binding({&probe, probe.type().method("ping"), {}, false});
    start();
    // The enabled pass comes first and both counts run over the two passes. A click that got
    // through in the disabled pass would make them 2.
    for (bool interactable : {true, false}) {
        button.set_interactable(interactable);
        press(1, {640, 360});
        // Press and release in the same frame still have to make a complete click.
        release(1, {640, 360});
        step();
    }
    EXPECT_EQ(probe.pings, 1);
    EXPECT_EQ(count_events("button"), 1);
}

// The bar is 400 wide around x = 640, from 440 to 840. At half scale it keeps its centre and
// reaches 640 - 100 = 540 to 640 + 100 = 740.
TEST_F(UiRoutingTest, ScaledElementsShrinkAboutTheirPivot) {
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& bar = element(scene, root, "image_progressbar", {640, 100}, {400, 20});
    start();
    bar.set_local_scale({0.5f, 1, 1});
    const ScreenRect rect = bar.get_component<RectTransform>()->screen_rect();
    EXPECT_FLOAT_EQ(rect.min.x, 540.0f);
    EXPECT_FLOAT_EQ(rect.max.x, 740.0f);
}

TEST_F(UiRoutingTest, TheCanvasScalesWithTheScreen) {
    // Set before the scene is built, so the canvas starts with the larger screen.
    engine_.input().set_screen_size({2560, 1440});
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& box = element(scene, root, "box", {100, 100}, {100, 100});
    box.add_component<Image>();
    auto& probe = box.add_component<PointerProbe>();
    start();
    // At twice the reference size the box covers 100 to 300 on screen, so (200, 200) hits its
    // middle. Without the scaling it would end at 150 and the press would miss.
    press(1, {200, 200});
    step();
    EXPECT_EQ(probe.calls.size(), 1u);
}

TEST_F(UiRoutingTest, TheLevelFieldTakesDigitsAndSubmitsOnEnter) {
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& field_object = element(scene, root, "input_level", {640, 360}, {300, 80});
    field_object.add_component<Image>();
    auto& field = field_object.add_component<InputField>();
    // The "integer" content makes the field refuse letters but still take a minus sign.
    field.set_content("integer");
    start();
    // A tap is what gives the field the focus; the typed text below would have nowhere to go
    // without it.
    press(1, {640, 360});
    release(1, {640, 360});
    step();
    EXPECT_TRUE(field.focused());
    // The characters are judged one by one: the "x" is dropped and the rest of the same input is
    // kept, which leaves "-12".
    engine_.input().queue_text("-1x2");
    step();
    EXPECT_EQ(field.text(), "-12");
    // Enter both ends the focus and reports the text, and the event must be recorded exactly once.
    engine_.input().queue_key(Key::enter, true);
    step();
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(count_events("input_submitted"), 1);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// A field that already holds a number is a pre-filled field: the press that gives it the focus
// selects the number, so what is typed first replaces it instead of going on its end.
TEST_F(UiRoutingTest, ThePressThatFocusesAFieldSelectsItsTextSoTypingReplacesIt) {
    // Each field starts with "5". With the text selected, "2" then "7" gives "27": the first
    // replaces, the second is appended. With the selection gone after a second press, "2" goes on
    // the end and gives "52".
    const struct {
        const char* what;
        int presses;
        std::vector<std::string> typed;  // "<-" is a backspace
        const char* shown;
    } cases[] = {
        {"one press, then a digit", 1, {"2"}, "2"},
        {"one press, digits over frames", 1, {"2", "7"}, "27"},
        {"one press, backspace clears it all", 1, {"<-", "3"}, "3"},
        {"a letter the number field refuses keeps the selection", 1, {"x", "4"}, "4"},
        {"a second press lets go of the selection", 2, {"2"}, "52"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps focus and selection from leaking into the next one.
        auto& scene = new_scene();
        auto& root = canvas(scene, 0);
        auto& field_object = element(scene, root, "inputField", {640, 360}, {300, 80});
        field_object.add_component<Image>();
        auto& field = field_object.add_component<InputField>();
        field.set_content("integer");
        field.set_text("5");
        start();
        // Setting the text from code must not select it; only the focusing press does.
        EXPECT_FALSE(field.all_selected()) << "nothing is selected before the press";
        for (int i = 0; i < c.presses; ++i) {
            press(1, {640, 360});
            release(1, {640, 360});
            // One step for each tap, so that two presses arrive as two separate taps in different
            // frames.
            step();
        }
        EXPECT_EQ(field.all_selected(), c.presses == 1);
        for (const std::string& typed : c.typed) {
            if (typed == "<-") {
                engine_.input().queue_key(Key::backspace, true);
                step();
                // The release is queued after the press has been handled and goes out with the
                // step at the end of the loop, so the key is down for one frame.
                engine_.input().queue_key(Key::backspace, false);
            } else {
                engine_.input().queue_text(typed);
            }
            step();
        }
        EXPECT_EQ(field.text(), c.shown);
        engine_.input().queue_key(Key::enter, true);
        step();
        // A selection that outlived the edit would make later typing replace a number the player
        // had already entered.
        EXPECT_FALSE(field.all_selected()) << "Enter ends the edit";
    }
}

TEST_F(UiRoutingTest, BackspaceClearsTheFocusedFieldSoAStoredNumberCanBeReplaced) {
    auto& scene = new_scene();
    auto& root = canvas(scene, 0);
    auto& field_object = element(scene, root, "inputField", {640, 360}, {300, 80});
    field_object.add_component<Image>();
    auto& field = field_object.add_component<InputField>();
    field.set_content("integer");
    field.set_text("1");
    start();
    press(1, {640, 360});
    release(1, {640, 360});
    step();
    engine_.input().queue_key(Key::backspace, true);
    // Down and up are queued together and handled in one step; a tap this short must still delete.
    engine_.input().queue_key(Key::backspace, false);
    step();
    engine_.input().queue_text("3");
    step();
    EXPECT_EQ(field.text(), "3");
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Enter, Space and pad A go to the default button, Escape and pad B to the cancel button, but only
// if that button could be clicked. Otherwise the key is left for the game.
TEST_F(UiRoutingTest, KeysPressTheTopmostMainButtonAClickCouldReachAndTheGameNoLongerSeesThem) {
    auto& scene = new_scene();
    auto& low = canvas(scene, 0);
    auto& high = canvas(scene, 5);
    auto& under = element(scene, low, "Button_under", {640, 360}, {200, 100});
    under.add_component<Image>();
    auto& under_button = under.add_component<Button>();
    under_button.set_default(true);
    auto& cover = element(scene, high, "cover", {640, 360}, {1280, 720});
    cover.add_component<Image>();
    // Placed relative to the cover's bottom-left corner. The cover fills the 1280 by 720 reference
    // screen, so the numbers are also screen positions.
    auto& back = element(scene, cover, "Button_back", {640, 100}, {200, 100});
    back.add_component<Image>();
    back.add_component<Button>().set_cancel(true);
    // The cover starts hidden, and its Back button with it, so at first only the button on the
    // lower canvas is within reach.
    cover.set_active(false);
    start();
    // Counts over the whole recording, which is not cleared in this test. The totals therefore add
    // up: a count that stays at 3 means no new press.
    const auto presses = [&](const std::string& name) {
        int n = 0;
        for (const auto& e : engine_.trace().recorded())
            n += e.kind == "button" && e.object == name ? 1 : 0;
        return n;
    };
    // Returns whether the game still sees the key in the frame of the tap. False means that the
    // interface used it up.
    const auto tap_key = [&](Key key) {
        engine_.input().queue_key(key, true);
        engine_.input().queue_key(key, false);
        step();
        return engine_.input().key_down(key);
    };

    auto& ui = scene.system<UiSystem>();
    EXPECT_EQ(ui.reachable_default_button(), &under_button);
    EXPECT_FALSE(tap_key(Key::enter)) << "the press went to the button";
    EXPECT_FALSE(tap_key(Key::space));
    EXPECT_FALSE(tap_key(Key::pad_a));
    EXPECT_EQ(presses("Button_under"), 3);
    EXPECT_TRUE(tap_key(Key::escape)) << "no way back shows: the game has the key";

    // A cover over it takes every click, so no key presses what lies beneath either.
    cover.set_active(true);
    EXPECT_TRUE(ui.panel_with_buttons_up());
    // Back is only a cancel button, so the panel on top has no main button, and the one below may
    // not stand in for it.
    EXPECT_EQ(ui.reachable_default_button(), nullptr);
    EXPECT_TRUE(tap_key(Key::enter));
    EXPECT_EQ(presses("Button_under"), 3);
    EXPECT_FALSE(tap_key(Key::escape));
    EXPECT_FALSE(tap_key(Key::pad_b));
    EXPECT_EQ(presses("Button_back"), 2);

    // Nor is a button that cannot be pressed a panel's main button.
    cover.set_active(false);
    // With the cover hidden and the remaining button disabled, nothing can be pressed, so no panel
    // counts as up and Enter goes to the game.
    under_button.set_interactable(false);
    EXPECT_FALSE(ui.panel_with_buttons_up());
    EXPECT_TRUE(tap_key(Key::enter));
}

}  // namespace
}  // namespace velmora::testing
