#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/autopilot/route.h"
#include "app/command_line.h"

namespace velmora::app::autopilot {
namespace {

std::filesystem::path write_route(const std::string& name, const std::string& json) {
    const auto file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file) << json;
    return file;
}

TEST(AutopilotRoute, TheFirstNightsRouteReadsAsAWalkthrough) {
    std::string error;
    const auto route = load_route(std::filesystem::path(VELMORA_CONTENT_DIR) / "routes/night_0.json", error);
    ASSERT_TRUE(route) << error;
    EXPECT_EQ(route->night, 0);
    ASSERT_FALSE(route->steps.empty());
    for (const auto& step : route->steps)
        EXPECT_FALSE(step.note.empty()) << step.describe();
}

TEST(AutopilotRoute, AnInteractionLooksForThePromptNamingItsTarget) {
    std::string error;
    const auto route =
        load_route(write_route("velmora_route_ok.json",
                               R"({"night": 3, "steps": [{"do": "interact", "target": "telepon"}]})"),
                   error);
    ASSERT_TRUE(route) << error;
    EXPECT_EQ(route->steps[0].label, "telepon");
}

TEST(AutopilotRoute, ABrokenStepIsNamedWithItsNumber) {
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {R"({"steps": [{"do": "wait", "seconds": 1}, {"do": "fly"}]})", "step 2: unknown action 'fly'"},
        {R"({"steps": [{"do": "walk"}]})", "step 1: 'walk' needs to or target"},
        {R"({"steps": [{"do": "walk", "to": [1]}]})", "step 1: 'to' is [x, z]"},
        {R"({"steps": [{"do": "wait"}]})", "step 1: 'wait' needs seconds"},
        {R"({"steps": [)", "parse"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(load_route(write_route("velmora_route_bad.json", c.json), error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(AutopilotCommandLine, AutoplayTakesAllOrANightAndRunsHeadless) {
    std::string error;
    auto line = parse_command_line({"--headless", "--autoplay", "3", "--lang", "id", "--skip"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->autoplay, 3);
    EXPECT_EQ(line->language, "id");
    EXPECT_TRUE(line->skip);
    line = parse_command_line({"--headless", "--autoplay", "all"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->autoplay_all);
    for (const auto& bad : {std::vector<std::string>{"--headless", "--autoplay", "10"},
                            std::vector<std::string>{"--autoplay", "1"},
                            std::vector<std::string>{"--headless", "--autoplay", "1", "--lang", "fr"}})
        EXPECT_FALSE(parse_command_line(bad, error)) << bad.back();
}

}  // namespace
}  // namespace velmora::app::autopilot
