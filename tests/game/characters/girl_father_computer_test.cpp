// The single kick at 1.1 + 0.5 + 0.25 + 1.75 + 0.5 = 4.1 s, the loop from 5.1 s.

#include <optional>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_gerakan_bapak.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/characters/br_sc_komputer.h"
#include "game/common/stored_keys.h"
#include "game/lighting/br_sc_lampu_emergency_nyala.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using namespace velmora::game;

// Plays scripted moments of the ward scene headless and checks their timing against the engine's
// event trace. Each test calls ward() to load the scene for a night, starts one behaviour on a
// scene component, advances the clock past the last expected event, then compares traced times
// with a start time or with an earlier event. Component flags are read directly where the trace is
// not enough. The trace is shared by everything in the scene, so events are picked out by kind,
// object name and, where needed, one detail value.
class WardCharacterTest : public EngineTest {
protected:
    // The night number goes into the preferences before the load, so it is already in place when
    // the scene's scripts run. One frame is stepped and the trace is then emptied, so start-up
    // events don't count in later checks.
    void ward(int skenario) {
        engine_.prefs().set_int(keys::id_skenario, skenario);
        ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix"));
        step();
        engine_.trace().clear_recorded();
    }
    // Returns scene times in the order recorded, or an empty list when nothing matches. With an
    // empty detail_key the detail is not looked at.
    std::vector<double> times(const std::string& kind, const std::string& object,
                              const std::string& detail_key = "",
                              const nlohmann::json& detail_value = nullptr) {
        std::vector<double> found;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind != kind || event.object != object)
                continue;
            // An event that lacks the key yields a null value, so it is dropped unless null is
            // what was asked for.
            if (!detail_key.empty() && event.detail.value(detail_key, nlohmann::json()) != detail_value)
                continue;
            found.push_back(event.time);
        }
        return found;
    }
};

TEST_F(WardCharacterTest, TheGirlIsSeenArrivingOnlyAfterTheFirstSecondAndTheLiftClosesFiveSecondsLater) {
    ward(5);
    auto* girl = component_anywhere<br_sc_gerakan_cewek_penunggu_nenek>(*engine_.scene());
    ASSERT_TRUE(girl);
    const double t0 = engine_.time().time();
    girl->cewek_pergi_ke_lift();
    run_seconds(0.9);
    EXPECT_FALSE(girl->sekali) << "no arrival before she has a destination";
    // The walk's length isn't fixed, so frames are stepped one by one until she arrives, for at
    // most 2400 frames, which is 40 s at 60 frames a second.
    for (int i = 0; i < 60 * 40 && !girl->sekali; ++i)
        step();
    ASSERT_TRUE(girl->sekali) << "she reaches the lift button";
    const double arrived = engine_.time().time();
    EXPECT_GT(arrived - t0, 1.0);
    EXPECT_EQ(times("sound_play", "tombol_lift").size(), 1u);
    // Runs a tenth of a second past the expected five, so the door event is already in the trace
    // when it is read.
    run_seconds(5.1);
    const auto door = times("animator", "pintu_lift", "value", 2);
    ASSERT_EQ(door.size(), 1u);
    EXPECT_NEAR(door[0] - arrived, 5.0, 0.02);
    EXPECT_EQ(girl->id_jalan, 1);
}

TEST_F(WardCharacterTest, TheFathersKicksCome1sAfterTheSingleKickThenEvery107sUntilTheBeatingEnds) {
    ward(9);
    auto* father = component_anywhere<br_sc_gerakan_bapak>(*engine_.scene());
    ASSERT_TRUE(father);
    father->game_object().set_active(true);
    const double t0 = engine_.time().time();
    father->bapak_siap_menghajar_player();
    // Long enough to pass the end of the loop, expected by 5.1 + 13 = 18.1 s, so a kick after that
    // would be caught.
    run_seconds(20);
    const auto kicks = times("sound_play", father->audio_s_1->game_object().name(), "clip", "suara_tendang");
    // Three kicks are the least that give one single-to-loop gap and one loop repeat; with fewer,
    // the indexing below would overrun or the repeat check would test nothing.
    ASSERT_GE(kicks.size(), 3u);
    // The single kick at 1.1 + 0.5 + 0.25 + 1.75 + 0.5 = 4.1 s, the loop from 5.1 s.
    EXPECT_NEAR(kicks[0] - t0, 4.1, 0.02);
    EXPECT_NEAR(kicks[1] - kicks[0], 1.0, 0.02);
    // Each repeat is asked for 1.07 s after a kick and sounds at the next frame's update: at most two
    // frames late at 60 frames a second.
    for (std::size_t i = 2; i < kicks.size(); ++i) {
        EXPECT_GE(kicks[i] - kicks[i - 1], 1.07 - 1e-9);
        EXPECT_LE(kicks[i] - kicks[i - 1], 1.07 + 2.0 / 60.0);
    }
    EXPECT_LE(kicks.back() - t0, 5.1 + 13.0 + 0.02)
        << "the kicking stops 8 s after the bonus sequence starts";
    // No gap exceeds 1.07 s plus two frames, so a loop that runs to 18.1 s must have its last kick
    // after about 17.0 s. An earlier last kick means the loop stopped too soon.
    EXPECT_GT(kicks.back() - t0, 5.1 + 13.0 - 1.07 - 2.0 / 60.0);
    EXPECT_TRUE(father->selesai);
    EXPECT_FLOAT_EQ(father->player->get_component<CharacterController>()->radius(), 0.1f);
}

// One night and how often the computer is used in it. advert_shown covers the whole run, not each
// use: two uses on night 6 still expect a single attempt.
struct ComputerCase {
    int skenario;
    int uses;
    bool advert_shown;
};

class ComputerAdverts : public WardCharacterTest, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(ComputerAdverts, FollowTheNightAndTheUseCount) {
    ward(GetParam().skenario);
    auto* computer = component_anywhere<br_sc_komputer>(*engine_.scene());
    ASSERT_TRUE(computer);
    for (int i = 0; i < GetParam().uses; ++i) {
        computer->memakai_komputer();
        // Each use gets 25 s to play out before the next begins, so the load at its end is
        // counted.
        run_seconds(25);
    }
    int shown = 0;
    int loads = 0;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind != "log")
            continue;
        const auto text = event.detail.value("text", "");
        // An attempt to show an advert is recognised by its "not ready" log line, so a failed show
        // is what counts as shown here.
        shown += text == "Interstitial ad is not ready yet." ? 1 : 0;
        loads += text == "Loading the interstitial ad." ? 1 : 0;
    }
    EXPECT_EQ(shown, GetParam().advert_shown ? 1 : 0);
    // Every use from night five on loads one at its end (and a failed show loads one too).
    EXPECT_EQ(loads, GetParam().skenario > 4 ? GetParam().uses + shown : 0);
}

INSTANTIATE_TEST_SUITE_P(Nights, ComputerAdverts,
                         ::testing::Values(ComputerCase{0, 1, false}, ComputerCase{4, 2, false},
                                           ComputerCase{5, 1, true}, ComputerCase{6, 2, true}));

TEST_F(WardCharacterTest, TheNextCallRings15sAfterIdleOr3sAfterASkippedCallAndProcessOneRingsNothing) {
    for (auto [hurried, proses, expected] :
         {std::tuple{false, 0, 15.0}, std::tuple{true, 0, 3.0}, std::tuple{false, 1, -1.0}}) {
        // The scene is reloaded for each case, so flags and traced events from the previous one
        // don't carry over.
        ward(2);
        auto* computer = component_anywhere<br_sc_komputer>(*engine_.scene());
        // Both fields are set before the computer is used, because they decide whether the next
        // call comes and how soon.
        computer->durasi_dipercepat = hurried;
        computer->id_proses = proses;
        const double t0 = engine_.time().time();
        computer->memakai_komputer();
        run_seconds(25);
        // The delay is counted from the monitor's fourth material change, idle[3], not from the
        // start of the use, so at least four changes must be present.
        const auto idle = times("materials", "monitor");
        ASSERT_GE(idle.size(), 4u);
        const auto rings = times("tag", "telepon", "tag", "benda");
        // A negative expectation stands for no ring at all: the telephone must not become usable
        // within the 25 s.
        if (expected < 0) {
            EXPECT_TRUE(rings.empty());
            continue;
        }
        ASSERT_FALSE(rings.empty());
        EXPECT_NEAR(rings[0] - idle[3], expected, 0.02) << "hurried " << hurried;
        EXPECT_FALSE(computer->durasi_dipercepat) << "the shortening applies once";
        EXPECT_GT(rings[0], t0);
    }
}

// Checking the computer (the fifth night's data): the nurse is free again when the search is done, 6 s
// on, and 15 s later the nurse call rings on the ward telephone (the alarm of number 1, its lamp with
// it), which can be answered from then on; a second check raises nothing.
TEST_F(WardCharacterTest, ACheckOfTheComputerFreesTheNurseThenRaisesTheNurseCallOnce) {
    ward(5);
    auto* computer = component_anywhere<br_sc_komputer>(*engine_.scene());
    auto* lamp = component_anywhere<br_sc_lampu_emergency_nyala>(*engine_.scene());
    const double t0 = engine_.time().time();
    computer->mengecek_komputer();
    // Two seconds beyond the call due at 6 + 15 = 21 s, so a second alarm close behind the first
    // would also be counted.
    run_seconds(23);
    const auto freed = times("movement_lock", "player", "can_move", true);
    ASSERT_FALSE(freed.empty());
    EXPECT_NEAR(freed[0] - t0, 6.0, 0.02) << "the search's caption and the computer free her together";
    const auto alarm = times("sound_play", "telepon", "clip", "suara_alarm");
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_NEAR(alarm[0] - t0, 21.0, 0.02);
    EXPECT_EQ(lamp->id_lampu_emergency_nyala, 1) << "the nurse call's alarm, not the door's";
    EXPECT_TRUE(lamp->ada_panggilan_darurat);
    const auto offered = times("tag", "telepon", "tag", "benda");
    ASSERT_FALSE(offered.empty());
    EXPECT_NEAR(offered.front() - t0, 21.0, 0.02) << "the ringing telephone can be answered";

    // Emptying the trace leaves only the second check's events, and the same 23 s window would
    // contain a repeated alarm if it came with the same delay.
    engine_.trace().clear_recorded();
    computer->mengecek_komputer();
    run_seconds(23);
    EXPECT_TRUE(times("sound_play", "telepon", "clip", "suara_alarm").empty()) << "the call comes once";
}

}  // namespace
}  // namespace velmora::testing
