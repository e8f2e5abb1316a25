// The interaction actions on the real ward: the press runs the action chosen by the scene name of the
// object in sight. Each test tags an object as the night would, puts its name where the look ray
// leaves it and presses the interact button, then checks the ward, the stored keys and the trace.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/interaction/sc_pergerakan_barang.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/scenario/br_sc_skenario.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_raycast;
using game::CharacterControl;

// Each test loads the ward for a night with load() and then acts either through press(), which
// bypasses the look ray, or through aim_at() and a frame, which uses it. Delays are checked by
// running the clock to just before and just after the moment an action is due.
class WardInteractionTest : public EngineTest {
protected:
    // canMove is static and outlives the scene, and many actions here lock it. Setting it on both
    // sides keeps a lock from reaching the next test, in this class or another.
    void SetUp() override { CharacterControl::canMove = true; }
    void TearDown() override { CharacterControl::canMove = true; }

    void load(int scenario, int bahasa = 0) {
        // Both keys are stored before the load because the scene start reads the night and sets up
        // the ward for it. The single frame lets that start finish, and the trace is cleared after
        // it so that later counts hold only what the test itself caused. Tests that call load() in
        // a loop get a new `look` and a fresh count each time.
        engine_.prefs().set_int(game::keys::id_skenario, scenario);
        engine_.prefs().set_int(game::keys::id_bahasa, bahasa);
        std::string error;
        ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
        look = engine_.scene()->find_component<br_sc_raycast>();
        ASSERT_NE(look, nullptr);
        step();
        engine_.trace().clear_recorded();
    }

    // Any object of the ward by name, active or not.
    GameObject& obj(const std::string& name) const {
        for (auto* object : engine_.scene()->objects()) {
            if (object->name() == name)
                return *object;
        }
        ADD_FAILURE() << "no object " << name;
        // The function returns a reference, so a missing name needs some object to return. The
        // failure is already recorded, and the first object of the scene lets the test run on to
        // its end.
        return *engine_.scene()->objects().front();
    }
    template <class T>
    T& on(const std::string& name) const {
        T* found = obj(name).get_component<T>();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // What the look ray leaves for a press: the name of an object in sight, so active and tagged.
    void press(const std::string& name, const std::string& tag = "benda") {
        // An object is active in the hierarchy only when its parents are too, so the whole chain
        // is switched on. No frame runs before the handler, so the look ray cannot overwrite
        // nama_interact. The tag is set anew on each call, which means a second press works even
        // on an object the first one untagged. Tests that care about the tag left by an action set
        // nama_interact themselves instead.
        for (GameObject* up = &obj(name); up; up = up->parent())
            up->set_active(true);
        obj(name).set_tag(tag);
        look->nama_interact = name;
        look->fungsi_tombol_interak();
    }

    int plays(const std::string& source, const std::string& clip) const {
        int count = 0;
        for (const auto& event : engine_.trace().recorded()) {
            const bool sound = event.kind == "sound_play" || event.kind == "sound_one_shot";
            count += sound && event.object == source && event.detail.value("clip", "") == clip ? 1 : 0;
        }
        return count;
    }
    int named(const std::string& kind, const std::string& name) const {
        int count = 0;
        for (const auto& event : engine_.trace().recorded())
            count += event.kind == kind && event.detail.value("name", "") == name ? 1 : 0;
        return count;
    }
    // The conversations' events of a kind, as "owner number step".
    std::vector<std::string> talks(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == kind)
                out.push_back(event.detail.value("owner", "") + " " +
                              std::to_string(event.detail.value("conversation", -1)) + " " +
                              std::to_string(event.detail.value("step", -1)));
        }
        return out;
    }
    // Where in the trace the first event of a kind is (and matches), or -1.
    long first(const std::string& kind, const std::function<bool(const TraceEvent&)>& matches = {}) const {
        // The index serves to compare the order of two events, as the lift scenes do with the
        // movement lock and the opening of the talk. An empty `matches` accepts the first event of
        // the kind.
        const auto& events = engine_.trace().recorded();
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == kind && (!matches || matches(events[i])))
                return static_cast<long>(i);
        }
        return -1;
    }
    // This also needs the parents to be on. Checks that concern an object's own switch, whatever
    // its parents do, use active_self() instead.
    bool active(const std::string& name) const { return obj(name).active_in_hierarchy(); }
    const std::string& tag(const std::string& name) const { return obj(name).tag(); }
    std::string text(const std::string& name) const { return on<Text>(name).text(); }

    // Puts the player's camera `offset` away from the centre of the object's box, looking at it. Done
    // while the night's opening holds the nurse still, so nothing turns the camera back.
    void aim_at(const std::string& name, const glm::vec3& offset) {
        GameObject& target = obj(name);
        for (GameObject* up = &target; up; up = up->parent())
            up->set_active(true);
        auto* collider = target.get_component<Collider>();
        // A collider's centre can lie away from its object's origin, so aiming at the origin could
        // miss the box. The origin is used only when there is no collider.
        const glm::vec3 centre = collider ? collider->world_center() : target.position();
        GameObject& camera = obj("MainCamera_player");
        camera.set_position(centre + offset);
        // The camera looks along +z when unrotated, so the rotation carries +z onto the direction
        // back to the target. An offset of (1, 0, 0) makes it look along -x, (0, 0, 0.9) turns it
        // right round, and (0, 0, -0.8) leaves it unrotated. The offset must not be zero, since it
        // is normalized, and its length must stay within the reach.
        camera.set_rotation(glm::rotation(glm::vec3(0, 0, 1), glm::normalize(-offset)));
    }

    br_sc_raycast* look = nullptr;
};

TEST_F(WardInteractionTest, EveryPressClearsThePromptAndDisablesTheButton) {
    load(0);
    // The prompt and the button are set by hand because press() goes round the look ray, which
    // would normally have lit them.
    look->text_e_to_intract->set_text("Interact");
    look->button_interak_aktif(true);
    press("meja_lobby");
    EXPECT_EQ(look->text_e_to_intract->text(), "");
    EXPECT_FALSE(look->Button_interak->interactable());
}

// The lobby chair: the bag goes down and the night's telephone delay starts; a later use takes the
// medicine out of the bag and offers the grandmother's door and the talk box.
TEST_F(WardInteractionTest, LobbyChairPutsTheBagDownThenTakesTheMedicineOut) {
    load(5);
    press("kursi_lobby");
    EXPECT_EQ(tag("kursi_lobby"), "Untagged");
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_EQ(text("text_progressnya"), "Putting my backpack");
    EXPECT_EQ(plays("audio_aksi", "suara_naruh_tas"), 1);
    // This counter is what separates the two uses of the chair: at 0 a press puts the bag down,
    // and from 1 on it takes the medicine out.
    EXPECT_EQ(look->id_kursi_lobby, 1);
    // The bag appears between 3.5 and 3.7 seconds after the press. The telephone delay has to wait
    // for the same moment, so neither may have happened at the first check.
    run_seconds(3.5);
    EXPECT_FALSE(active("tas"));
    EXPECT_EQ(named("sequence_started", "mulai"), 0);
    run_seconds(0.2);
    EXPECT_EQ(named("invoke", "menaruh_tas_di_kursi"), 1);
    EXPECT_TRUE(active("tas"));
    EXPECT_EQ(named("sequence_started", "mulai"), 1);

    // The first use left the chair untagged, and press() tags it again, standing in for the
    // night's later step that offers it once more.
    press("kursi_lobby");
    EXPECT_EQ(text("text_progressnya"), "Taking something in my backpack");
    EXPECT_EQ(plays("audio_aksi", "suara_ngambil_obat_di_tas"), 1);
    EXPECT_EQ(tag("pintu_kamar_mawar"), "benda");
    EXPECT_EQ(tag("Cube_ngobrol_sama_cewek"), "orang");
    EXPECT_FALSE(active("tangan_dan_obat"));
    run_seconds(3.5);
    EXPECT_FALSE(active("tangan_dan_obat")) << "not before the caption is over";
    run_seconds(0.2);
    EXPECT_TRUE(active("tangan_dan_obat"));
    EXPECT_EQ(named("sequence_started", "mulai"), 1) << "only the first use starts the telephone delay";
}

TEST_F(WardInteractionTest, CaptionsFollowTheStoredLanguage) {
    load(5, 1);
    press("kursi_lobby");
    EXPECT_EQ(text("text_progressnya"), "Menaruh tasku");
    // The second press follows at once, so its caption must replace the first without waiting for
    // the bag to be put down.
    press("botol_infus_dan_selangnya");
    EXPECT_EQ(text("text_progressnya"), "Memasang infus yang baru");
}

// The medicine room's hatch: the first use slides the medicine tray out, a later use the infusion tray.
TEST_F(WardInteractionTest, MedicineRoomBoxSlidesOutTheMedicineTrayThenTheInfusionTray) {
    load(0);
    auto& medicine = on<game::sc_pergerakan_barang>("nampan_obat");
    auto& infusion = on<game::sc_pergerakan_barang>("nampan_infus");
    press("Cube_deteksi_ruangan_obat");
    EXPECT_TRUE(medicine.minta_obat);
    EXPECT_FALSE(infusion.minta_obat);
    EXPECT_EQ(tag("Cube_penghenti"), "batas");
    EXPECT_EQ(tag("Cube_deteksi_ruangan_obat"), "Untagged");
    EXPECT_EQ(look->id_obat, 1);
    EXPECT_EQ(plays("audio_aksi", "suara_nampan_diseret"), 1);

    // A second is enough for the slide to reach the stopper, which the press tagged "batas".
    // Meeting it sets `kena` and gives the tray the tag that lets it be taken.
    run_seconds(1.0);
    EXPECT_TRUE(medicine.kena) << "the tray met its stopper";
    EXPECT_EQ(tag("nampan_obat"), "benda");

    press("Cube_deteksi_ruangan_obat");
    EXPECT_TRUE(infusion.minta_obat);
    // The counter stays at 1 on the second use: it records that the medicine tray has been asked
    // for and does not count presses.
    EXPECT_EQ(look->id_obat, 1);
}

TEST_F(WardInteractionTest, TakingATrayPutsItInTheHandAndOffersTheGrandmother) {
    load(0);
    press("nampan_obat");
    GameObject& tray = obj("nampan_obat");
    // As a child of the camera the tray follows the nurse's view. It also loses the tag that
    // press() had just given it, so it cannot be offered again while it is in her hand.
    EXPECT_EQ(tray.parent(), &obj("MainCamera_player"));
    EXPECT_EQ(tray.tag(), "Untagged");
    EXPECT_EQ(tray.layer(), layers::tangan);
    EXPECT_EQ(tag("Cube_ngobrol_sama_cewek"), "orang");
    EXPECT_EQ(tag("pintu_kamar_mawar"), "benda");
    EXPECT_EQ(plays("audio_aksi", "suara_mengambil_nampan"), 1);
    EXPECT_FALSE(active("bg_hitam_taskbar"));
}

// "contains" rows are each tested on their own, so one name can run several of them.
TEST_F(WardInteractionTest, ANameThatContainsBothTrayNamesRunsBothTrayRows) {
    load(0);
    GameObject& tray = obj("nampan_obat");
    Scene& scene = *engine_.scene();
    GameObject& both = scene.create_object("nampan_obat_dan_nampan_infus");
    // An object built in code has none of the links the ward's trays have, so the slider gets the
    // camera and the real tray's hand position here.
    auto& slider = both.add_component<game::sc_pergerakan_barang>();
    slider.MainCamera_player = &obj("MainCamera_player");
    slider.Cube_lokasi_nampan = tray.get_component<game::sc_pergerakan_barang>()->Cube_lokasi_nampan;
    press("nampan_obat_dan_nampan_infus");
    // Two plays are the proof that both rows ran. The parent and the layer would look the same
    // after one row.
    EXPECT_EQ(plays("audio_aksi", "suara_mengambil_nampan"), 2);
    EXPECT_EQ(both.parent(), &obj("MainCamera_player"));
    EXPECT_EQ(both.layer(), layers::tangan);
}

TEST_F(WardInteractionTest, InfusionBottleHangsANewBottleAndThenOffersTheTalkBox) {
    load(0);
    press("botol_infus_dan_selangnya");
    EXPECT_EQ(tag("botol_infus_dan_selangnya"), "Untagged");
    EXPECT_EQ(text("text_progressnya"), "Replacing the infusion bottle");
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(plays("audio_aksi", "suara_memasang_infus"), 1);
    // The tray is removed with the frame and not inside the press, so one step has to pass before
    // the search by name comes back empty.
    step();
    EXPECT_EQ(engine_.scene()->find("nampan_infus"), nullptr) << "the tray is used up";
    // The talk box is offered between 5.0 and 5.6 seconds after the press, once the bottle is
    // hung. The first check asks just that it is not "benda" yet, whatever tag the night gave it.
    run_seconds(5.0);
    EXPECT_NE(tag("Cube_ngobrol_sama_cewek"), "benda");
    run_seconds(0.6);
    EXPECT_EQ(tag("Cube_ngobrol_sama_cewek"), "benda");

    // A second request of the same night hangs a bottle again; the tray is already gone.
    press("botol_infus_dan_selangnya");
    // The infusion tray no longer exists, so this press has to do without it. The count of 2 shows
    // that the action ran through to its sound again.
    run_seconds(5.6);
    EXPECT_EQ(plays("audio_aksi", "suara_memasang_infus"), 2);
}

// A null `task` means that the task line is not checked for that night, not that it has to be
// empty.
struct LiftCase {
    const char* label;
    int scenario;
    bool doors_open;
    const char* task;
};

class LiftButton : public WardInteractionTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftButton, OpensTheDoorsMovesTheClockAndSetsTheTask) {
    const LiftCase& c = GetParam();
    load(c.scenario);
    auto& lift = on<Animator>("pintu_lift");
    // Read after the load, because on night nine the press must leave the doors' animation state
    // as the scene start set it.
    const int before = lift.get_integer("aksi");
    press("lift");
    int hands = 0;
    // One tween on each of the two clock hands is expected, so a total of 2 on every night, night
    // nine included, where moving the clock is the press's whole effect.
    for (const auto& event : engine_.trace().recorded())
        hands +=
            event.kind == "tween_played" && (event.object == "jarum_jam" || event.object == "jarum_menit");
    EXPECT_EQ(hands, 2) << "the clock moves on";
    EXPECT_EQ(lift.get_integer("aksi"), c.doors_open ? 1 : before);
    // press() tags the button "benda" beforehand. Night nine leaves that tag alone and the button
    // can be used again, while the other nights take it away.
    EXPECT_EQ(tag("lift"), c.scenario == 9 ? "benda" : "Untagged");
    EXPECT_EQ(plays("pintu_lift", "suara_pintu_lift"), c.doors_open ? 1 : 0);
    EXPECT_EQ(plays("audio_aksi", "suara_pintu_lift_rusak"), c.doors_open ? 1 : 0);
    if (c.doors_open) {
        // Opening the doors also shortens the look ray. Nights with closed doors are not checked
        // for it, as the reach then stays at what the scene set.
        EXPECT_FLOAT_EQ(look->maxDistance, 2.5f);
    }
    if (c.task) {
        EXPECT_TRUE(active("bg_hitam_taskbar"));
        EXPECT_EQ(text("text_taskbar"), c.task);
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, LiftButton,
                         ::testing::Values(LiftCase{"night_0", 0, true, nullptr},
                                           LiftCase{"night_3", 3, true, nullptr},
                                           LiftCase{"night_5", 5, true, "Go to your desk"},
                                           LiftCase{"night_7", 7, true, "Go to your desk"},
                                           LiftCase{"night_9_clock_only", 9, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WardInteractionTest, LiftButtonOnNightFourStopsTheNurseAndTurnsHerToTheMother) {
    load(4);
    run_seconds(1.5);  // the ride has placed the mother in front of the lift
    ASSERT_TRUE(active("ibu"));
    press("lift");
    EXPECT_TRUE(active("Capsule_deteksi_ibu_kamar_mandi"));
    auto& body = on<CharacterControl>("player");
    // The nurse is held by setting her speeds to zero and not by canMove, while
    // br_sc_player_melihat_target turns her towards the mother. The capsule switched on above is
    // the look box that starts the mother's scene on this night.
    EXPECT_EQ(body.walkingSpeed, 0.0f);
    EXPECT_EQ(body.runningSpeed, 0.0f);
    auto& turn = on<game::br_sc_player_melihat_target>("player");
    EXPECT_TRUE(turn.nengok);
    EXPECT_EQ(turn.target, &obj("ibu"));
    EXPECT_FLOAT_EQ(turn.speed_nengok, 15.0f);
}

// The broken lift of night eight: presses one to three make the button usable again after 1 s; the
// fourth starts conversation 135 and the button stays untagged.
TEST_F(WardInteractionTest, BrokenLiftButtonStartsTheConversationOnTheFourthPress) {
    load(8);
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    for (int pressed = 1; pressed <= 3; ++pressed) {
        press("lift");
        EXPECT_EQ(tag("lift"), "Untagged");
        // The tag returns between 0.9 and 1.1 seconds after the press. The button has to stay
        // untagged until then, so that holding it in view cannot count as several presses.
        run_seconds(0.9);
        EXPECT_EQ(tag("lift"), "Untagged");
        run_seconds(0.2);
        EXPECT_EQ(tag("lift"), "benda") << "after press " << pressed;
    }
    EXPECT_EQ(plays("pintu_lift", "suara_pintu_lift_rusak"), 3);
    EXPECT_NE(nenek.id_dialog, 135);
    nenek.dialog_ke = 2;
    // The name is set by hand because press() would tag the button itself. The tag given back by
    // the third wait has to be enough for the fourth press to act.
    look->nama_interact = "lift";
    look->fungsi_tombol_interak();
    EXPECT_EQ(look->jumlah_klik_tombol_lift_rusak, 4);
    EXPECT_EQ(nenek.id_dialog, 135);
    EXPECT_EQ(look->jenis_dialog, "cewek");
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    // Longer than the delay of 1 second that gave the tag back before. The count of 3 started
    // sequences confirms that the fourth press asked for no reset at all.
    run_seconds(1.5);
    EXPECT_EQ(tag("lift"), "Untagged");
    EXPECT_EQ(named("sequence_started", "tombol_lift_bisa_ditekan_lg"), 3);
}

TEST_F(WardInteractionTest, DoorOpensOnOnePressAndClosesOnTheNext) {
    load(0);
    auto& door = on<game::sc_buka_pintu>("pintu_kamar_mawar");
    press("pintu_kamar_mawar", "pintu");
    EXPECT_TRUE(door.buka) << "one press opens, the swing lock keeps it from closing at once";
    EXPECT_EQ(plays("audio_aksi", "suara_buka_pintu"), 1);
    EXPECT_EQ(tag("pintu_kamar_mawar"), "Untagged");
    // The door is untagged while it swings, which keeps a second press from reversing it midway.
    // After 1.1 seconds the swing is over and the tag is back.
    run_seconds(1.1);
    EXPECT_EQ(tag("pintu_kamar_mawar"), "pintu");
    // press() would set the tag anew and hide a door that failed to get it back, so this press
    // relies on the tag the swing restored.
    look->nama_interact = "pintu_kamar_mawar";
    look->fungsi_tombol_interak();
    EXPECT_FALSE(door.buka);
    EXPECT_EQ(plays("audio_aksi", "suara_buka_pintu"), 1) << "closing makes no opening sound";
}

TEST_F(WardInteractionTest, BathroomDoorOnNightThreeHandsTheLastStepToTheSwitch) {
    load(3);
    // The flag stands for the night's earlier steps being done. With it set, the door passes the
    // "Finish" tag to the light switch and stays untagged itself, so the night can be ended at the
    // switch alone.
    look->finish_3_ready = true;
    press("pintu_kamar_mandi", "pintu");
    EXPECT_TRUE(look->pintu_kamar_mandi_kebuka);
    EXPECT_EQ(tag("pintu_kamar_mandi"), "Untagged");
    EXPECT_EQ(tag("Cube_tombol_on_off_kamar_mandi"), "Finish");
}

TEST_F(WardInteractionTest, GrandmothersDoorRingsTheBellOnceTheFloorIsBloody) {
    load(3);
    auto& director = on<game::br_sc_skenario>("Skenario");
    // The flag is set directly in place of the events that make the floor bloody. The bell count
    // runs over both doors: it is 1 after the grandmother's and has to be 1 still after the
    // bathroom's.
    director.bool_lantai_berdarah = true;
    press("pintu_kamar_mawar", "pintu");
    EXPECT_EQ(plays("audio_efek_raycast", "suara_bel_horor_2"), 1);
    run_seconds(1.1);
    press("pintu_kamar_mandi", "pintu");
    EXPECT_EQ(plays("audio_efek_raycast", "suara_bel_horor_2"), 1) << "only the grandmother's door";
}

TEST_F(WardInteractionTest, BathroomSwitchTurnsTheLightOnThenOff) {
    load(1);
    // The object that carries the lights is reached through the look component's own link, so this
    // test does not depend on its scene name.
    auto& lights = on<game::br_sc_lampu_mati>(look->sc_Lampu_Mati->game_object().name());
    ASSERT_FALSE(lights.kamar_mandi_menyala);
    press("Cube_tombol_on_off_kamar_mandi", "lampu");
    // The scene start shrinks these two props to scale 1, and the switch brings them back to 100.
    // The change is made by the press itself, while the light's own state follows within 0.6
    // seconds.
    EXPECT_EQ(obj("tisu_toilet").local_scale(), glm::vec3(100.0f));
    EXPECT_EQ(obj("shower").local_scale(), glm::vec3(100.0f));
    EXPECT_EQ(plays("audio_aksi", "suara_lampu"), 1);
    run_seconds(0.6);
    EXPECT_TRUE(lights.kamar_mandi_menyala);
    // The extra second lets the first switching finish, so the next press is taken as a new one
    // and turns the light off.
    run_seconds(1.0);
    press("Cube_tombol_on_off_kamar_mandi", "lampu");
    run_seconds(0.6);
    EXPECT_FALSE(lights.kamar_mandi_menyala);
}

// The noise behind the bathroom door stops, and is stored as gone, once the door is open on a lit
// bathroom: by the door when the light is already on, by the switch when the door is already open.
TEST_F(WardInteractionTest, OpeningOntoTheLitBathroomSilencesTheNoiseBehindItsDoor) {
    // The two halves are tried in both orders because the check is made in two places: the door
    // looks for a light already on, and the switch looks for a door already open.
    for (const bool door_first : {false, true}) {
        SCOPED_TRACE(door_first ? "door, then the light" : "light, then the door");
        load(1);
        engine_.prefs().set_int(game::keys::ada_suara_di_kamar_mandi, 1);
        // As the listening box outside the door starts it.
        auto& noise = *look->audio_suara_di_kamar_mandi;
        // Enabling the source is what starts the noise here. The assertion matters because a
        // source that never played would pass the final check without any action.
        noise.set_enabled(true);
        ASSERT_TRUE(noise.is_playing());
        const auto first = door_first ? std::pair{"pintu_kamar_mandi", "pintu"}
                                      : std::pair{"Cube_tombol_on_off_kamar_mandi", "lampu"};
        const auto second = door_first ? std::pair{"Cube_tombol_on_off_kamar_mandi", "lampu"}
                                       : std::pair{"pintu_kamar_mandi", "pintu"};
        press(first.first, first.second);
        // Long enough for either first action to finish: the light needs up to 0.6 seconds and the
        // door's swing up to 1.1. The noise must outlast both.
        run_seconds(1.1);
        EXPECT_TRUE(noise.is_playing()) << "half of it is not enough";
        EXPECT_EQ(engine_.prefs().get_int(game::keys::ada_suara_di_kamar_mandi), 1);
        press(second.first, second.second);
        // No frame runs after the second press, so the noise and the stored key must change within
        // the press and not when the door or the light has finished moving.
        EXPECT_FALSE(noise.is_playing());
        EXPECT_EQ(engine_.prefs().get_int(game::keys::ada_suara_di_kamar_mandi), 0);
    }
}

// Night three: the mother waits in the dark bathroom; lighting it shows her and shuts the way out.
TEST_F(WardInteractionTest, BathroomSwitchWithTheMotherInsideShowsHerAndSpendsTheSwitch) {
    load(3);
    auto& mother = on<game::br_sc_ibu>("ibu");
    // The flag tells the switch that the mother is in the bathroom, and she is hidden so that only
    // the press can bring her into view. The switch and the door both lose their tags and the
    // stopper comes on, which leaves the nurse no way to darken the room or walk out.
    mother.ibu_di_kamar_mandi = true;
    obj("ibu").set_active(false);
    press("Cube_tombol_on_off_kamar_mandi", "lampu");
    EXPECT_TRUE(obj("ibu").active_self());
    EXPECT_EQ(obj("ibu").local_scale(), glm::vec3(1.0f));
    EXPECT_EQ(tag("Cube_tombol_on_off_kamar_mandi"), "Untagged");
    EXPECT_EQ(tag("pintu_kamar_mandi"), "Untagged");
    EXPECT_TRUE(obj("Cube_penghenti_kamar_mandi").active_self());
    EXPECT_EQ(plays("ibu", "suara_ibu_nangis_di_kamar_mandi"), 1);
}

TEST_F(WardInteractionTest, FinishedGrandmothersDoorStartsTheHeartMonitorOnNightsSixAndSeven) {
    // Night 5 is the contrast: the door opens on all three nights, but the monitor starts on 6 and
    // 7 only. Each load clears the trace, so each night is counted from zero.
    for (const auto& [night, beats] : {std::pair{5, 0}, std::pair{6, 1}, std::pair{7, 1}}) {
        load(night);
        press("pintu_kamar_mawar", "Finish");
        EXPECT_EQ(plays("mesin_detak_jantung", "suara_detak_jantung_1"), beats) << night;
        EXPECT_TRUE(on<game::sc_buka_pintu>("pintu_kamar_mawar").buka) << night;
    }
}

struct TalkCase {
    const char* label;
    int scenario;
    const char* tag;
    int conversation;  // -1: the one the box had
    bool lament;
};

class TalkBox : public WardInteractionTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(TalkBox, StartsTheWardConversation) {
    const TalkCase& c = GetParam();
    load(c.scenario);
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    // The number is read before the press, since most rows expect the box to keep whatever
    // conversation the night gave it.
    const int before = nenek.id_dialog;
    // The task bar is switched on first, so finding it off afterwards is the work of the press.
    obj("bg_hitam_taskbar").set_active(true);
    press("Cube_ngobrol_sama_cewek", c.tag);
    EXPECT_EQ(look->jenis_dialog, "cewek");
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_EQ(nenek.id_dialog, c.conversation < 0 ? before : c.conversation);
    EXPECT_EQ(named("sequence_started", "proses_ngomong_ibu_panjang"), c.lament ? 1 : 0);
    EXPECT_FALSE(active("bg_hitam_taskbar"));
}

// The two rows of night 5 differ in nothing but the tag: "Finish" selects conversation 11, while
// "orang" keeps the current number. On night 7 "Finish" also keeps the number but starts the
// lament as its own sequence.
INSTANTIATE_TEST_SUITE_P(Rows, TalkBox,
                         ::testing::Values(TalkCase{"a_visit", 0, "orang", -1, false},
                                           TalkCase{"night_5_finish_is_conversation_11", 5, "Finish", 11,
                                                    false},
                                           TalkCase{"night_5_person_keeps_its_number", 5, "orang", -1, false},
                                           TalkCase{"night_7_finish_is_the_lament", 7, "Finish", -1, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WardInteractionTest, GrandmothersCurtainStartsTheCurtainConversation) {
    load(3);
    press("tirai_panjang_depan_ruang_nenek");
    EXPECT_EQ(look->jenis_dialog, "tirai");
    EXPECT_EQ(tag("tirai_panjang_depan_ruang_nenek"), "Untagged");
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    // The panel behind the lines is on as soon as a conversation opens, so it shows that the talk
    // really began and was not merely named in jenis_dialog.
    EXPECT_TRUE(active("Panel_bg_dialog"));
}

TEST_F(WardInteractionTest, TelephonePressAnswersTheCall) {
    load(0);
    auto& telepon = on<game::br_sc_telepon>("telepon");
    // The telephone has to be ringing before the press, otherwise the check that it has stopped
    // would pass by itself.
    telepon.teleponnya_berbunyi();
    ASSERT_TRUE(telepon.telepon_berbunyi);
    press("telepon");
    EXPECT_EQ(look->jenis_dialog, "telepon");
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_EQ(tag("telepon"), "Untagged");
    // The handset comes off and the first call's first line is on its way.
    EXPECT_FALSE(telepon.telepon_berbunyi);
    EXPECT_FALSE(active("gagang_telepon"));
    EXPECT_EQ(plays("audio_gagang_telepon", "suara_angkat_telepon"), 1);
    EXPECT_TRUE(active("Panel_bg_dialog"));
    EXPECT_EQ(telepon.id_dialog, 0);
    EXPECT_EQ(telepon.dialog_ke, 0);
    EXPECT_FALSE(telepon.text_dialognya.empty());
    // The whole list is compared, so it fails on a wrong owner, number or step and also on a
    // second conversation started by the same press.
    EXPECT_EQ(talks("conversation_started"), std::vector<std::string>{"br_sc_telepon 0 0"});
}

TEST_F(WardInteractionTest, ComputerIsUsedOrCheckedByTheComputerState) {
    load(0);
    press("monitor");
    EXPECT_EQ(named("sequence_started", "proses_memakai_komputer"), 1);
    EXPECT_EQ(tag("monitor"), "Untagged");
    EXPECT_FALSE(CharacterControl::canMove);
    // Twenty seconds give the first use time to end. The state is then set by hand: with
    // id_komputer at 1, the same press on the same object checks the computer instead of using it.
    run_seconds(20.0);
    look->id_komputer = 1;
    press("monitor");
    EXPECT_EQ(named("sequence_started", "proses_mengecek_komputer"), 1);
}

// `offers_switch` tells whether the press tags the empty room's light switch, and `curtain_talk`
// whether a conversation opens once the curtain has moved. Both are false on nights 2 and 4, which
// differ in the bell and the blocker.
struct CurtainCase {
    const char* label;
    int scenario;
    bool offers_switch;
    bool curtain_talk;
};

class EmptyRoomCurtain : public WardInteractionTest, public ::testing::WithParamInterface<CurtainCase> {};

TEST_P(EmptyRoomCurtain, OpensHalfASecondLater) {
    const CurtainCase& c = GetParam();
    load(c.scenario);
    // The child is tagged beforehand so that night 0 has a tag to remove.
    obj("anak_kecil").set_tag("benda");
    press("tirai_panjang_depan_kosong");
    EXPECT_EQ(tag("tirai_panjang_depan_kosong"), "Untagged");
    EXPECT_EQ(look->jenis_dialog, "tirai");
    EXPECT_EQ(obj("Cube_penghalang").active_self(), c.scenario != 2) << "night 2 lets her into the room";
    EXPECT_FALSE(obj("penghalang_untuk_penakut").active_self());
    EXPECT_EQ(tag("Cube_tombol_on_off_kamar_kosong"), c.offers_switch ? "benda" : "Untagged");
    if (c.scenario == 0) {
        EXPECT_EQ(tag("anak_kecil"), "Untagged");
    }
    // The checks stand at 0.45 and 0.55 seconds, on either side of the half second. The tags and
    // the blocker change with the press, while the sound, the bell and the swap of the long
    // curtain for the short one wait for buka_tirai.
    run_seconds(0.45);
    EXPECT_EQ(named("invoke", "buka_tirai"), 0);
    run_seconds(0.1);
    EXPECT_EQ(named("invoke", "buka_tirai"), 1);
    EXPECT_EQ(plays("audio_aksi", "suara_buka_tirai"), 1);
    EXPECT_FALSE(obj("tirai_panjang_depan_kosong").active_self());
    EXPECT_TRUE(obj("tirai_pendek_kamar_kosong").active_self());
    EXPECT_FALSE(obj("Cube_penghalang_masuk_ke_kamar_kosong").active_self());
    EXPECT_EQ(plays("audio_efek_raycast", "suara_bel_horor_2"), c.scenario == 2 ? 1 : 0);
    EXPECT_EQ(active("Panel_bg_dialog"), c.curtain_talk) << "the curtain conversation opens";
}

INSTANTIATE_TEST_SUITE_P(Nights, EmptyRoomCurtain,
                         ::testing::Values(CurtainCase{"night_0_untags_the_child", 0, true, true},
                                           CurtainCase{"night_1", 1, true, true},
                                           CurtainCase{"night_2_ghosts_and_a_bell", 2, false, false},
                                           CurtainCase{"night_4_nothing_more", 4, false, false},
                                           CurtainCase{"night_7", 7, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WardInteractionTest, CurtainOnNightTwoShowsTheMotherAndChild) {
    load(2);
    // No time runs after this press, so mother, child and light are staged at once, ahead of the
    // curtain's opening half a second later. The reach drops to 1.5, so the nurse must come closer
    // before anything in the room is offered.
    press("tirai_panjang_depan_kosong");
    EXPECT_TRUE(active("cube_tempat_player_ada_disini"));
    EXPECT_FLOAT_EQ(look->maxDistance, 1.5f);
    EXPECT_FALSE(obj("Cube_penghalang").active_self());
    EXPECT_TRUE(active("anak_kecil"));
    EXPECT_TRUE(active("lampu_penerang_endng_7"));
    EXPECT_EQ(obj("tempat_tidur_kamar_kosong").layer(), layers::barang);
}

TEST_F(WardInteractionTest, EmptyRoomSwitchOnNightZeroShowsTheCryingChild) {
    load(0);
    press("Cube_tombol_on_off_kamar_kosong");
    EXPECT_TRUE(look->menyalakan_lampu_kamar_kosong);
    EXPECT_FALSE(obj("Cube_penghalang").active_self());
    EXPECT_TRUE(active("lampu_penerang_endng_7"));
    EXPECT_TRUE(active("anak_kecil"));
    // On this night the curtain takes the child's tag away and the switch gives it back, so he can
    // be looked at and spoken to only in the lit room.
    EXPECT_EQ(tag("anak_kecil"), "benda");
    EXPECT_FLOAT_EQ(look->maxDistance, 2.0f);
    EXPECT_EQ(tag("Cube_tombol_on_off_kamar_kosong"), "Untagged");
    EXPECT_EQ(plays("audio_aksi", "suara_lampu"), 1);
    EXPECT_EQ(obj("tempat_tidur_kamar_kosong").layer(), layers::barang) << "the room's things change layer";
}

TEST_F(WardInteractionTest, EmptyRoomSwitchOnNightSevenStartsTheFlashbackThreeSecondsLater) {
    load(7);
    press("Cube_tombol_on_off_kamar_kosong");
    EXPECT_TRUE(active("lampu_kamar_kosong"));
    EXPECT_EQ(tag("Cube_ngobrol_sama_cewek"), "orang");
    // The flashback is due 3 seconds after the press, and the checks stand at 2.9 and 3.1. The
    // lamp and the talk box's tag must not wait for it.
    run_seconds(2.9);
    EXPECT_EQ(named("invoke", "adegan_flashback"), 0);
    run_seconds(0.2);
    EXPECT_EQ(named("invoke", "adegan_flashback"), 1);
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    EXPECT_EQ(nenek.id_dialog, 17);
    EXPECT_EQ(look->jenis_dialog, "cewek");
    EXPECT_FALSE(active("crosshair"));
    EXPECT_EQ(on<CharacterControl>("player").lookSpeed, 0.0f);
    EXPECT_FALSE(active("Cube_penghenti_gerak_di_depan_kamar_kosong"));
    // Looking at this box starts conversation 17 as well, so untagging it keeps the flashback from
    // being started a second time by sight.
    EXPECT_EQ(tag("Cube_melihat_ibu_id_skenario_7"), "Untagged");
}

// An object whose name contains "anak_kecil" starts the empty room's curtain conversation.
TEST_F(WardInteractionTest, TheChildStartsTheCurtainConversation) {
    load(0);
    // The press alone has to open the talk: with no time run afterwards, the lock on movement and
    // the panel must both be in place already.
    press("anak_kecil");
    EXPECT_EQ(look->jenis_dialog, "tirai");
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(tag("anak_kecil"), "Untagged");
    EXPECT_TRUE(active("Panel_bg_dialog"));
}

// The two flags separate who locks the nurse. For the second girl the press does it, for the
// father it is the conversation's first step, and for the button inside the lift neither does.
struct LiftSceneCase {
    const char* label;
    const char* name;
    int conversation;
    bool locks_movement;  // by the press or the conversation's first step
    bool press_locks;     // the press itself, before the conversation opens
};

class LiftScene : public WardInteractionTest, public ::testing::WithParamInterface<LiftSceneCase> {};

TEST_P(LiftScene, StartsItsConversation) {
    const LiftSceneCase& c = GetParam();
    load(8);
    run_seconds(13.5);  // the ride up has freed the nurse
    // Movement has to be free at this point, otherwise a lock left over from the ride would be
    // taken for one made by the press.
    ASSERT_TRUE(CharacterControl::canMove);
    // The ghosts are staged by the lift scenes before the nurse can look at them.
    for (GameObject* up = &obj(c.name); up; up = up->parent())
        up->set_active(true);
    // The trace is cleared after the ghosts are switched on, so nothing recorded by the ride or by
    // their waking can be found as the first lock or the first conversation.
    engine_.trace().clear_recorded();
    press(c.name);
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    EXPECT_EQ(nenek.id_dialog, c.conversation);
    EXPECT_EQ(look->jenis_dialog, "cewek");
    EXPECT_EQ(tag(c.name), "Untagged");
    EXPECT_FALSE(active("crosshair"));
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_EQ(CharacterControl::canMove, !c.locks_movement);
    const long locked = first("movement_lock", [](const TraceEvent& e) { return !e.detail["can_move"]; });
    const long opened = first("conversation_started");
    ASSERT_GE(opened, 0);
    // Only a lock recorded before the talk opened counts as the press's own. Had the lock come at
    // event 3 and the talk at event 5, the result would be true; with the lock at 6 it is false,
    // and so it is when there is no lock and `locked` is -1.
    EXPECT_EQ(c.press_locks, locked >= 0 && locked < opened) << "the press locks before the talk opens";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LiftScene,
    ::testing::Values(LiftSceneCase{"second_girl", "Cube_kepala_cewek_2", 139, true, true},
                      LiftSceneCase{"father", "Cube_badan_bapak_1", 140, true, false},
                      LiftSceneCase{"button_inside", "tombol_lift_dalam", 141, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Look boxes that start their scene by sight alone, without the button.
TEST_F(WardInteractionTest, SeeingTheGhostGroupStartsConversation115) {
    load(7);
    obj("Cube_melihat_grup_hantu").set_tag("benda");
    aim_at("Cube_melihat_grup_hantu", {1.0f, 0.0f, 0.0f});
    step();
    // The name is still there in the frame in which the box fires, even though its tag is already
    // gone. The assertion confirms that the ray really met the box, before anything is concluded
    // from the conversation.
    ASSERT_EQ(look->nama_interact, "Cube_melihat_grup_hantu");
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    EXPECT_EQ(nenek.id_dialog, 115);
    EXPECT_EQ(look->jenis_dialog, "cewek");
    EXPECT_FLOAT_EQ(look->maxDistance, 2.0f);
    EXPECT_EQ(tag("Cube_melihat_grup_hantu"), "Untagged");
    EXPECT_FALSE(active("crosshair"));
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_FALSE(CharacterControl::canMove);
    step();
    EXPECT_EQ(look->nama_interact, "") << "untagged, the box offers nothing from the next frame";
    EXPECT_EQ(look->text_e_to_intract->text(), "");
}

TEST_F(WardInteractionTest, SeeingTheLiftCrackStartsConversation137AndRemovesTheBox) {
    load(8);
    obj("Cube_pembuka_lift_setengah").set_tag("benda");
    aim_at("Cube_pembuka_lift_setengah", {0.0f, 0.0f, -0.8f});
    auto& field = on<game::FixedTouchField>("touch_screen");
    // A finger is left on the screen on purpose. The scene has to release it and set the look
    // speed to zero, or the view would keep turning while the lift opens.
    field.Pressed = true;
    step();
    ASSERT_EQ(look->nama_interact, "Cube_pembuka_lift_setengah");
    EXPECT_EQ(on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek").id_dialog, 137);
    EXPECT_FALSE(field.Pressed);
    EXPECT_EQ(on<CharacterControl>("player").lookSpeed, 0.0f);
    EXPECT_EQ(on<CharacterControl>("player").walkingSpeed, 0.0f);
    // The removal is counted in the trace and not by searching for the name, so it also shows that
    // the box was destroyed just once.
    int destroyed = 0;
    for (const auto& event : engine_.trace().recorded())
        destroyed += event.kind == "destroyed" && event.object == "Cube_pembuka_lift_setengah";
    EXPECT_EQ(destroyed, 1);
}

TEST_F(WardInteractionTest, TheMothersHeadBoxIsInertUntilBothLookFlagsAreSet) {
    // Each round sets one flag and leaves the other unset, so a check that used either one alone
    // would fail in one of the two rounds.
    for (const auto& [in_place, may_look] : {std::pair{true, false}, std::pair{false, true}}) {
        load(2);
        obj("Cube_kepala_ibu").set_tag("benda");
        aim_at("Cube_kepala_ibu", {0.0f, 0.0f, 1.0f});
        auto& flags = on<game::br_sc_player_melihat_target>("player");
        flags.ada_di_area_lihat_ibu = in_place;
        flags.ibu_bs_interak = may_look;
        step(3);
        // The other checks are all about things that do not happen, so they would also hold if the
        // ray had missed. This one makes sure the box was in sight for them.
        ASSERT_EQ(look->nama_interact, "Cube_kepala_ibu");
        EXPECT_EQ(look->text_e_to_intract->text(), "");
        EXPECT_FALSE(look->Button_interak->interactable());
        EXPECT_EQ(tag("Cube_kepala_ibu"), "benda");
        EXPECT_EQ(named("sequence_started", "proses_ibu_bangun"), 0);
    }
}

TEST_F(WardInteractionTest, TheMothersHeadBoxWakesHerOnceBothLookFlagsAreSet) {
    load(2);
    obj("Cube_kepala_ibu").set_tag("benda");
    aim_at("Cube_kepala_ibu", {0.0f, 0.0f, 1.0f});
    auto& flags = on<game::br_sc_player_melihat_target>("player");
    flags.ada_di_area_lihat_ibu = true;
    flags.ibu_bs_interak = true;
    step();
    ASSERT_EQ(look->nama_interact, "Cube_kepala_ibu");
    // Both the head box and the mother lose their tags in the same frame that starts the waking,
    // so looking on cannot start it again and neither of them offers a prompt.
    EXPECT_EQ(tag("Cube_kepala_ibu"), "Untagged");
    EXPECT_EQ(tag("ibu"), "Untagged");
    EXPECT_EQ(named("sequence_started", "proses_ibu_bangun"), 1);
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FALSE(active("crosshair"));
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_EQ(look->text_e_to_intract->text(), "");
}

// The mother's detection capsule: night three she is in the bathroom, night four at the lift.
TEST_F(WardInteractionTest, SeeingTheMothersCapsuleStartsHerSceneOfTheNight) {
    // The same capsule and the same view serve both nights, so the stored night alone decides
    // which of the two sequences starts.
    for (const auto& [night, scene] :
         {std::pair{3, "proses_aksi_ibu_di_kamar_mandi"}, std::pair{4, "proses_ibu_teriak_depan_lift"}}) {
        load(night);
        obj("Capsule_deteksi_ibu_kamar_mandi").set_tag("benda");
        aim_at("Capsule_deteksi_ibu_kamar_mandi", {0.0f, 0.0f, 0.9f});
        step();
        ASSERT_EQ(look->nama_interact, "Capsule_deteksi_ibu_kamar_mandi") << night;
        EXPECT_EQ(named("sequence_started", scene), 1) << night;
        EXPECT_EQ(tag("Capsule_deteksi_ibu_kamar_mandi"), "Untagged");
        EXPECT_FALSE(CharacterControl::canMove);
        EXPECT_FALSE(active("crosshair"));
    }
}

// The child standing frozen by the desk: a giggle the first time, the bell, and conversation 37.
TEST_F(WardInteractionTest, SeeingTheFrozenChildGigglesRingsAndStartsConversation37) {
    load(1);
    obj("anak_kecil").set_active(true);  // the breathing call has stood him by the desk
    obj("lokasi_anak_kecil_tag_collider").set_tag("benda");
    aim_at("lokasi_anak_kecil_tag_collider", {0.0f, 0.0f, 0.9f});
    step();
    ASSERT_EQ(look->nama_interact, "lokasi_anak_kecil_tag_collider");
    EXPECT_EQ(plays("anak_kecil", "suara_anak_kecil_cekikikan"), 1);
    // The child's source also plays his other sounds, so the giggle must switch its looping off or
    // it would repeat without end.
    EXPECT_FALSE(on<AudioSource>("anak_kecil").loop());
    EXPECT_TRUE(look->sekali_anak_kecil_mematung);
    EXPECT_EQ(plays("audio_efek_raycast", "suara_bel_horor_2"), 1);
    auto& tirai = on<game::br_sc_dialog_depan_tirai>("kamar_kosong");
    EXPECT_EQ(tirai.id_dialog, 37);
    EXPECT_EQ(tag("lokasi_anak_kecil_tag_collider"), "Untagged");
    EXPECT_FALSE(CharacterControl::canMove);

    // Seen again later in the night, the giggle is not repeated.
    obj("lokasi_anak_kecil_tag_collider").set_tag("benda");
    step();
    EXPECT_EQ(plays("anak_kecil", "suara_anak_kecil_cekikikan"), 1);
    EXPECT_EQ(plays("audio_efek_raycast", "suara_bel_horor_2"), 2);
}

TEST_F(WardInteractionTest, TheFrozenChildTurnsTheScreenRed) {
    load(1);
    obj("anak_kecil").set_active(true);
    // Called directly, as this step has no object of its own to look at or press. The child must
    // be active by then, because the sequence moves him forward.
    look->anak_kecil_mematung_memerah();
    EXPECT_TRUE(active("bg_merah"));
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(named("sequence_started", "proses_anak_kecil_mematung_maju"), 1);
}

TEST_F(WardInteractionTest, SeeingTheMotherOnNightSevenStartsTheFlashback) {
    load(7);
    obj("Cube_melihat_ibu_id_skenario_7").set_tag("benda");
    aim_at("Cube_melihat_ibu_id_skenario_7", {0.0f, 0.0f, 0.9f});
    step();
    ASSERT_EQ(look->nama_interact, "Cube_melihat_ibu_id_skenario_7");
    // The flashback opens in the frame of the sighting, with the same conversation 17 that the
    // empty room's switch reaches after a wait of 3 seconds.
    EXPECT_EQ(on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek").id_dialog, 17);
    EXPECT_EQ(tag("Cube_melihat_ibu_id_skenario_7"), "Untagged");
}

// The next-line button drives the conversation that jenis_dialog names, and only that one.
TEST_F(WardInteractionTest, NextLineButtonAdvancesTheNamedConversation) {
    load(0);
    auto& nenek = on<game::br_sc_interak_nenek>("Cube_ngobrol_sama_cewek");
    auto& telepon = on<game::br_sc_telepon>("telepon");
    auto& tirai = on<game::br_sc_dialog_depan_tirai>("kamar_kosong");
    for (const char* kind : {"cewek", "telepon", "tirai", ""}) {
        // All three conversations are made ready to move on in every round, so jenis_dialog is the
        // one thing that decides which of them advances.
        nenek.ada_dialog = telepon.ada_dialog = tirai.ada_dialog = true;
        nenek.sekali = telepon.sekali = tirai.sekali = false;
        // The steps are read anew in each round because an advance stays in place. A comparison
        // with the start of the test would count the earlier rounds too.
        const int nenek_before = nenek.dialog_ke;
        const int telepon_before = telepon.dialog_ke;
        const int tirai_before = tirai.dialog_ke;
        look->jenis_dialog = kind;
        look->fungsi_tombol_next_dialog_universal();
        // As a std::string the name is compared by its text; comparing the char pointers would
        // compare addresses.
        const std::string k = kind;
        EXPECT_EQ(nenek.dialog_ke - nenek_before, k == "cewek" ? 1 : 0) << kind;
        EXPECT_EQ(telepon.dialog_ke - telepon_before, k == "telepon" ? 1 : 0) << kind;
        EXPECT_EQ(tirai.dialog_ke - tirai_before, k == "tirai" ? 1 : 0) << kind;
    }
    // Four rounds give four clicks: the empty name advances no conversation, but the button is
    // still heard.
    EXPECT_EQ(plays("audio_klik", "suara_klik"), 4);
}

TEST_F(WardInteractionTest, AnObjectUntaggedSinceTheLookIsNotActedOn) {
    load(5);
    // The name is written by hand because press() would tag the chair again. The handler must look
    // at the tag at the moment of the press, since an object can lose it after the ray has stored
    // its name, and here neither the counter nor the sound may change.
    look->nama_interact = "kursi_lobby";
    obj("kursi_lobby").set_tag("Untagged");
    look->fungsi_tombol_interak();
    EXPECT_EQ(look->id_kursi_lobby, 0);
    EXPECT_EQ(plays("audio_aksi", "suara_naruh_tas"), 0);
}

}  // namespace
}  // namespace velmora::testing
