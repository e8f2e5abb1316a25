// The ghost child on the real ward: his scene start, the fades that count frames, running away and
// vanishing, turning, the lunge's single scream, and his two endings step by step against the trace.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/lightmap_set.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/rig.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

// Short accessors for the objects these tests look at again and again. Each one asks by name at
// every call and keeps nothing, so it still gives the right object after a second OPEN_NIGHT in
// the same test.
class ChildOnTheWard : public testing::WardNight {
protected:
    // canMove is static and so outlives the scene. Without this reset, a test that ends with it
    // false would pass that on to the next test in the same process.
    void TearDown() override { CharacterControl::canMove = true; }

    br_sc_anak_kecil& child() { return component<br_sc_anak_kecil>("anak_kecil"); }
    GameObject& kid() { return object("anak_kecil"); }
    int aksi() { return component<Animator>("anak_kecil").get_integer("aksi"); }
    std::vector<std::string> face() {
        std::vector<std::string> names;
        // An empty slot becomes an empty string, so the list keeps its length and a missing
        // material shows up in the comparison.
        for (const Material* m : component<MeshRenderer>("muka_anak_kecil").materials())
            names.push_back(m ? m->name : "");
        return names;
    }
    // The alpha is read from the scene's own material and not from his renderer, so it can be read
    // whichever materials his face wears at the time.
    float alpha() { return engine_.scene()->materials().find("m_anak_kecil_transparan")->color.a; }
    // The angle on the level in degrees, 0 along +z and 90 along +x: for a forward of (1, 0, 0),
    // atan2(1, 0) gives 90. The y part is ignored.
    static float heading(const GameObject& o) {
        const glm::vec3 f = o.forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

// One timed step of a sequence: the traced event that shows it and the wait before it, counted
// from the step before.
struct TimedStep {
    const char* what;  // for messages
    std::function<bool(const TraceEvent&)> shows;
    // Seconds since the event matched for the step before, or since the origin for the first step.
    // 0.0 means within the same frame.
    double wait;
};

std::function<bool(const TraceEvent&)> event(std::string kind, std::string object, std::string key = "",
                                             nlohmann::json value = nullptr) {
    // The returned predicate outlives this call, so it must capture its arguments by copy.
    return [=](const TraceEvent& e) {
        if (e.kind != kind || e.object != object)
            return false;
        // With no key, the kind and the object are enough. Otherwise contains() has to come first,
        // because indexing a const JSON object with a key it lacks is undefined. Numbers compare
        // by value, so an expected 1.0 also matches a traced 1.
        return key.empty() || (e.detail.contains(key) && e.detail[key] == value);
    };
}

std::function<bool(const TraceEvent&)> stored(std::string key, int value) {
    return [=](const TraceEvent& e) {
        // The store traces every value as its text.
        return e.kind == "prefs" && e.detail.value("key", "") == key &&
               e.detail.value("value", "") == std::to_string(value);
    };
}

// Either log line will do, since both show that the advert was asked for at that moment, whether
// or not one was ready.
std::function<bool(const TraceEvent&)> advert_asked() {
    return [](const TraceEvent& e) {
        if (e.kind != "log")
            return false;
        const std::string text = e.detail.value("text", "");
        return text == "Showing interstitial ad." || text == "Interstitial ad is not ready yet.";
    };
}

// Each step comes after its wait, to the frame: waits end on the first frame at or after their time.
void expect_steps(const std::vector<TraceEvent>& trace, double origin, const std::vector<TimedStep>& steps,
                  double frame) {
    // This moves on to the time of the event found, not to the time planned. Each wait is
    // therefore measured from what really happened, and a step that ends part of a frame late does
    // not use up the next one's allowance.
    double previous = origin;
    for (const TimedStep& step : steps) {
        const TraceEvent* found = nullptr;
        for (const auto& e : trace) {
            // Events are picked by time and not by place in the trace, so two steps of the same
            // frame may have been recorded in either order. The small margin lets an event at
            // exactly the previous time through, as a wait of 0.0 needs.
            if (e.time + 1e-9 >= previous && step.shows(e)) {
                found = &e;
                break;
            }
        }
        // A failed assertion returns from this function only. The steps after it go unchecked, but
        // the calling test carries on with its own expectations.
        ASSERT_NE(found, nullptr) << step.what << " never came";
        const double waited = found->time - previous;
        EXPECT_GE(waited, step.wait - 1e-6) << step.what;
        // An event may come late by less than one frame. With frames of 1/60 second, a wait of 0.1
        // accepts anything from 0.1 up to just under 0.1167, and a whole frame more fails.
        EXPECT_LT(waited, step.wait + frame - 1e-6) << step.what;
        previous = found->time;
    }
}

TEST_F(ChildOnTheWard, HiddenAtSceneStartExceptAsleepOnTheSeventhNight) {
    OPEN_NIGHT(0);
    EXPECT_FALSE(kid().active_self());
    EXPECT_FALSE(object("lokasi_anak_kecil_tag_collider").active_self());
    EXPECT_FALSE(object("text_to_back_menu").active_self());
    EXPECT_FALSE(component<Animator>("badan_player").enabled());
    EXPECT_EQ(component<Rig>("rig_kepala_anak_kecil").weight(), 0.0f);

    OPEN_NIGHT(7);
    EXPECT_TRUE(kid().active_self());
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(face(), (std::vector<std::string>{"m_anak_kecil_transparan", "m_anak_kecil_transparan"}));
    EXPECT_EQ(aksi(), 6);
    EXPECT_LT(glm::length(kid().local_position() - object("lokasi_anak_kecil_tidur").local_position()),
              1e-5f);
    // A quaternion and its negative stand for the same rotation, so the absolute value of the dot
    // product is compared. A value of 1 means that he is not rotated at all.
    EXPECT_GT(std::abs(glm::dot(kid().rotation(), glm::quat(1, 0, 0, 0))), 1.0f - 1e-6f);
}

// With time_peralpa 0 a step is taken every frame: 20 frames in, 41 frames out, at any frame rate.
TEST_F(ChildOnTheWard, FadesCountFramesNotSeconds) {
    for (double fps : {20.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        // The night is opened again for each rate, so no fade state carries over from the round
        // before.
        OPEN_NIGHT(7);
        child().proses_fade_in();
        EXPECT_TRUE(kid().active_self());
        step(10, 1.0 / fps);
        // Ten of the twenty steps give one half, so each frame adds 0.05 at all three rates.
        EXPECT_NEAR(alpha(), 0.5f, 1e-5f);
        step(9, 1.0 / fps);
        EXPECT_TRUE(child().fade_in) << "19 frames";
        step(1, 1.0 / fps);
        EXPECT_FALSE(child().fade_in) << "20 frames";
        // This is exact where the halfway check is not: a finished fade has to end on 1 itself,
        // not on a rounded sum of twentieths.
        EXPECT_EQ(alpha(), 1.0f);
        EXPECT_EQ(face(), (std::vector<std::string>{"m_anak_kecil_mingkem", "m_anak_kecil_merem"}));

        child().proses_fade_out();
        // The transparent materials are back as soon as the call returns, before a frame has
        // passed, because his alpha is carried by that material.
        EXPECT_EQ(face(), (std::vector<std::string>{"m_anak_kecil_transparan", "m_anak_kecil_transparan"}));
        step(40, 1.0 / fps);
        EXPECT_TRUE(kid().active_self()) << "40 frames";
        // He is already invisible after 40 frames but still active. The frame after that is the
        // one that switches him off, hence 41.
        EXPECT_NEAR(alpha(), 0.0f, 1e-5f);
        step(1, 1.0 / fps);
        EXPECT_FALSE(kid().active_self()) << "41 frames";
        EXPECT_FALSE(child().fade_out);
    }
}

TEST_F(ChildOnTheWard, RunsAlongTheWorldZAxisThenVanishesAndTheNightGetsHarder) {
    OPEN_NIGHT(1);
    run(14);
    auto& controls = component<CharacterControl>("player");
    // Known starting speeds make the doubling at the end easy to read: 2 becomes 4 and 3 becomes
    // 6.
    controls.walkingSpeed = 2.0f;
    controls.runningSpeed = 3.0f;
    // The switch gets a known tag by hand, so that its change to "Untagged" is sure to be a
    // change.
    object("Cube_tombol_on_off_kamar_mandi").set_tag("benda");

    child().taruh_anak_kecil_di_depan_pintu();
    EXPECT_TRUE(kid().active_self());
    EXPECT_EQ(aksi(), 4);
    EXPECT_EQ(component<Animator>("pintu_kamar_mawar").get_integer("aksi"), 1) << "the door opens";
    // Whichever way he faces, he runs along +z.
    kid().set_euler({0.0f, 90.0f, 0.0f});
    const glm::vec3 from = kid().position();
    const double origin = now();
    child().anak_kecil_lari();
    EXPECT_EQ(component<MeshRenderer>("pintu_lift_1").materials()[0]->name, "m_metal_gelap");
    EXPECT_EQ(component<MeshRenderer>("pintu_lift_2").materials()[0]->name, "m_metal_gelap");
    EXPECT_EQ(face(), (std::vector<std::string>{"m_mata_anak_kecil_mata_putih", "m_putih"}));

    run(1.0);
    const glm::vec3 moved = kid().position() - from;
    // He covers 1.5 units in a second. The margin of 0.03 leaves room for about one frame of
    // movement, which is 1.5 / 60 = 0.025 at 60 frames a second.
    EXPECT_NEAR(moved.z, 1.5f, 0.03f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);

    // The run lasts 2.0 seconds, 0.75 up to the bell and 1.25 after it. The extra frame is needed
    // because a wait ends on the first frame at or after its time.
    run_until(origin + 2.0 + frame);
    EXPECT_FALSE(child().lari);
    EXPECT_EQ(aksi(), 0);
    EXPECT_LT(glm::length(kid().local_position() - object("Cube_lokasi_nampan").local_position()), 1e-5f);
    EXPECT_FALSE(component<sc_buka_pintu>("pintu_kamar_mawar").buka);
    EXPECT_EQ(component<Animator>("pintu_kamar_mawar").get_integer("aksi"), 2) << "the door closes";
    // The switch and the speeds must still be as the test set them: that part of the sequence
    // comes a full second after he has vanished.
    EXPECT_EQ(object("Cube_tombol_on_off_kamar_mandi").tag(), "benda");
    EXPECT_EQ(controls.walkingSpeed, 2.0f);

    run_until(origin + 3.0 + frame);
    EXPECT_EQ(object("Cube_tombol_on_off_kamar_mandi").tag(), "Untagged");
    EXPECT_EQ(controls.walkingSpeed, 4.0f);
    EXPECT_EQ(controls.runningSpeed, 6.0f);

    const std::vector<TimedStep> steps = {
        {"horror bell", event("sound_one_shot", "audio_efek_anak", "clip", "suara_bel_horor_2"), 0.75},
        {"back to rest", event("animator", "anak_kecil", "value", 0), 1.25},
        {"bathroom switch spent", event("tag", "Cube_tombol_on_off_kamar_mandi", "tag", "Untagged"), 1.0},
    };
    // The same sequence is now checked event by event. The three waits add up to 0.75 + 1.25 + 1.0
    // = 3.0, the moment used just above.
    expect_steps(engine_.trace().recorded(), origin, steps, frame);
}

// The two light operations read their argument in opposite senses; each of his calls picks the set
// that matches the bathroom as it is.
TEST_F(ChildOnTheWard, HisLightsFollowTheBathroomAsItIs) {
    for (bool bathroom_lit : {false, true}) {
        SCOPED_TRACE(bathroom_lit ? "bathroom lit" : "bathroom dark");
        OPEN_NIGHT(2);
        run(14);
        auto& lights = component<br_sc_lampu_mati>("pengatur_lampu");
        // Set before any of his calls, because they read the state of the bathroom to choose
        // between the two sets.
        lights.kamar_mandi_menyala = bathroom_lit;
        const auto& scene_set = engine_.scene()->system<LightmapSettings>();

        kid().set_active(true);
        child().muncul_hantu_ibu_dan_anak_ke_1();
        EXPECT_EQ(scene_set.lightmaps(), bathroom_lit ? lights.lighmap_kosong_hidup_kamar_mandi_hidup
                                                      : lights.lighmap_kosong_hidup_kamar_mandi_mati);
        EXPECT_EQ(face(), (std::vector<std::string>{"m_anak_kecil_merem", "m_anak_kecil_merem"}));
        EXPECT_EQ(aksi(), 6);
        EXPECT_TRUE(object("ibu").active_self()) << "his mother lies in the room with him";

        child().anak_kecil_lari();
        // Long enough to pass the last timed step of his run, which comes 3.0 seconds after the
        // call.
        run(3.5);
        EXPECT_EQ(scene_set.lightmaps(), bathroom_lit ? lights.lighmap_lobby_mati_kamar_mandi_hidup
                                                      : lights.lighmap_lobby_mati_kamar_mandi_mati);
    }
}

TEST_F(ChildOnTheWard, TurningFollowsThePointOnTheLevel) {
    OPEN_NIGHT(0);
    kid().set_active(true);
    GameObject& point = object("lokasi_anak_kecil_mematung_maju");
    // A fixed marker stands in for the player, so the direction he should end up facing can be
    // worked out from two positions.
    child().player = &point;
    kid().set_euler({0.0f, 0.0f, 0.0f});
    child().nengok = true;
    run(3.0);
    const glm::vec3 to = point.position() - kid().position();
    // He turns over time, so the heading is read after 3 seconds and within half a degree. The
    // expected angle uses the same atan2(x, z) as heading(), which keeps the two comparable.
    EXPECT_NEAR(heading(kid()), glm::degrees(std::atan2(to.x, to.z)), 0.5f);
    EXPECT_NEAR(kid().forward().y, 0.0f, 1e-5f) << "he turns on the level only";
}

TEST_F(ChildOnTheWard, StandingStillMakesHisSpotALookTarget) {
    OPEN_NIGHT(1);
    kid().set_active(true);
    child().anak_kecil_mematung();
    EXPECT_TRUE(object("lokasi_anak_kecil_tag_collider").active_self());
    EXPECT_EQ(object("lokasi_anak_kecil_tag_collider").tag(), "benda");
    EXPECT_EQ(aksi(), 5);
    EXPECT_EQ(component<Rig>("rig_kepala_anak_kecil").weight(), 1.0f);
    EXPECT_LT(glm::length(kid().local_position() - object("lokasi_anak_kecil_jumpscare_2").local_position()),
              1e-5f);
    // 90 degrees is the +x direction in the sense of heading().
    EXPECT_NEAR(heading(kid()), 90.0f, 1e-3f);
}

TEST_F(ChildOnTheWard, TheLungeScreamsOncePerScene) {
    OPEN_NIGHT(1);
    run(14);
    kid().set_active(true);
    child().anak_kecil_mematung();
    child().anak_kecil_mematung_maju();
    // The scream is due 0.1 seconds after the call, so the first lunge has made its sound before
    // the second one is asked for.
    run(1.0);
    child().anak_kecil_mematung_maju();
    run(1.0);
    int screams = 0;
    for (const auto& e : engine_.trace().recorded())
        screams += event("sound_one_shot", "anak_kecil", "clip", "suara_anak_kecil_teriak")(e) ? 1 : 0;
    EXPECT_EQ(screams, 1);
    // The second lunge is not ignored as a whole: only the scream is held back, so the impulse
    // count reaches 2 while the screams stay at 1.
    EXPECT_EQ(component<ImpulseSource>("bergetar_lihat_hantu").impulse_count(), 2)
        << "the shake comes each time";
}

// The first night's ending: he stops crying, turns his head, and the nurse falls.
TEST_F(ChildOnTheWard, TurningHisHeadEndsTheFirstNight) {
    OPEN_NIGHT(0);
    run(14);
    kid().set_active(true);
    child().anak_kecil_menangis();
    // Taken before the call, so that the first step, whose wait is 0.0, is found at the origin.
    const double origin = now();
    child().anak_kecil_menoleh();
    EXPECT_FALSE(object("crosshair").active_self());
    EXPECT_FALSE(object("Panel_tombol2x_controller").active_self());
    EXPECT_FALSE(component<AudioSource>("anak_kecil").is_playing());
    // Addresses are compared, so the marker must hang under that very object and not merely under
    // one with the same name.
    EXPECT_EQ(object("titik_lihat_adik").parent(), &object("pemindahan_child"));
    // The waits listed below add up to 20.9 seconds, and each may run over by part of a frame, so
    // 25 takes in the last one.
    run(25);

    const std::vector<TimedStep> steps = {
        {"turns round", event("animator", "anak_kecil", "value", 1), 0.0},
        {"stops crying", event("sound_one_shot", "anak_kecil", "clip", "suara_anak_kecil_stop_menangis"),
         1.25},
        {"second stage", event("animator", "anak_kecil", "value", 2), 0.0},
        {"head follows", event("rig", "rig_kepala_anak_kecil", "weight", 1.0), 0.35},
        {"horror bell", event("sound_one_shot", "audio_efek_anak", "clip", "suara_bel_horor_2"), 0.0},
        {"lunge sound", event("sound_one_shot", "anak_kecil", "clip", "suara_anak_kecil_menerjang"), 1.35},
        {"third stage", event("animator", "anak_kecil", "value", 3), 6.1},
        {"the nurse falls", event("animator", "badan_player", "value", 1), 3.0},
        {"shake", event("impulse", "bergetar_jatuh"), 0.0},
        {"black", event("activated", "bg_Panel_hitam"), 0.35},
        {"caption", event("text", "text_ending_ke_brp", "text", "Ending 1/9"), 0.0},
        {"noise goes", event("deactivated", "Panel_yellow_noise"), 3.0},
        {"panel", event("animator", "Panel_game_over", "value", 1), 0.0},
        {"next night stored", stored(keys::id_skenario, 1), 4.0},
        {"advert", advert_asked(), 1.0},
        {"lead-on button", event("activated", "text_to_back_menu"), 0.5},
    };
    // The ending's number is one more than the night's index: night 0 shows "Ending 1/9" and
    // stores 1, the index of the night to open next.
    expect_steps(engine_.trace().recorded(), origin, steps, frame);
    // The trace only shows that the value was written at some moment; this checks what the store
    // holds at the end.
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 1);
    EXPECT_TRUE(component<Animator>("badan_player").enabled());
    EXPECT_TRUE(child().nengok);
    // He is left turning towards the marker that was moved at the start of the sequence, not
    // towards the player object.
    EXPECT_EQ(child().player, &object("titik_lihat_adik"));
}

// The second night's ending: his lunge across the lobby.
TEST_F(ChildOnTheWard, TheLungeEndsTheSecondNight) {
    OPEN_NIGHT(1);
    run(14);
    kid().set_active(true);
    child().anak_kecil_mematung();
    const double origin = now();
    child().anak_kecil_mematung_maju();
    // The face changes within the call itself, before a frame has run, while the scream waits 0.1
    // seconds.
    EXPECT_EQ(face(), (std::vector<std::string>{"m_anak_kecil_mangap", "m_merah"}));
    // The waits below add up to 0.1 + 2.0 + 4.0 + 1.0 + 0.5 = 7.6 seconds, so 10 covers the whole
    // ending.
    run(10);

    const std::vector<TimedStep> steps = {
        {"scream", event("sound_one_shot", "anak_kecil", "clip", "suara_anak_kecil_teriak"), 0.1},
        {"shake", event("impulse", "bergetar_lihat_hantu"), 0.0},
        {"caption", event("text", "text_ending_ke_brp", "text", "Ending 2/9"), 2.0},
        {"noise goes", event("deactivated", "Panel_yellow_noise"), 0.0},
        {"panel", event("animator", "Panel_game_over", "value", 1), 0.0},
        {"next night stored", stored(keys::id_skenario, 2), 4.0},
        {"advert", advert_asked(), 1.0},
        {"lead-on button", event("activated", "text_to_back_menu"), 0.5},
    };
    expect_steps(engine_.trace().recorded(), origin, steps, frame);
    EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), 2);
    // He started from the spot where he stood still, so resting on this marker shows that the
    // lunge was carried through to its end.
    EXPECT_LT(
        glm::length(kid().local_position() - object("lokasi_anak_kecil_mematung_maju").local_position()),
        1e-5f);
    EXPECT_EQ(component<Canvas>("Canvas_control_mobile").sort_order, 0)
        << "the controls go under the red screen";
}

}  // namespace
}  // namespace velmora::game
