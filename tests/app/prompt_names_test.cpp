// The prompt's names against the story: every object that the story makes usable and the look can see
// has an entry in content/display_names.json (a name in both languages, or a helper note); the content
// check holds every entry to an object of the ward. What is usable is read from the ward's scene file
// (the tags it starts with) and from the whole story played by the autopilot (the tags the nights
// give), so a thing a night newly tags without a name is caught.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autopilot/autoplay.h"
#include "app/command_line.h"
#include "game/interaction/display_names.h"
#include "support/engine_fixture.h"

namespace velmora::app {
namespace {

const std::filesystem::path content_dir = VELMORA_CONTENT_DIR;

nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(PromptNames, EveryThingTheStoryMakesUsableHasAnEntry) {
    std::string error;
    const auto names = game::DisplayNames::load_file(content_dir / "display_names.json", error);
    ASSERT_TRUE(names) << error;

    // Which objects of the ward the look ray can hit: a collider, on a layer the ray sees.
    const nlohmann::json ward = read_json(content_dir / "scenes" / "Scene_fps_fix.json");
    ASSERT_TRUE(ward.is_object());
    std::map<std::string, bool> seen_by_the_look;  // scene name -> some object of that name is
    std::set<std::string> usable;
    for (const auto& object : ward["objects"]) {
        const std::string name = object.value("name", "");
        bool collider = false;
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            const std::string type = component.value("type", "");
            collider = collider || type == "BoxCollider" || type == "CapsuleCollider";
        }
        seen_by_the_look[name] =
            seen_by_the_look[name] || (collider && object.value("layer", "Default") != "Ignore Raycast");
        if (object.value("tag", "Untagged") != "Untagged")
            usable.insert(name);
    }

    velmora::testing::TempDir dir;
    CommandLine line;
    line.headless = true;
    line.autoplay_all = true;
    line.seed = 1;
    line.content_dir = content_dir.string();
    line.profile_dir = dir.path().string();
    line.trace_file = (dir.path() / "trace.jsonl").string();
    std::ostringstream out, err;
    ASSERT_EQ(autopilot::run_autoplay(line, out, err), 0) << err.str();
    std::ifstream trace(line.trace_file);
    int tags = 0;
    for (std::string event; std::getline(trace, event);) {
        const nlohmann::json e = nlohmann::json::parse(event, nullptr, false);
        if (e.is_object() && e.value("ev", "") == "tag" && e.value("tag", "Untagged") != "Untagged") {
            usable.insert(e.value("obj", ""));
            ++tags;
        }
    }
    EXPECT_GT(tags, 50) << "the story tags the nights' things";

    for (const std::string& name : usable) {
        if (seen_by_the_look[name]) {
            EXPECT_NE(names->find(name), nullptr) << name << " can be tagged and seen but has no prompt name";
        }
    }
}

}  // namespace
}  // namespace velmora::app
