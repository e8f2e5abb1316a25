// The program itself, headless, on the first night.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"
#include "game/common/stored_keys.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

struct Seen {
    double time;
    std::string what;
};

// The program itself, headless, on the first night: the trace it writes shows the opening ride's
// floor indicator at 1.25, 4, 6.75 and 11.25 s and the nurse set free at 13.25 s (date card down, controls
// back, the lift's button offered) (each within the
// frame the step falls in).
TEST(LiftRideProgram, TheFirstNightsRideIsInTheProgramsTrace) {
    velmora::testing::TempDir dir;
    {
        Prefs stored(dir.path() / kPrefsFileName);
        stored.set_int(keys::id_skenario, 0);
    }
    const auto trace_file = dir.path() / "t.jsonl";
    const std::string command = std::string(VELMORA_EXE) +
                                " --headless --scene Scene_fps_fix --seconds 20 --trace '" +
                                trace_file.string() + "' --profile '" + dir.path().string() + "' > '" +
                                (dir.path() / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::vector<Seen> indicator;
    std::vector<Seen> unlock;
    std::ifstream lines(trace_file);
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string kind = event.value("ev", "");
        const std::string object = event.value("obj", "");
        const double time = event.value("t", -1.0);
        if (kind == "materials" && object == "tombol_lift_dalam") {
            indicator.push_back({time, event["materials"][0].get<std::string>()});
        }
        if (kind == "deactivated" && object == "bg_hitam_tanggal")
            unlock.push_back({time, "date card"});
        // Movement is handed back with the on-screen controls (the scene's first frame sets them up).
        if (kind == "activated" && object == "Panel_tombol2x_controller" && time > 1.0)
            unlock.push_back({time, "controls"});
        if (kind == "tag" && object == "lift")
            unlock.push_back({time, event.value("tag", "")});
    }

    const double frame = 1.0 / 60.0;
    const struct {
        double time;
        const char* material;
    } floors[] = {{1.25, "m_lift_tombol_1"},
                  {4.0, "m_lift_tombol_2"},
                  {6.75, "m_lift_tombol_3"},
                  {11.25, "m_lift_tombol_4"}};
    ASSERT_EQ(indicator.size(), std::size(floors));
    for (std::size_t i = 0; i < indicator.size(); ++i) {
        EXPECT_EQ(indicator[i].what, floors[i].material);
        EXPECT_GE(indicator[i].time, floors[i].time - 1e-9);
        EXPECT_LE(indicator[i].time, floors[i].time + 2 * frame) << floors[i].material;
    }
    std::string seen_text;
    for (const auto& seen : unlock)
        seen_text += " " + seen.what + "@" + std::to_string(seen.time);
    ASSERT_EQ(unlock.size(), 3u) << seen_text;
    for (const auto& seen : unlock) {
        EXPECT_GE(seen.time, 13.25 - 1e-9) << seen.what;
        EXPECT_LE(seen.time, 13.25 + 2 * frame) << seen.what;
    }
    EXPECT_EQ(unlock[0].what, "date card");
    EXPECT_EQ(unlock[1].what, "controls");
    EXPECT_EQ(unlock[2].what, "benda");
}

}  // namespace
}  // namespace velmora::game
