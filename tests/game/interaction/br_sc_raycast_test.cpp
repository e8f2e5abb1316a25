// The look ray, the prompt, the interact and next-line buttons and the control panel, on a small scene
// built in code: the player's camera at the origin looking along +z, the prompt labels, the buttons and
// the sound sources. The actions of the press, which reach into the rest of the ward, are tested on the
// real ward in br_sc_raycast_ward_test.cpp.

#include "game/interaction/br_sc_raycast.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_binding.h"
#include "game/common/stored_keys.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

using game::br_sc_raycast;

// Tests compare these tints with ==, so each channel is written as a division by 255, not a
// rounded decimal: 156 / 255.0f must equal the float the button image holds, bit for bit.
const glm::vec4 tint_active{255 / 255.0f, 246 / 255.0f, 100 / 255.0f, 175 / 255.0f};
const glm::vec4 tint_inactive{156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 175 / 255.0f};

// The scene is made by build() and not in a SetUp, because the night has to be stored before the
// scene starts. `look` and `button_image` are null until a test has called build(), and a second
// call points them at the new scene's components.
class LookRayTest : public EngineTest {
protected:
    void build(int scenario = 0) {
        engine_.prefs().set_int(game::keys::id_skenario, scenario);
        Scene& scene = new_scene();
        auto& camera = scene.create_object("MainCamera_player");
        look = &camera.add_component<br_sc_raycast>();
        look->maxDistance = 3.0f;

        look->text_e_to_intract = &scene.create_object("text_e_to_intract").add_component<Text>();
        look->nama_interaksinya = &scene.create_object("nama_interaksinya").add_component<Text>();
        // A leftover text, so that the empty prompt checked after the first frame is the work of
        // the scene start and not just a new label's default.
        look->text_e_to_intract->set_text("stale");
        auto& button = scene.create_object("Button_interak");
        button_image = &button.add_component<Image>();
        look->Button_interak = &button.add_component<Button>();
        // The binding finds the handler by its method name, so Button_interak->click() takes the
        // route of a real press, while a direct call of fungsi_tombol_interak() skips the button
        // and its interactable state.
        UiBinding press;
        press.target = look;
        press.method = look->type().method("fungsi_tombol_interak");
        look->Button_interak->add_binding(press);
        look->Button_next_dialog = &scene.create_object("Button_next_dialog");
        look->Panel_tombol2x_controller = &scene.create_object("Panel_tombol2x_controller");
        look->crosshair = &scene.create_object("crosshair");

        look->anak_kecil = &scene.create_object("anak_kecil");
        look->anak_kecil->add_component<AudioSource>();
        look->audio_s = &scene.create_object("audio_aksi").add_component<AudioSource>();
        look->audio_s_efek = &scene.create_object("audio_efek_raycast").add_component<AudioSource>();
        look->audio_s_tombol = &scene.create_object("audio_klik").add_component<AudioSource>();
        look->suara_bel_horor_2 = &scene.clips().add("suara_bel_horor_2", 2.0);
        look->suara_klik = &scene.clips().add("suara_klik", 0.1);
        look->suara_anak_kecil_cekikikan = &scene.clips().add("suara_anak_kecil_cekikikan", 2.0);

        // What the scene start prepares for the actions.
        for (GameObject** prop :
             {&look->tangan_dan_obat, &look->bg_merah, &look->Capsule_deteksi_ibu_kamar_mandi,
              &look->Cube_melihat_ibu_id_skenario_7, &look->Cube_penghenti_gerak_di_depan_kamar_kosong,
              &look->Cube_penghenti_kamar_mandi, &look->Cube_penghalang, &look->cube_tempat_player_ada_disini,
              &look->lampu_penerang_endng_7, &look->Cube_penghalang_masuk_ke_kamar_kosong, &look->tisu_toilet,
              &look->shower, &look->lok_penggelap_kamar_kosong}) {
            *prop = &scene.create_object("prop");
        }
        // These three settings are the opposite of what the scene start should leave: the blocker
        // is off and must come on, the tissue is at scale 100 and must return to 1, and
        // Cube_penghalang must take over the position given here.
        look->Cube_penghalang_masuk_ke_kamar_kosong->set_active(false);
        look->tisu_toilet->set_local_scale(glm::vec3(100.0f));
        look->lok_penggelap_kamar_kosong->set_local_position({-9.5f, 1.3f, -0.2f});
        // Starting comes last, once the fields above are wired, because the scene start hides,
        // shows and moves these very objects.
        start();
    }

    // A box collider `distance` metres in front of the camera, 0.8 m wide.
    GameObject& target(const std::string& name, const std::string& tag, float distance = 2.0f) {
        auto& object = engine_.scene()->create_object(name);
        // This is the centre of a box 0.2 m deep, so the face that meets the ray is 0.1 m nearer:
        // a target at 2.0 is hit at 1.9, and one at 3.5 is hit at 3.4, beyond the reach of 3.
        object.set_local_position({0.0f, 0.0f, distance});
        object.set_tag(tag);
        object.add_component<BoxCollider>().set_size({0.8f, 0.8f, 0.2f});
        return object;
    }

    std::string prompt() const { return look->text_e_to_intract->text(); }
    std::string name_label() const { return look->nama_interaksinya->text(); }
    bool button_on() const { return look->Button_interak->interactable(); }

    int plays_on(const std::string& source, const std::string& clip) const {
        int count = 0;
        // A clip can be started in two ways, and both count. The empty default for "clip" lets
        // events without that detail pass through as no match. The trace is not cleared in these
        // tests, so a count covers the whole test so far.
        for (const auto& event : engine_.trace().recorded()) {
            const bool sound = event.kind == "sound_play" || event.kind == "sound_one_shot";
            count += sound && event.object == source && event.detail.value("clip", "") == clip ? 1 : 0;
        }
        return count;
    }
    int bells() const { return plays_on("audio_efek_raycast", "suara_bel_horor_2"); }

    br_sc_raycast* look = nullptr;
    Image* button_image = nullptr;
};

TEST_F(LookRayTest, SceneStartClearsThePromptAndHidesTheControls) {
    build();
    step();
    EXPECT_EQ(prompt(), "");
    EXPECT_EQ(look->nama_interact, "");
    EXPECT_EQ(look->jenis_dialog, "");
    EXPECT_FALSE(button_on());
    EXPECT_EQ(button_image->color(), tint_inactive);
    EXPECT_FALSE(look->Button_next_dialog->active_self());
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_FALSE(look->tangan_dan_obat->active_self());
    EXPECT_FALSE(look->Cube_penghalang->active_self());
    EXPECT_TRUE(look->Cube_penghalang_masuk_ke_kamar_kosong->active_self());
    EXPECT_EQ(look->tisu_toilet->local_scale(), glm::vec3(1.0f));
    EXPECT_EQ(look->Cube_penghalang->local_position(), glm::vec3(-9.5f, 1.3f, -0.2f));
}

// A null `name` means that no object is placed, and the tag, distance and layer are then unused.
// `shown` defaults to empty, so rows that expect no prompt can leave it out.
struct LookCase {
    const char* label;
    const char* name;
    const char* tag;
    int scenario;
    float distance;
    int layer;
    bool prompt;
    const char* shown = "";  // the name beside the prompt
};

// Each case first shows the prompt of a lobby chair, then swaps the chair for the case's object,
// so a case that shows nothing must also clear the prompt in that same frame.
class LookRayTable : public LookRayTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookRayTable, PromptFollowsWhatIsInSight) {
    const LookCase& c = GetParam();
    build(c.scenario);
    GameObject& chair = target("kursi_lobby", "benda");
    step();
    // These are assertions and not expectations because the rest of the case rests on them:
    // without a visible prompt and a lit button first, a row that expects nothing could pass
    // without anything having been cleared.
    ASSERT_EQ(prompt(), "Interact");
    ASSERT_EQ(name_label(), "Chair");
    ASSERT_TRUE(button_on());
    ASSERT_EQ(button_image->color(), tint_active);

    // The chair stands at 2 m on the same line as most rows' objects, so it has to leave the ray's
    // path before the next frame.
    chair.set_active(false);
    if (c.name)
        target(c.name, c.tag, c.distance).set_layer(c.layer);
    step();
    const bool shown = prompt() == "Interact";
    EXPECT_EQ(shown, c.prompt);
    EXPECT_EQ(button_on(), c.prompt);
    EXPECT_EQ(button_image->color(), c.prompt ? tint_active : tint_inactive);
    EXPECT_EQ(name_label(), c.prompt ? std::string(c.shown) : std::string());
    EXPECT_EQ(bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LookRayTable,
    ::testing::Values(
        LookCase{"nothing_in_sight", nullptr, "", 0, 0, 0, false},
        LookCase{"untagged", "monitor", "Untagged", 0, 2.0f, layers::default_layer, false},
        LookCase{"out_of_reach", "monitor", "benda", 0, 3.5f, layers::default_layer, false},
        LookCase{"ignore_raycast_layer", "monitor", "benda", 0, 2.0f, layers::ignore_raycast, false},
        LookCase{"thing", "monitor", "benda", 0, 2.0f, layers::default_layer, true, "Computer"},
        LookCase{"door_tag", "pintu_kamar_mandi", "pintu", 3, 2.0f, layers::default_layer, true,
                 "Bathroom door"},
        LookCase{"ghost_layer", "Cube_badan_bapak_1", "benda", 8, 2.0f, layers::hantu, true, "Man"},
        LookCase{"talk_box_as_person", "Cube_ngobrol_sama_cewek", "orang", 5, 2.0f, layers::default_layer,
                 true, "Sumiati's daughter"},
        LookCase{"talk_box_finish_other_night", "Cube_ngobrol_sama_cewek", "Finish", 4, 2.0f,
                 layers::default_layer, true, "Sumiati's daughter"},
        LookCase{"second_girl_outside_night_8", "Cube_kepala_cewek_2", "benda", 7, 2.0f,
                 layers::default_layer, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The name beside "Interact" is what a player reads, in the chosen language, read afresh each frame:
// not the object's scene name. A helper box shows the prompt alone; a scene name the table lacks
// shows as it is.
TEST_F(LookRayTest, ThePromptNamesWhatIsInSightInThePlayersLanguage) {
    const struct {
        const char* name;
        int bahasa;
        const char* shown;
    } cases[] = {
        {"telepon", 0, "Telephone"},          {"telepon", 1, "Telepon"},
        {"kursi_lobby", 1, "Kursi"},          {"nampan_obat", 0, "Medicine tray"},
        {"Cube_deteksi_ruangan_obat", 0, ""}, {"Cube_deteksi_ruangan_obat", 1, ""},
        {"rak_baru", 0, "rak_baru"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bahasa));
        engine_.prefs().set_int(game::keys::id_bahasa, c.bahasa);
        // A fresh scene for each row keeps the previous row's object, which would stand at the
        // same spot, out of the ray.
        build();
        target(c.name, "benda");
        step();
        EXPECT_EQ(prompt(), "Interact");
        EXPECT_TRUE(button_on());
        EXPECT_EQ(name_label(), c.shown);
    }
    // The language changed while she looks: the next frame's name follows it.
    engine_.prefs().set_int(game::keys::id_bahasa, 0);
    build();
    target("telepon", "benda");
    step();
    engine_.prefs().set_int(game::keys::id_bahasa, 1);
    // No rebuild comes between the two frames, so the new name can only come from reading the
    // stored language again.
    step();
    EXPECT_EQ(name_label(), "Telepon");
}

// An empty nama_interact is also the state of having nothing in sight, so a nameless object cannot
// be told from an empty view, and a press finds nothing to act on.
TEST_F(LookRayTest, AnObjectWithoutANameNeverOffersItself) {
    build();
    target("", "benda");
    step(3);
    EXPECT_EQ(look->nama_interact, "");
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(button_on());
    // Taking the count first turns the check into a difference: a press that returned early writes
    // no label, so no new "text" event appears.
    const int texts = count_events("text");
    look->fungsi_tombol_interak();
    EXPECT_EQ(count_events("text"), texts);
}

TEST_F(LookRayTest, ARayStartingInsideABoxSeesPastIt) {
    build();
    auto& room_box = engine_.scene()->create_object("cube_tempat_player_ada_disini");
    room_box.set_tag("benda");
    // The 2 m cube is centred on the camera, so the ray begins inside it and its far side is at 1
    // m. The monitor's face at 2.4 m is still within the reach of 3, though the room box also has
    // a tag that could prompt.
    room_box.add_component<BoxCollider>().set_size(glm::vec3(2.0f));
    target("monitor", "benda", 2.5f);
    step();
    EXPECT_EQ(name_label(), "Computer");
}

TEST_F(LookRayTest, TheReachIsReadEveryFrame) {
    build();
    target("monitor", "benda", 2.0f);
    // The monitor's near face is at 1.9 m, so a reach of 1.5 misses it and 2.5 meets it. The field
    // is changed after the scene start, which a reach copied at the start would not notice.
    look->maxDistance = 1.5f;
    step();
    EXPECT_EQ(prompt(), "");
    look->maxDistance = 2.5f;
    step();
    EXPECT_EQ(prompt(), "Interact");
}

TEST_F(LookRayTest, ThePromptNamesTheKeyThatActsForAPlayerOnTheKeysOrAGamepad) {
    build();
    target("monitor", "benda", 2.0f);
    // Touch comes last, so the key's name must also disappear again when the player changes device
    // in the same scene. The name label is separate and has to stay the same throughout.
    const std::pair<InputDevice, const char*> cases[] = {{InputDevice::keyboard_mouse, "[E] Interact"},
                                                         {InputDevice::gamepad, "[A] Interact"},
                                                         {InputDevice::touch, "Interact"}};
    for (const auto& [device, label] : cases) {
        engine_.input().set_device(device);
        step();
        EXPECT_EQ(prompt(), label);
        EXPECT_EQ(name_label(), "Computer") << "the thing's name beside the key's";
    }
}

TEST_F(LookRayTest, TalkBoxOnNightFiveRingsOnceAtFirstSightThenPrompts) {
    build(5);
    target("Cube_ngobrol_sama_cewek", "Finish");
    step();
    // The first frame is spent on the bell alone: it sets sekali_lihat_yuna and leaves the prompt
    // empty. With the flag set, the second frame goes on to the prompt, and thirty more frames add
    // no bell.
    EXPECT_EQ(bells(), 1);
    EXPECT_TRUE(look->sekali_lihat_yuna);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(button_on());
    step();
    EXPECT_EQ(prompt(), "Interact");
    EXPECT_EQ(name_label(), "Sumiati's daughter");
    step(30);
    EXPECT_EQ(bells(), 1);
}

TEST_F(LookRayTest, SecondGirlOnNightEightRingsOncePromptsAtOnceAndNarrowsAWideBox) {
    build(8);
    GameObject& head = target("Cube_kepala_cewek_2", "benda");
    auto* box = head.get_component<BoxCollider>();
    step();
    EXPECT_EQ(bells(), 1);
    EXPECT_EQ(prompt(), "Interact");
    EXPECT_EQ(name_label(), "Girl");
    EXPECT_TRUE(button_on());
    // The helper's box is 0.8 m wide, which counts as wide here, so all three dimensions are
    // replaced and not just the width. A box of 0.5 m is left alone, as the next test shows.
    EXPECT_EQ(box->size(), glm::vec3(0.6f, 1.5f, 1.0f));
    step(10);
    EXPECT_EQ(bells(), 1);
}

TEST_F(LookRayTest, SecondGirlKeepsANarrowBox) {
    build(8);
    GameObject& head = target("Cube_kepala_cewek_2", "benda");
    auto* box = head.get_component<BoxCollider>();
    box->set_size({0.5f, 0.5f, 0.5f});
    step();
    // The bell still rings, which shows that the first-sight step ran and that only the resizing
    // was skipped.
    EXPECT_EQ(bells(), 1);
    EXPECT_EQ(box->size(), glm::vec3(0.5f, 0.5f, 0.5f));
}

// The talk box's first-sight bell of night five and the second girl's share one flag.
TEST_F(LookRayTest, SecondGirlAfterTheFirstSightBellOnlyPrompts) {
    build(8);
    // With the flag already set, the whole first-sight step is passed over: no bell, and the box
    // keeps its 0.8 m width. The prompt does not depend on the flag.
    look->sekali_lihat_yuna = true;
    GameObject& head = target("Cube_kepala_cewek_2", "benda");
    step();
    EXPECT_EQ(bells(), 0);
    EXPECT_EQ(head.get_component<BoxCollider>()->size(), glm::vec3(0.8f, 0.8f, 0.2f));
    EXPECT_EQ(prompt(), "Interact");
}

TEST_F(LookRayTest, InteractPressActsOnlyWithSomethingInSight) {
    build();
    step();
    // Nothing in sight: neither the handler nor the disabled button does anything.
    const int texts = count_events("text");
    look->fungsi_tombol_interak();
    // The disabled button must swallow this click. That is why the count of "button" events
    // further down is 1 although click() is called twice in the test.
    look->Button_interak->click();
    EXPECT_EQ(count_events("text"), texts);

    // An object with no action of its own: the press clears the prompt and disables the button.
    target("meja_lobby", "benda");
    step();
    ASSERT_TRUE(button_on());
    look->Button_interak->click();
    EXPECT_EQ(count_events("button"), 1);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(button_on());
    EXPECT_EQ(button_image->color(), tint_inactive);
    // A press clears the prompt but leaves the name label as the last frame wrote it. The table
    // has no entry for this object, so the label shows its scene name.
    EXPECT_EQ(name_label(), "meja_lobby");
}

TEST_F(LookRayTest, NextLineButtonAlwaysClicks) {
    build();
    // None of these values finds a conversation to advance in this small scene, and the click
    // sound must come all the same. The total of 3 one-shots also shows that nothing else sounded.
    for (const char* kind : {"", "kursi", "Cewek"}) {
        look->jenis_dialog = kind;
        look->fungsi_tombol_next_dialog_universal();
    }
    EXPECT_EQ(plays_on("audio_klik", "suara_klik"), 3);
    EXPECT_EQ(count_events("sound_one_shot"), 3);
}

TEST_F(LookRayTest, ControlPanelAndNextLineButton) {
    build();
    step();
    // The next-line button is shown first so that the two calls below can be told apart: `false`
    // hides the panel and leaves this button on, while `true` brings the panel back and takes the
    // button away.
    look->munculkan_button_next_dialog();
    EXPECT_TRUE(look->Button_next_dialog->active_self());
    look->muncul_atau_hilangkan_canvas_tombol(false);
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    EXPECT_TRUE(look->Button_next_dialog->active_self());
    look->muncul_atau_hilangkan_canvas_tombol(true);
    EXPECT_TRUE(look->Panel_tombol2x_controller->active_self());
    EXPECT_FALSE(look->Button_next_dialog->active_self());
    look->hilangkan_panel_tombol2x();
    EXPECT_FALSE(look->Panel_tombol2x_controller->active_self());
    look->munculkan_button_next_dialog();
    look->hilangkan_button_next_dialog();
    EXPECT_FALSE(look->Button_next_dialog->active_self());

    // A prompt has to be on screen before hilangkan_tombol_E() runs, otherwise the empty text and
    // the grey button would prove nothing.
    target("monitor", "benda");
    step();
    look->hilangkan_tombol_E();
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(button_on());
    EXPECT_EQ(button_image->color(), tint_inactive);
}

}  // namespace
}  // namespace velmora::testing
