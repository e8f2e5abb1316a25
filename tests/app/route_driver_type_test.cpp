// The route driver types into a field as a player does: whatever the field holds is erased first.
#include <sstream>
#include <string>

#include "app/autopilot/route.h"
#include "app/autopilot/route_driver.h"
#include "app/autopilot/story_timeline.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using app::autopilot::Route;
using app::autopilot::RouteDriver;
using app::autopilot::RouteStep;
using app::autopilot::StoryTimeline;

RouteStep step_of(RouteStep::Kind kind, const std::string& text = "") {
    RouteStep step;
    step.kind = kind;
    step.target = "inputField";
    step.text = text;
    step.timeout = 5.0;
    return step;
}

using RouteDriverTypeTest = EngineTest;

TEST_F(RouteDriverTypeTest, ErasesWhatAFieldHoldsBeforeTyping) {
    const struct {
        const char* what;
        bool focused_before;  // a press gave it the focus already, so the type step's press lets go of
                              // the selection and what is typed would go on the end
    } cases[] = {{"a field that gets the focus from the type step", false},
                 {"a field that has the focus already", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& scene = new_scene();
        auto& canvas = scene.create_object("canvas");
        canvas.add_component<Canvas>();
        canvas.add_component<RectTransform>();
        auto& object = scene.create_object("inputField", 0, &canvas);
        auto& rect = object.add_component<RectTransform>();
        rect.anchor_min = rect.anchor_max = glm::vec2(0.0f);
        rect.anchored_position = {640, 360};
        rect.size = {300, 80};
        object.add_component<Image>();
        auto& field = object.add_component<InputField>();
        field.set_content("integer");
        field.set_text("3");
        start();

        std::ostringstream timeline_text;
        StoryTimeline timeline(engine_, timeline_text);
        RouteDriver driver(engine_, timeline, 1.0 / 60.0);
        Route route;
        if (c.focused_before)
            route.steps.push_back(step_of(RouteStep::Kind::tap));
        route.steps.push_back(step_of(RouteStep::Kind::type, "5"));
        std::string error;
        ASSERT_TRUE(driver.play(route, error)) << error;
        step();
        EXPECT_EQ(field.text(), "5");
    }
}

}  // namespace
}  // namespace velmora::testing
