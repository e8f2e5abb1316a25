// Tests of src/game/interaction/br_sc_player_melihat_target.h: Sits on the player.

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/player/player_fixture.h"

namespace velmora::testing {
namespace {

namespace keys = game::keys;
using game::br_sc_player_melihat_target;
using game::br_sc_raycast;
using game::sc_buka_pintu;

// The nurse free to walk on a wide floor (the player fixture) with the look triggers on her body and
// a few of the ward's boxes laid out around her, far enough apart that she is only ever in one. The
// look ray and the director sit on inactive objects: these boxes only write their fields.
class LookTriggersTest : public PlayerTest {
protected:
    // Both prefs are stored before anything is built, so the scene start run by the closing step
    // finds them in place. Some tests call this several times, so boxes_ is emptied and ray and
    // looks are set again on each call; a reference taken out of looks before a second open has to
    // be fetched anew afterwards.
    void open(int skenario, int suara_kamar_mandi = 0) {
        engine_.prefs().set_int(keys::id_skenario, skenario);
        engine_.prefs().set_int(keys::ada_suara_di_kamar_mandi, suara_kamar_mandi);
        build_free();
        Scene& scene = *engine_.scene();
        boxes_.clear();

        auto& ray_object = scene.create_object("MainCamera_player_look");
        ray_object.set_active(false);
        ray = &ray_object.add_component<br_sc_raycast>();
        ray->Panel_tombol2x_controller = panel;

        looks = &player->add_component<br_sc_player_melihat_target>();
        looks->characterControl = control;
        looks->touch_screen = field;
        looks->sc_Raycast = ray;
        looks->Cube_kepala_ibu = &plain(scene, "Cube_kepala_ibu");
        looks->kursi_lobby = &plain(scene, "kursi_lobby");
        looks->pintu_kamar_mawar = &door(scene, "pintu_kamar_mawar");
        looks->pintu_kamar_mandi = &door(scene, "pintu_kamar_mandi");
        looks->nampan_di_meja_1 = &plain(scene, "nampan_di_meja_1");
        // Only the first tray gets a position. The second is left where it was created, so that
        // the scene start test can tell that the component itself stacked it on the first.
        looks->nampan_di_meja_1->set_local_position({-6.6f, 0.9f, -3.5f});
        looks->nampan_di_meja_2 = &plain(scene, "nampan_di_meja_2");
        looks->Cube_pembuka_lift_setengah = &plain(scene, "Cube_pembuka_lift_setengah");
        looks->Cube_pembatas_lift_setengah_kebuka = &plain(scene, "Cube_pembatas_lift_setengah_kebuka");
        looks->Cube_kepala_cewek_2 = &plain(scene, "Cube_kepala_cewek_2");
        looks->canvas_glitch = &plain(scene, "canvas_glith");
        looks->bg_hitam_taskbar = &plain(scene, "bg_hitam_taskbar");
        auto& hand = plain(scene, "tangan_dan_hp_suster");
        m_kulit.name = "m_kulit_tangan";
        m_layar_mati.name = "m_hp_layar_mati";
        m_sinyal.name = "m_hp_ada_sinyal";
        m_nelpon.name = "m_hp_nelpon";
        // The order of the slots matters: slot 0 is the skin and slot 1 the phone's screen. The
        // phone test expects slot 1 to be swapped while slot 0 stays as it is.
        hand.add_component<MeshRenderer>().set_materials({&m_kulit, &m_layar_mati});
        looks->tangan_dan_hp_suster = &hand;
        looks->m_hp_ada_sinyal = &m_sinyal;
        looks->m_hp_nelpon = &m_nelpon;
        looks->anim_cc_lift = &plain(scene, "pintu_lift").add_component<Animator>();

        looks->audio_pintu_lift = &sound(scene, "audio_pintu_lift");
        looks->audio_s_hp = &sound(scene, "audio_hp");
        looks->audio_suara_di_kamar_mandi = &sound(scene, "audio_suara_kamar_mandi");
        looks->audio_s_efek = &sound(scene, "audio_efek_pemicu");
        clip(suara_pintu_lift, "suara_pintu_lift");
        clip(suara_putus_telepon, "suara_putus_telepon");
        clip(suara_taruh_nampan, "suara_taruh_nampan");
        clip(suara_senandung, "suara_senandung");
        clip(suara_nada_panggil, "suara_nada_panggil_hp");
        looks->suara_pintu_lift = &suara_pintu_lift;
        looks->suara_putus_telepon = &suara_putus_telepon;
        looks->suara_taruh_nampan = &suara_taruh_nampan;
        looks->suara_senandung = &suara_senandung;
        looks->audio_s_hp->set_clip(&suara_nada_panggil);
        // The source starts out as a looping ring tone, so that the hang-up check on clip and loop
        // sees both of them change.
        looks->audio_s_hp->set_loop(true);

        // The boxes, in a row along +x, each 2 m wide with 3 m between them.
        looks->cube_mendengar_suara_di_kamar_mandi = &box(scene, "cube_mendengar_suara_di_kamar_mandi");
        looks->Cube_pemuncul_nampan_di_meja = &box(scene, "Cube_pemuncul_nampan_di_meja");
        looks->Cube_ending_skenario_6 = &box(scene, "Cube_ending_skenario_6");
        looks->Cube_penghenti_melihat_grup_hantu = &box(scene, "Cube_penghenti_melihat_grup_hantu");
        looks->Cube_penghalang_jalan_di_lift = &box(scene, "Cube_penghalang_jalan_di_lift");
        // These boxes have no field on the component, so a test can only reach them by name
        // through the_box.
        for (const char* name : {"cube_tempat_player_ada_disini", "Cube_penghenti_kamar_mandi",
                                 "Cube_penutup_pintu_kamar_mawar_yg_finish", "Cube_penutup_pintu"})
            box(scene, name);
        // Has to come after the wiring above, because scene start already works on these fields.
        // The trace is cleared right after it, so logs and first report only what the test itself
        // causes.
        step();  // the look triggers' scene start
        engine_.trace().clear_recorded();
    }

    GameObject& plain(Scene& scene, const std::string& name) { return scene.create_object(name); }

    GameObject& door(Scene& scene, const std::string& name) {
        auto& object = scene.create_object(name);
        object.set_tag("pintu");
        object.add_component<Animator>();
        object.add_component<sc_buka_pintu>();
        return object;
    }

    AudioSource& sound(Scene& scene, const std::string& name) {
        return scene.create_object(name).add_component<AudioSource>();
    }

    // The clips are members of the fixture, so the pointers handed to the component stay valid for
    // as long as the test runs.
    static void clip(AudioClip& c, const char* name) {
        c.name = name;
        c.length = 1.0;
    }

    GameObject& box(Scene& scene, const std::string& name) {
        auto& object = scene.create_object(name);
        // The place follows from how many boxes exist already, so the position has to be computed
        // before the push_back below. The first box stands at x = 5 and covers 4 to 6, the second
        // at x = 10 covers 9 to 11, and so on. A centre at 0.9 with a height of 1.8 makes each box
        // reach from the floor to 1.8 m.
        object.set_local_position({5.0f * static_cast<float>(boxes_.size() + 1), 0.9f, 0.0f});
        auto& collider = object.add_component<BoxCollider>();
        collider.set_size({2.0f, 1.8f, 2.0f});
        collider.set_trigger(true);
        boxes_.push_back(&object);
        return object;
    }

    GameObject& the_box(const std::string& name) const {
        for (auto* b : boxes_) {
            if (b->name() == name)
                return *b;
        }
        // A wrong name marks the test as failed without stopping it. The first box is returned
        // only because a reference is required, which needs boxes_ to be filled, as it is after
        // open.
        ADD_FAILURE() << "no box " << name;
        return *boxes_.front();
    }

    // Puts the nurse in the middle of the box and lets the physics notice (one frame).
    void enter(const std::string& name) {
        const glm::vec3 at = the_box(name).position();
        player->set_local_position({at.x, 0.0f, at.z});
        step();
    }
    void leave() {
        // The row of boxes lies along z = 0 and reaches only 1 m to either side, so z = -20 is
        // outside all of them. The step lets the physics report the exit before the test goes on.
        player->set_local_position({0.0f, 0.0f, -20.0f});
        step();
    }

    std::vector<std::string> logs() const {
        std::vector<std::string> lines;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "log")
                lines.push_back(e.detail.value("text", ""));
        }
        return lines;
    }
    // Scene time of the first trace event of that kind on that object (with that tag, if given) from
    // `after` on, or -1.
    double first(const std::string& kind, const std::string& object, const std::string& tag = "",
                 double after = -1.0) const {
        for (const auto& e : engine_.trace().recorded()) {
            // The slack of 1e-9 keeps an event stamped exactly at `after` from being dropped by
            // rounding. With the default of -1 no event is too early.
            if (e.time < after - 1e-9 || e.kind != kind || e.object != object)
                continue;
            if (tag.empty() || e.detail.value("tag", "") == tag)
                return e.time;
        }
        return -1.0;
    }
    // Matches the whole text of a log line and gives the scene time of its first occurrence, or -1
    // if it was not logged. Tests use it as the time stamp of an entry.
    double logged_at(const std::string& line) const {
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "log" && e.detail.value("text", "") == line)
                return e.time;
        }
        return -1.0;
    }
    double now() const { return engine_.time().time(); }

    br_sc_raycast* ray = nullptr;
    br_sc_player_melihat_target* looks = nullptr;
    Material m_kulit, m_layar_mati, m_sinyal, m_nelpon;
    AudioClip suara_pintu_lift, suara_putus_telepon, suara_taruh_nampan, suara_senandung, suara_nada_panggil;

private:
    std::vector<GameObject*> boxes_;
};

// --- scene start ------------------------------------------------------------------------------------

TEST_F(LookTriggersTest, SceneStartHidesTheStoryBoxesAndStacksTheSecondDeskTray) {
    // Night 1 is opened first as the counterpart: the listening box stays visible there, so its
    // being hidden in night 2 below is a choice by scenario and not a fixed state.
    open(1);
    EXPECT_TRUE(looks->cube_mendengar_suara_di_kamar_mandi->active_self()) << "the listening box of night 1";
    open(2);
    EXPECT_TRUE(looks->bisa_menyentuh_collider);
    EXPECT_TRUE(ray->enabled());
    for (auto* hidden :
         {looks->cube_mendengar_suara_di_kamar_mandi, looks->Cube_ending_skenario_6, looks->nampan_di_meja_1,
          looks->nampan_di_meja_2, looks->Cube_pemuncul_nampan_di_meja, looks->Cube_pembuka_lift_setengah,
          looks->Cube_penghalang_jalan_di_lift, looks->Cube_pembatas_lift_setengah_kebuka,
          looks->canvas_glitch, looks->Cube_kepala_ibu})
        EXPECT_FALSE(hidden->active_self()) << hidden->name();
    EXPECT_FALSE(looks->audio_suara_di_kamar_mandi->enabled());
    EXPECT_FALSE(looks->nengok);
    const glm::vec3 lower = looks->nampan_di_meja_1->local_position();
    // Compared exactly, so the second tray has to be placed by this very sum: a y of 0.9 becomes
    // 0.915, with x and z unchanged.
    EXPECT_EQ(looks->nampan_di_meja_2->local_position(), lower + glm::vec3(0.0f, 0.015f, 0.0f));
}

// --- turning towards a target ------------------------------------------------------------------------

TEST_F(LookTriggersTest, TurnsLevelTowardsTheTargetEasingInAndNeverPastIt) {
    struct Case {
        const char* name;
        glm::vec3 target;
        float speed;
    };
    const Case cases[] = {
        {"a quarter to the right", {4.0f, 1.0f, 0.0f}, 4.0f},
        {"behind on the left", {-3.0f, 0.2f, -4.0f}, 4.0f},
        {"almost straight behind", {0.05f, 1.6f, -5.0f}, 4.0f},
        {"high above and ahead", {1.0f, 12.0f, 2.0f}, 4.0f},
        // Faster than one frame can take: the turn ends on the target in one frame.
        {"a fast turn to the right", {4.0f, 1.0f, 1.0f}, 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(2);
        auto& target = engine_.scene()->create_object("ibu");
        target.set_local_position(c.target);
        const glm::vec3 from = player->position();
        glm::vec3 flat = c.target - from;
        // The body turns only about the vertical axis, so the height is dropped before
        // normalizing. A target straight above would leave a zero vector here, which is why that
        // case has a test of its own.
        flat.y = 0.0f;
        flat = glm::normalize(flat);
        auto angle_left = [&] {
            const glm::vec3 f = player->forward();
            // A signed angle: zero means facing the target, and the sign tells the side. Facing +z
            // with the target along +x gives atan2(-1, 0), which is minus 90 degrees; a target
            // along -x gives plus 90.
            return std::atan2(f.x * flat.z - f.z * flat.x, glm::dot(f, flat));
        };

        const float start_angle = angle_left();
        looks->melihat_target(&target, c.speed);
        step();
        // One frame turns a factor (frame time x speed, at most all) of the way.
        EXPECT_NEAR(angle_left(), start_angle * (1.0f - std::min(c.speed / 60.0f, 1.0f)), 1e-3f);
        float previous = angle_left();
        for (int frame = 0; frame < 240; ++frame) {
            step();
            const float a = angle_left();
            // The remaining angle may not grow from one frame to the next. Together with the sign
            // check below this rules out both swinging back and overshooting; the product turns
            // negative only when the target has changed sides.
            ASSERT_LE(std::abs(a), std::abs(previous) + 1e-6f) << "frame " << frame;
            ASSERT_GE(a * start_angle, -1e-6f) << "turned past the target at frame " << frame;
            previous = a;
        }
        // Each frame at speed 4 keeps 14/15 of the angle, so after some 240 frames less than a
        // millionth is left, far inside the tolerance.
        EXPECT_NEAR(previous, 0.0f, 1e-3f) << "faces the target after four seconds";
        EXPECT_NEAR(player->up().y, 1.0f, 1e-5f) << "the body stays upright";

        // Released, the body no longer follows.
        looks->stop_melihat_target();
        const glm::quat held = player->rotation();
        // The target is moved well away from where she faces, so a turn that was still running
        // would show within the 30 frames. That is why the rotation can be compared exactly.
        target.set_local_position({-10.0f, 0.0f, 3.0f});
        step(30);
        EXPECT_EQ(player->rotation(), held);
    }
}

TEST_F(LookTriggersTest, StandingOnTheTargetKeepsTheHeading) {
    open(2);
    auto& target = engine_.scene()->create_object("di_kaki");
    // The target lies straight above her position, so the level direction has zero length and
    // gives no heading. Normalizing it would put NaN into the rotation, and NaN would fail the
    // exact comparison below.
    target.set_local_position(player->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat held = player->rotation();
    looks->melihat_target(&target, 10.0f);
    step(10);
    EXPECT_EQ(player->rotation(), held);
}

// --- the mother's place in the empty room --------------------------------------------------------------

TEST_F(LookTriggersTest, TheMothersHeadBoxBecomesUsableSixToNineSecondsAfterTheFirstEntry) {
    open(2);
    enter("cube_tempat_player_ada_disini");
    EXPECT_TRUE(looks->ada_di_area_lihat_ibu);
    EXPECT_FALSE(looks->ibu_bs_interak);
    EXPECT_EQ(control->walkingSpeed, 2.0f);
    EXPECT_EQ(control->runningSpeed, 2.0f);
    EXPECT_EQ(ray->maxDistance, 3.0f);
    const float delay = looks->durasi_interak_ibu;
    // The delay is drawn in whole seconds, so 6, 7, 8 and 9 are the values let through by these
    // three checks. The log line below prints it as an integer for the same reason.
    EXPECT_EQ(delay, std::floor(delay));
    EXPECT_GE(delay, 6.0f);
    EXPECT_LE(delay, 9.0f);
    const std::string line = "Y#SS:" + std::to_string(static_cast<int>(delay));
    EXPECT_EQ(logs(), std::vector<std::string>{line});
    // The line is logged on entry, so its time stamp is the start from which the delay is measured
    // further down.
    const double entered = logged_at(line);

    // Brackets the moment from both sides: with a delay of 7 the head is still hidden at 6.9 s and
    // shown at 7.1 s. The trace check below then narrows it to one frame.
    run_seconds(delay - 0.1);
    EXPECT_FALSE(looks->Cube_kepala_ibu->active_self());
    run_seconds(0.2);
    EXPECT_TRUE(looks->ibu_bs_interak);
    EXPECT_TRUE(looks->Cube_kepala_ibu->active_self());
    EXPECT_EQ(looks->Cube_kepala_ibu->tag(), "benda");
    EXPECT_NEAR(first("tag", "Cube_kepala_ibu", "benda") - entered, delay, 1.0 / 60.0 + 1e-9);

    // Leaving clears the look; a re-entry draws no new delay and leaves the speeds, but offers her head
    // again at once, or the night could never end.
    leave();
    EXPECT_FALSE(looks->ada_di_area_lihat_ibu);
    EXPECT_FALSE(looks->ibu_bs_interak);
    // A marker value: had the second entry slowed her again, the speed would read 2 at the end
    // instead of 4.
    control->walkingSpeed = 4.0f;
    enter("cube_tempat_player_ada_disini");
    EXPECT_TRUE(looks->ada_di_area_lihat_ibu);
    EXPECT_TRUE(looks->ibu_bs_interak);
    // Longer than the longest delay of 9 s, so anything the second entry had started with a new
    // delay would have taken effect by now.
    run_seconds(12.0);
    EXPECT_EQ(control->walkingSpeed, 4.0f);
    EXPECT_EQ(logs().size(), 1u);
}

TEST_F(LookTriggersTest, AReEntryBeforeTheMothersHeadIsOfferedWaitsForTheFirstDelay) {
    open(2);
    enter("cube_tempat_player_ada_disini");
    const float delay = looks->durasi_interak_ibu;
    run_seconds(1.0);
    leave();
    enter("cube_tempat_player_ada_disini");
    EXPECT_FALSE(looks->ibu_bs_interak) << "not before the first draw has run out";
    // Counts from the first entry. With a delay of 6 this runs 5.1 s more, about 6.1 s in all,
    // while a wait restarted by the second entry would still have 0.9 s to go.
    run_seconds(delay - 1.0 + 0.1);
    EXPECT_TRUE(looks->ibu_bs_interak);
    EXPECT_EQ(logs().size(), 1u);
}

// --- trays on the desk --------------------------------------------------------------------------------

TEST_F(LookTriggersTest, TheTrayPlacerPutsDownOneTrayAtEachOfItsFirstTwoEntries) {
    open(3);
    auto& placer = *looks->Cube_pemuncul_nampan_di_meja;
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        // Needed on every round, because the entry hides the placer and a hidden box would not be
        // entered again.
        placer.set_active(true);  // the grandmother conversation shows the placer again
        enter("Cube_pemuncul_nampan_di_meja");
        EXPECT_FALSE(placer.active_self()) << "hidden as she enters";
        EXPECT_EQ(looks->jumlah_nampan, entry);
        EXPECT_EQ(looks->nampan_di_meja_1->active_self(), true);
        EXPECT_EQ(looks->nampan_di_meja_2->active_self(), entry >= 2);
        // The sounds go 1, 2, 2: the third entry still raises the count to 3 but puts down no tray
        // and plays nothing.
        EXPECT_EQ(looks->audio_s_efek->one_shots().size(), static_cast<std::size_t>(std::min(entry, 2)));
        EXPECT_EQ(looks->audio_s_efek->one_shots().back().clip, &suara_taruh_nampan);
        leave();
    }
}

// --- doors closing behind her --------------------------------------------------------------------------

TEST_F(LookTriggersTest, TheFinishedRoomsCloserShutsTheGrandmothersDoorOnce) {
    open(6);
    auto& mawar = *looks->pintu_kamar_mawar->get_component<sc_buka_pintu>();
    mawar.membuka_pintu();
    // A door stays locked for 1 s after it moves, so 1.1 s lets that run out before the closer has
    // to act on it.
    run_seconds(1.1);
    enter("Cube_penutup_pintu_kamar_mawar_yg_finish");
    EXPECT_FALSE(mawar.buka);
    EXPECT_TRUE(looks->sekali_3);
    run_seconds(1.1);
    mawar.membuka_pintu();
    run_seconds(1.1);
    leave();
    enter("Cube_penutup_pintu_kamar_mawar_yg_finish");
    EXPECT_TRUE(mawar.buka) << "a second pass leaves the door open";
}

TEST_F(LookTriggersTest, InTheFifthNightTheCorridorCloserOffersTheChairOnceThenOnlyClosesTheDoors) {
    open(5);
    auto& mawar = *looks->pintu_kamar_mawar->get_component<sc_buka_pintu>();
    auto& mandi = *looks->pintu_kamar_mandi->get_component<sc_buka_pintu>();
    // The first pass offers the chair, the next two must not. Each round ends with the closer
    // armed again and the door shut, so all three start alike.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        mawar.membuka_pintu();
        mandi.membuka_pintu();
        run_seconds(1.1);
        // Reset before each pass, so that a "benda" tag can only come from the entry that follows.
        // Clearing the trace likewise makes first find the events of this pass.
        looks->kursi_lobby->set_tag("Untagged");
        engine_.trace().clear_recorded();

        enter("Cube_penutup_pintu");
        // Closing takes the door tag away at once, so that first "Untagged" event serves as the
        // time of entry.
        const double entered = first("tag", "pintu_kamar_mawar", "Untagged");
        EXPECT_FALSE(mawar.buka);
        EXPECT_FALSE(mandi.buka);
        EXPECT_TRUE(looks->sekali2);
        EXPECT_EQ(looks->kursi_lobby->tag(), pass == 0 ? "benda" : "Untagged");
        EXPECT_EQ(looks->id_tutup_pintu, 1);
        // The door's own lock hands it back as a door after 1 s; the closer takes that back at 1.5 s.
        run_seconds(2.0);
        EXPECT_NEAR(first("tag", "pintu_kamar_mawar", "pintu") - entered, 1.0, 1.0 / 60.0 + 1e-9);
        // The search starts 1.2 s after the entry to skip the "Untagged" written at the entry
        // itself and find the second one, due at 1.5 s.
        EXPECT_NEAR(first("tag", "pintu_kamar_mawar", "Untagged", entered + 1.2) - entered, 1.5,
                    1.0 / 60.0 + 1e-9);
        EXPECT_EQ(looks->pintu_kamar_mawar->tag(), "Untagged");
        // Only the grandmother's door is taken back at 1.5 s; the bathroom door keeps the tag its
        // own lock returned and stays usable.
        EXPECT_EQ(looks->pintu_kamar_mandi->tag(), "pintu");

        // Until the grandmother conversation re-arms it, walking through again does nothing.
        leave();
        mawar.membuka_pintu();
        run_seconds(1.1);
        enter("Cube_penutup_pintu");
        EXPECT_TRUE(mawar.buka);
        leave();
        looks->penutup_pintu_berfungsi_lg();
        EXPECT_FALSE(looks->sekali2);
        // The walk through the unarmed closer left this door open, so it is shut by hand before
        // the next round opens it again.
        mawar.menutup_pintu();
        run_seconds(1.1);
    }
}

// --- boxes that stop her --------------------------------------------------------------------------------

TEST_F(LookTriggersTest, StopBoxesHaltTheWalkAndSetTheReach) {
    struct Case {
        const char* box;
        float reach;
        bool destroyed;
    };
    const Case cases[] = {
        {"Cube_penghenti_kamar_mandi", 3.0f, false},
        {"Cube_penghenti_melihat_grup_hantu", 2.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        open(7);
        // Shown explicitly, since the entry must reach an active box for either row of the table.
        looks->Cube_penghenti_melihat_grup_hantu->set_active(true);
        enter(c.box);
        EXPECT_EQ(control->walkingSpeed, 0.0f);
        EXPECT_EQ(control->runningSpeed, 0.0f);
        EXPECT_EQ(ray->maxDistance, c.reach);
        // Works after the destruction too, because boxes_ still holds the pointer. Only the ghost
        // group's box is used up; the bathroom one remains.
        EXPECT_EQ(the_box(c.box).is_destroyed(), c.destroyed);
    }
}

// --- the sound from the bathroom ---------------------------------------------------------------------

TEST_F(LookTriggersTest, TheBathroomSoundIsHeardOnlyInsideTheListeningBoxOfTheFirstNightWhileItIsThere) {
    struct Case {
        int skenario;
        int ada_suara;
        bool heard;
    };
    // One row in which both conditions hold, and one row for each condition failing on its own:
    // the right night without the sound, and the sound on another night.
    const Case cases[] = {{1, 1, true}, {1, 0, false}, {2, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scenario " << c.skenario << ", sound stored " << c.ada_suara);
        open(c.skenario, c.ada_suara);
        // Scene start hides this box in night 2, so without this line the last row would pass
        // merely because there was nothing to enter.
        looks->cube_mendengar_suara_di_kamar_mandi->set_active(true);
        enter("cube_mendengar_suara_di_kamar_mandi");
        step();
        EXPECT_EQ(looks->audio_suara_di_kamar_mandi->enabled(), c.heard);
        leave();
        EXPECT_FALSE(looks->audio_suara_di_kamar_mandi->enabled());
        if (!c.heard)
            continue;
        // Once the sound stops for good, the box no longer switches it.
        engine_.prefs().set_int(keys::ada_suara_di_kamar_mandi, 0);
        // Switched on by hand, so that a box that still acted on leaving would be caught switching
        // it off.
        looks->audio_suara_di_kamar_mandi->set_enabled(true);
        enter("cube_mendengar_suara_di_kamar_mandi");
        leave();
        EXPECT_TRUE(looks->audio_suara_di_kamar_mandi->enabled()) << "leaving no longer switches it off";
    }
}

// --- the epilogue ---------------------------------------------------------------------------------------

TEST_F(LookTriggersTest, InTheEpilogueNoOtherBoxReactsToEnteringOrLeaving) {
    open(9);
    EXPECT_FALSE(looks->bisa_menyentuh_collider);
    EXPECT_FALSE(ray->enabled()) << "nothing can be looked at";
    // These two are shown so that the lack of a reaction comes from the epilogue's block and not
    // from hidden boxes.
    looks->Cube_pemuncul_nampan_di_meja->set_active(true);
    looks->Cube_penghenti_melihat_grup_hantu->set_active(true);
    // Two of the boxes below would change the walking speed on another night, to 2 and to 0, so an
    // unchanged value covers them both.
    const float walking = control->walkingSpeed;
    for (const char* name : {"cube_tempat_player_ada_disini", "Cube_pemuncul_nampan_di_meja",
                             "Cube_penutup_pintu", "Cube_penghenti_melihat_grup_hantu"}) {
        SCOPED_TRACE(name);
        enter(name);
        step(5);
        leave();
    }
    looks->ada_di_area_lihat_ibu = true;  // would be cleared by leaving the place box
    enter("cube_tempat_player_ada_disini");
    leave();
    EXPECT_TRUE(looks->ada_di_area_lihat_ibu);
    EXPECT_EQ(looks->jumlah_nampan, 0);
    EXPECT_TRUE(looks->Cube_pemuncul_nampan_di_meja->active_self());
    EXPECT_FALSE(looks->sekali2);
    EXPECT_FALSE(looks->sekali);
    EXPECT_FALSE(looks->Cube_penghenti_melihat_grup_hantu->is_destroyed());
    EXPECT_EQ(control->walkingSpeed, walking);
    EXPECT_TRUE(logs().empty());
}

// --- the mobile phone in the lift -------------------------------------------------------------------

TEST_F(LookTriggersTest, CallingTheColleagueLightsThePhoneAndOpensTheWayTenSecondsLater) {
    open(8);
    auto& hand = *looks->tangan_dan_hp_suster;
    // The phone has to be visible beforehand, or its disappearance after hanging up could not be
    // observed.
    hand.set_active(true);
    const double called = now();
    looks->nelpon_si_vonny();
    // Only the screen in slot 1 changes; the hand's skin has to survive the swap, so the whole
    // list is compared.
    EXPECT_EQ(hand.get_component<MeshRenderer>()->materials(), (std::vector<Material*>{&m_kulit, &m_nelpon}));
    EXPECT_TRUE(looks->audio_s_hp->is_playing());
    EXPECT_EQ(looks->audio_s_hp->clip(), &suara_nada_panggil);
    // Checks at 9.9 s and 10.1 s enclose the ten seconds, and the trace then confirms the moment
    // to within one frame.
    run_seconds(9.9);
    EXPECT_FALSE(looks->Cube_pembuka_lift_setengah->active_self());
    run_seconds(0.2);
    EXPECT_TRUE(looks->Cube_pembuka_lift_setengah->active_self());
    EXPECT_NEAR(first("activated", "Cube_pembuka_lift_setengah") - called, 10.0, 1.0 / 60.0 + 1e-9);

    const double hung_up = now();
    looks->menutup_telepon();
    // The same source carries both sounds, so hanging up has to replace the ring tone and also end
    // its looping, or the cut-off tone would repeat.
    EXPECT_EQ(looks->audio_s_hp->clip(), &suara_putus_telepon);
    EXPECT_FALSE(looks->audio_s_hp->loop());
    EXPECT_TRUE(looks->audio_s_hp->is_playing());
    // The blocker appears as soon as she hangs up, whereas the hand follows after 1.5 s, checked
    // here at 1.4 s and 1.6 s.
    EXPECT_TRUE(looks->Cube_penghalang_jalan_di_lift->active_self());
    run_seconds(1.4);
    EXPECT_TRUE(hand.active_self());
    run_seconds(0.2);
    EXPECT_FALSE(hand.active_self()) << "the phone is put away";
    EXPECT_NEAR(first("deactivated", "tangan_dan_hp_suster") - hung_up, 1.5, 1.0 / 60.0 + 1e-9);
}

}  // namespace
}  // namespace velmora::testing
