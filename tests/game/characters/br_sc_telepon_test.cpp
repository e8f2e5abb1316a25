// The ward telephone: ringing, answering, every call's lines in both languages, the press guard and
// the prompt timing, jumps and skips, the closes and what they hand on, and the staging of the ghosts.
// The scene is the telephone with every reference it holds; the behaviours it calls are the game's
// own, switched off so that only the telephone's calls move them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/rig.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_komputer.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/dialogue/shown_lines.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/lighting/br_sc_lampu_emergency_nyala.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/player/CharacterControl.h"
#include "game/player/sc_JoyStick.h"
#include "game/scenario/br_sc_skenario.h"
#include "support/engine_fixture.h"
#include "support/nurse_controls.h"
#include "support/ward_scene_test.h"

namespace velmora::game {
namespace {

// Length of one step in seconds. It is used to count waiting time and as the tolerance for things
// that can only happen on a step.
constexpr double frame = 1.0 / 60.0;

// Two rotations are the same when their quaternions are, up to sign.
::testing::AssertionResult faces(const GameObject& object, const glm::vec3& euler_degrees) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. Its
    // absolute value is taken because q and -q are the same rotation.
    const float d = std::abs(glm::dot(object.rotation(), quat_from_euler_degrees(euler_degrees)));
    // The limit allows about half a degree: the cosine of 0.0045 rad is roughly 1 - 1e-5, and the
    // full angle is twice that.
    if (d > 1.0f - 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << object.name() << " does not face " << euler_degrees.x << ", "
                                         << euler_degrees.y << ", " << euler_degrees.z;
}

::testing::AssertionResult stands_at(const GameObject& object, const glm::vec3& local) {
    // Compares local positions. For an object without a parent, as the ghosts here are, that is
    // also its place in the world.
    if (glm::length(object.local_position() - local) < 1e-5f)
        return ::testing::AssertionSuccess();
    const glm::vec3 p = object.local_position();
    return ::testing::AssertionFailure()
           << object.name() << " stands at " << p.x << ", " << p.y << ", " << p.z;
}

// A hand-built ward around one telephone. build() may be called several times in a test; each call
// makes a new scene and points the members below at its objects, so pointers taken before it must
// not be used after it.
class TelephoneCalls : public testing::WardSceneTest {
public:
    // The ward as far as the telephone sees it, for one night in one language.
    void build(int skenario, int bahasa = 0) {
        // Language 0 gives the English lines and 1 the Indonesian ones.
        Scene& s = new_ward(skenario, bahasa);

        // The telephone and its sounds.
        telepon_object = &make("telepon");
        ring = &telepon_object->add_component<AudioSource>();
        ring->set_loop(true);
        // Off until the telephone rings. The tests read from this source whether it is ringing and
        // with which sound.
        ring->set_enabled(false);
        telepon = &telepon_object->add_component<br_sc_telepon>();
        t().audio_s = ring;
        t().gagang_telepon = &make("gagang_telepon");
        t().audio_efek_telepon = &make("audio_efek_telepon").add_component<AudioSource>();
        t().audio_efek_teriak_nafas = &make("audio_efek_teriak_nafas").add_component<AudioSource>();
        t().suara_telepon = clip("suara_telepon");
        t().suara_alarm = clip("suara_alarm");
        t().suara_angkat_telepon = clip("suara_angkat_telepon");
        t().suara_tutup_telepon = clip("suara_tutup_telepon");
        t().suara_nafas = clip("suara_nafas");
        t().suara_ketawa_kunti = clip("suara_ketawa_kunti");

        // The dialogue box; the typewriter sits outside it, since the box is hidden between calls.
        GameObject& box = make("Panel_bg_dialog");
        // Hidden from the start, because in_call() takes a visible box to mean that a call is
        // going on.
        box.set_active(false);
        t().Panel_bg_dialog = &box;
        t().text_nama_orang = &make("text_nama_orang", &box).add_component<Text>();
        t().text_dialog = &make("text_dialog", &box).add_component<Text>();
        t().text_enter_next = &make("text_enter_next", &box).add_component<Text>();
        writer = &make("anim_text_dialog").add_component<br_sc_anim_text_dialog>();
        writer->text_dialog = t().text_dialog;
        t().sc_Anim_Text_Dialog = writer;
        t().crosshair = &make("crosshair");
        t().Button_next_dialog = &make("Button_next_dialog");
        t().Button_skip_dialog = &make("Button_skip_dialog");
        t().text_judul_ending_1 = &make("text_judul_ending_1").add_component<Text>();

        // Boxes and lights the calls switch.
        for (auto [field, name] : std::vector<std::pair<GameObject * br_sc_telepon::*, const char*>>{
                 {&br_sc_telepon::Cube_pemuncul_glith, "Cube_pemuncul_glith"},
                 {&br_sc_telepon::Cube_penghenti_melihat_grup_hantu, "Cube_penghenti_melihat_grup_hantu"},
                 {&br_sc_telepon::Cube_melihat_grup_hantu, "Cube_melihat_grup_hantu"},
                 {&br_sc_telepon::Cube_penghalang_biar_gak_deket_grup_hantu,
                  "Cube_penghalang_biar_gak_deket_grup_hantu"},
                 {&br_sc_telepon::Cube_penutup_pintu_kamar_mawar_yg_finish,
                  "Cube_penutup_pintu_kamar_mawar_yg_finish"},
                 {&br_sc_telepon::penerangan_orang, "penerangan_orang"},
                 {&br_sc_telepon::tirai_panjang_depan_kosong, "tirai_panjang_depan_kosong"},
                 {&br_sc_telepon::lokasi_bapak_nutup_lift, "lokasi_bapak_nutup_lift"},
                 {&br_sc_telepon::lokasi_bapak_mau_balas_dendam, "lokasi_bapak_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_ibu_mau_balas_dendam, "lokasi_ibu_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_cewek2_mau_balas_dendam, "lokasi_cewek2_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_anak_kecil_mau_balas_dendam, "lokasi_anak_kecil_mau_balas_dendam"},
             }) {
            // Each pair names a field and the object made for it. A new switchable object needs
            // only one more row.
            t().*field = &make(name);
        }
        // Every marker stands somewhere else, so a ghost sent to the wrong one is noticed. This
        // one lies at height 0, while the father is expected at 0.225: that staging sets the
        // height itself.
        t().lokasi_bapak_nutup_lift->set_local_position({-4.0f, 0.0f, 9.0f});
        t().lokasi_bapak_mau_balas_dendam->set_local_position({1.0f, 0.2f, 2.0f});
        t().lokasi_ibu_mau_balas_dendam->set_local_position({3.0f, 0.2f, 4.0f});
        t().lokasi_cewek2_mau_balas_dendam->set_local_position({5.0f, 0.2f, 6.0f});
        t().lokasi_anak_kecil_mau_balas_dendam->set_local_position({7.0f, 0.2f, 8.0f});

        // The grandmother.
        GameObject& nenek = make("nenek");
        t().mesh_nenek = &renderer(nenek);
        t().anim_cc_nenek = &nenek.add_component<Animator>();
        t().rig_head_nenek = &make("rig_head_nenek", &nenek);
        // Full weight on purpose, so that the test of the scene start can see it being taken down
        // to 0.
        t().rig_head_nenek->add_component<Rig>().set_weight(1.0f);

        // The four ghosts, with their renderers and rigs at the children the staging names.
        auto ghost = [&](const char* name, int children, int mesh_child, int rig_child) -> GameObject& {
            GameObject& g = make(name);
            g.add_component<Animator>();
            for (int i = 0; i < children; ++i) {
                GameObject& part = make("bagian", &g);
                if (i == mesh_child)
                    renderer(part);
                if (i == rig_child)
                    part.add_component<Rig>();
            }
            return g;
        };
        // The part numbers have to agree with those the staging uses, and with the ones the tests
        // pass to slot() and child(). For the father these are 1 for the mesh and 2 for the rig.
        t().bapak_1 = &ghost("bapak_1", 3, 1, 2);
        t().bapak_1->add_component<NavMeshAgent>();
        t().cewek_2 = &ghost("cewek_2", 1, 0, -1);
        t().ibu = &ghost("ibu", 4, 3, 1);
        t().anak_kecil = &ghost("anak_kecil", 3, 1, 2);
        t().anim_cc_cewek2 = t().cewek_2->get_component<Animator>();
        t().PlayerCapsule = &make("PlayerCapsule");
        // The ghosts that hold the nurse are placed relative to this point, so the positions
        // expected further down depend on these numbers.
        t().PlayerCapsule->set_local_position({2.0f, 1.0f, -3.0f});
        for (auto [field, name] : std::vector<std::pair<Material * br_sc_telepon::*, const char*>>{
                 {&br_sc_telepon::m_nenek_buka_mata, "m_nenek_buka_mata"},
                 {&br_sc_telepon::m_nenek_tutup_mata, "m_nenek_tutup_mata"},
                 {&br_sc_telepon::m_cewek_2_solid, "m_cewek_2_solid"},
                 {&br_sc_telepon::m_bapak_solid, "m_bapak_solid"},
                 {&br_sc_telepon::m_ibu_solid, "m_ibu_solid"},
                 {&br_sc_telepon::m_anak_solid, "m_anak_solid"},
                 {&br_sc_telepon::m_mata_nyala, "m_mata_nyala"},
                 {&br_sc_telepon::m_ibu_balas_dendam, "m_ibu_balas_dendam"},
                 {&br_sc_telepon::m_cewek2_balas_dendam, "m_cewek2_balas_dendam"},
                 {&br_sc_telepon::m_anak_kecil_balas_dendam, "m_anak_kecil_balas_dendam"},
             }) {
            // A separate material for each field lets a test tell by the pointer alone which look
            // a ghost was given.
            t().*field = material(name);
        }

        // The mother and the child as far as the calls move them.
        mother = &t().ibu->add_component<br_sc_ibu>();
        mother->set_enabled(false);
        mother->anim_cc_ibu = t().ibu->get_component<Animator>();
        // Parts 3 and 1 are the renderer and the rig that ghost() gave her, so the mother's own
        // component and the telephone work on the same objects.
        mother->mesh_ibu = t().ibu->child(3)->get_component<MeshRenderer>();
        mother->rig_head = t().ibu->child(1);
        mother->lokasi_ibu_di_depan_kamar_kosong = &make("lokasi_ibu_di_depan_kamar_kosong");
        mother->m_ibu_flashback_transparan = material("m_ibu_flashback_transparan");
        mother->m_ibu_flashback_transparan2 = material("m_ibu_flashback_transparan2");
        mother->m_ibu_kamar_mandi = material("m_ibu_kamar_mandi");
        // Added after her four parts, so that parts 1 and 3 keep their numbers.
        mother->Capsule_deteksi_ibu_kamar_mandi = &make("Capsule_deteksi_ibu_kamar_mandi", t().ibu);
        mother->lokasi_ibu_di_kamar_mandi = &make("lokasi_ibu_di_kamar_mandi");
        // She starts on the ghosts' layer, so that the call which takes her off it has something
        // to change.
        t().ibu->set_layer(layers::hantu);
        t().sc_Ibu = mother;
        child = &t().anak_kecil->add_component<br_sc_anak_kecil>();
        child->set_enabled(false);
        child->anim_cc_anak_kecil = t().anak_kecil->get_component<Animator>();
        child->muka_anak_kecil = t().anak_kecil->child(1)->get_component<MeshRenderer>();
        child->rig_head = t().anak_kecil->child(2);
        child->lokasi_anak_kecil_depan_kamar_kosong = &make("lokasi_anak_kecil_depan_kamar_kosong");
        child->lokasi_anak_kecil_jumpscare_2 = &make("lokasi_anak_kecil_jumpscare_2");
        // The boy is expected at exactly this spot after the silent caller's conversation on the
        // third night, stored as 2.
        child->lokasi_anak_kecil_jumpscare_2->set_local_position({-6.0f, 0.225f, 2.0f});
        child->lokasi_anak_kecil_tag_collider = &make("lokasi_anak_kecil_tag_collider");
        child->lokasi_anak_kecil_tag_collider->set_active(false);
        child->m_anak_kecil_transparan = material("m_anak_kecil_transparan");
        child->m_anak_kecil_flashback_transparan2 = material("m_anak_kecil_flashback_transparan2");
        t().sc_Anak_Kecil = child;

        // The ward computer.
        computer = &make("monitor_komputer").add_component<br_sc_komputer>();
        computer->set_enabled(false);
        t().sc_Komputer = computer;

        // The emergency lamp, flashing from an earlier night's state until the scene starts, and the
        // lights of the rooms.
        GameObject& lamp = make("emergency_lamp");
        emergency = &lamp.add_component<br_sc_lampu_emergency_nyala>();
        emergency->set_enabled(false);
        emergency->emergency_lamp = &renderer(lamp);
        emergency->lampu_emergency_nyala = &make("lampu_emergency_nyala", &lamp);
        emergency->m_lampu_mati = material("m_lampu_mati");
        emergency->ada_panggilan_darurat = true;
        t().sc_Lampu_Emergency_Nyala = emergency;
        lights = &make("pengatur_lampu").add_component<br_sc_lampu_mati>();
        lights->set_enabled(false);
        lights->mesh_lampu_atas_kamar_mandi = &renderer(make("mesh_lampu_atas_kamar_mandi"));
        // The same material as the emergency lamp's, so the bathroom lamp can be recognised as out
        // by comparing pointers.
        lights->m_lampu_mati = emergency->m_lampu_mati;
        t().sc_Lampu_Mati = lights;

        // Objects the calls find by name to tag.
        for (auto [name, tag] : std::vector<std::pair<const char*, const char*>>{
                 {"monitor", "Untagged"},
                 {"Cube_deteksi_ruangan_obat", "Untagged"},
                 {"Cube_penghenti", "Untagged"},
                 {"Cube_ngobrol_sama_cewek", "orang"},
                 {"Cube_tombol_on_off_kamar_mandi", "lampu"},
                 {"pintu_kamar_mandi", "pintu"},
                 {"pintu_kamar_mawar", "Untagged"},
             }) {
            // The starting tags matter: the talk box begins as "orang" and the bathroom door as
            // "pintu", so a close that forgets to clear them is noticed.
            make(name).set_tag(tag);
        }
        // Its size is left alone here; the scene in the lift is expected to enlarge it.
        make("Cube_kepala_cewek_2").add_component<BoxCollider>().set_trigger(true);

        // The look ray and its controls.
        raycast = &make("PlayerCamera").add_component<br_sc_raycast>();
        raycast->set_enabled(false);
        raycast->text_e_to_intract = &make("text_e_to_intract").add_component<Text>();
        GameObject& interact = make("Button_interak");
        interact.add_component<Image>();
        raycast->Button_interak = &interact.add_component<Button>();
        raycast->Button_next_dialog = t().Button_next_dialog;
        panel = &make("Panel_tombol2x_controller");
        panel->set_active(false);
        raycast->Panel_tombol2x_controller = panel;
        // The normal reach of the look ray. One of the closes doubles it to 3.
        raycast->maxDistance = 1.5f;
        t().sc_Raycast = raycast;

        // The nurse.
        const testing::NurseControls nurse = testing::add_nurse_controls(s, make("player"), panel);
        // The helper also gets the controls panel, the same one the look ray holds, so both must
        // see it shown or hidden together.
        control = nurse.control;
        footsteps = nurse.footsteps;
        t().characterControl = control;
        // The boy needs the nurse as well, so this has to wait until she has been made.
        child->characterControl = control;

        // The director's taskbar and the trail of blood.
        director = &make("skenario").add_component<br_sc_skenario>();
        director->set_enabled(false);
        director->bg_hitam_taskbar = &make("bg_hitam_taskbar");
        director->text_taskbar = &make("text_taskbar").add_component<Text>();
        director->jejak_berdarah = &make("jejak_berdarah");
        // Hidden at first, so that the close which uncovers the trail can be seen doing it.
        director->jejak_berdarah->set_active(false);
        director->keset = &renderer(make("keset"));
        director->m_keset_berdarah = material("m_keset_berdarah");
        director->tirai_panjang_ruang_nenek = &make("tirai_panjang_ruang_nenek");
        director->tirai_pendek_ruang_nenek = &make("tirai_pendek_ruang_nenek");
        director->sc_Ibu = mother;
        t().sc_Skenario = director;

        // Comes last because the start-up code already works with the references set above, such
        // as the objects it hides and the title it writes.
        start();
        step();
    }

    // Valid only once build() has added the telephone; before that the pointer is null.
    br_sc_telepon& t() { return *telepon; }
    Scene& scene() { return *engine_.scene(); }
    const DialogueLibrary& lines() { return dialogue_box::lines_of(scene()); }
    std::string prompt() const { return telepon->text_enter_next->text(); }
    std::string line() const { return telepon->text_dialog->text(); }
    std::string label() const { return telepon->text_nama_orang->text(); }
    // The box is shown for as long as a call lasts and hidden when it closes, so no other flag is
    // needed.
    bool in_call() const { return telepon->Panel_bg_dialog->active_self(); }

    // As the interaction button does when the nurse uses the ringing telephone.
    void answer() {
        // Same steps in the same order as the game: hide the controls, name the telephone as the
        // one talking, stop the nurse, then lift the receiver.
        panel->set_active(false);
        // The Space key moves a call on only while this says "telepon".
        raycast->jenis_dialog = "telepon";
        control->bisa_gerak(false);
        telepon->angkat_telepon();
        // Without the tag the telephone is no longer something to use, so it cannot be answered a
        // second time during the call.
        telepon_object->set_tag("Untagged");
        director->hilangkan_taskbar();
    }

    // The telephone rings (for call `id_dialog` where one is given) and a frame passes.
    void start_ringing() {
        t().teleponnya_berbunyi();
        step();
    }
    void start_ringing(int id_dialog) {
        // Chosen before the ringing starts, so that the call is that conversation from the
        // beginning.
        t().id_dialog = id_dialog;
        start_ringing();
    }

    // Goes straight to the button's handler and not through the pointer routing, so it can also be
    // called while the button is hidden.
    void press() { telepon->fungsi_tombol_next_dialog(); }

    // Steps until the prompt is up; false if it does not come within `seconds`.
    bool wait_for_prompt(double seconds = 10.0) {
        // Looks before it steps: a prompt that is already up costs no time. The limit is counted
        // in game time, at 1/60 s a step.
        for (double waited = 0.0; waited < seconds; waited += frame) {
            if (prompt() == dialogue_box::prompt_next)
                return true;
            step();
        }
        // One more look, since the prompt may have come with the very last step.
        return prompt() == dialogue_box::prompt_next;
    }

    using Shown = testing::ShownLine;

    // Answers and presses on at every prompt until the call hangs up.
    std::vector<Shown> play_call() {
        answer();
        std::vector<Shown> shown;
        // The limit of 40 only stops a call that would never end; the longest one in the tables
        // has 15 lines.
        while (in_call() && shown.size() < 40) {
            // If a line never gets its prompt, the list stays short and the caller's comparison of
            // steps fails instead of the test hanging.
            if (!wait_for_prompt())
                break;
            // Taken down at the prompt, when the line is completely typed, and before the press
            // that replaces it.
            shown.push_back({t().dialog_ke, line(), label(), t().text_dialog->color()});
            press();
        }
        return shown;
    }

    void advance_to(int target) {
        // Stops as soon as the target line is shown, without waiting for its prompt, so a test can
        // check what changed at that moment. "Less than" is needed because jumps can pass over a
        // number.
        while (in_call() && t().dialog_ke < target && wait_for_prompt())
            press();
    }
    void play_call_to_step(int target) {
        answer();
        advance_to(target);
    }

    const Conversation& conversation(int id, int skenario) {
        // The same conversation id can have different lines on different nights, so the night is
        // part of the search.
        const Conversation* c = lines().find("br_sc_telepon", id, skenario);
        EXPECT_NE(c, nullptr);
        return *c;
    }

    // Reads one material slot of a ghost's mesh. Slot 0 is the body and slot 1, where the tests
    // check it, the glowing eyes.
    Material* slot(GameObject* object, int child, int index) {
        return object->child(child)->get_component<MeshRenderer>()->material(index);
    }

    // Plain pointers into the scene, which owns the objects. They are null until build() and are
    // replaced by each later one.
    GameObject* telepon_object = nullptr;
    br_sc_telepon* telepon = nullptr;
    AudioSource* ring = nullptr;
    br_sc_anim_text_dialog* writer = nullptr;
    br_sc_raycast* raycast = nullptr;
    CharacterControl* control = nullptr;
    AudioSource* footsteps = nullptr;
    br_sc_skenario* director = nullptr;
    br_sc_ibu* mother = nullptr;
    br_sc_anak_kecil* child = nullptr;
    br_sc_komputer* computer = nullptr;
    br_sc_lampu_emergency_nyala* emergency = nullptr;
    br_sc_lampu_mati* lights = nullptr;
    GameObject* panel = nullptr;
};

// Language 2 gets the same title as language 0, so only 1 brings up the Indonesian one.
TEST_F(TelephoneCalls, SceneStartHidesTheGhostGroupAndTitlesTheEndingInTheLanguage) {
    for (auto [bahasa, title] :
         std::vector<std::pair<int, const char*>>{{0, "Velmora"}, {1, "Kelanasa"}, {2, "Velmora"}}) {
        SCOPED_TRACE(bahasa);
        build(0, bahasa);
        EXPECT_EQ(t().text_judul_ending_1->text(), title);
        for (GameObject* hidden :
             {t().bapak_1, t().cewek_2, t().Button_skip_dialog, t().Cube_penghalang_biar_gak_deket_grup_hantu,
              t().Cube_pemuncul_glith, t().Cube_penghenti_melihat_grup_hantu, t().Cube_melihat_grup_hantu,
              t().Cube_penutup_pintu_kamar_mawar_yg_finish, t().Button_next_dialog}) {
            EXPECT_FALSE(hidden->active_self()) << hidden->name();
        }
        // build() left the weight at 1; the scene start must have lowered it.
        EXPECT_EQ(t().rig_head_nenek->get_component<Rig>()->weight(), 0.0f);
        EXPECT_FALSE(emergency->ada_panggilan_darurat);
        EXPECT_FALSE(ring->enabled());
    }
}

TEST_F(TelephoneCalls, RingsUntilAnsweredAndTheToneStopsTheFrameAfter) {
    build(0);
    t().teleponnya_berbunyi();
    EXPECT_EQ(telepon_object->tag(), "benda");
    ASSERT_TRUE(ring->is_playing());
    EXPECT_EQ(ring->clip(), t().suara_telepon);

    // The nurse-call alarm takes over a ringing telephone without falling silent.
    step();
    t().alarmnya_berbunyi(1);
    EXPECT_TRUE(ring->is_playing());
    EXPECT_EQ(ring->clip(), t().suara_alarm);

    // The frame of the answer is kept so that the recorded stop can be checked to the exact frame,
    // not just as having happened.
    const auto answered_on = scene().time().frame();
    answer();
    // Still sounding in the frame of the answer; the tone is cut by the next step.
    EXPECT_TRUE(ring->is_playing());
    step();
    EXPECT_FALSE(ring->is_playing());
    int stops = 0;
    for (const auto& event : engine_.trace().recorded()) {
        if (event.kind == "sound_stop" && event.object == "telepon") {
            ++stops;
            EXPECT_EQ(event.frame, answered_on + 1);
        }
    }
    // Exactly one stop over the whole test. Changing from the ringing to the alarm therefore did
    // not stop the sound in between.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(t().gagang_telepon->active_self());
    EXPECT_EQ(t().audio_efek_telepon->clip(), t().suara_angkat_telepon);
    EXPECT_TRUE(t().audio_efek_telepon->is_playing());
    EXPECT_FALSE(t().crosshair->active_self());
    EXPECT_FALSE(panel->active_self());
}

TEST_F(TelephoneCalls, AnsweringEndsTheNurseCallAlarmButNotTheDoorsAlarm) {
    // Alarm 1 is the nurse call, whose lamp goes out with the answer. Alarm 2 is the door's and
    // goes on flashing, although its tone stops just the same.
    for (auto [id, flashing_after] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
        SCOPED_TRACE("alarm " + std::to_string(id));
        build(6);
        t().alarmnya_berbunyi(id);
        EXPECT_EQ(emergency->id_lampu_emergency_nyala, id);
        EXPECT_TRUE(emergency->ada_panggilan_darurat);
        EXPECT_EQ(ring->clip(), t().suara_alarm);
        answer();
        EXPECT_EQ(emergency->ada_panggilan_darurat, flashing_after);
        step();
        EXPECT_FALSE(ring->is_playing());
    }
}

struct CallCase {
    int id_dialog, skenario, bahasa;
    // The values of dialog_ke that are shown. Gaps are lines folded away in that language: the
    // first call shows 0, 1, 2, 4, 5, 6, 8, 9 in English but all of 0 to 10 in Indonesian.
    std::vector<int> steps;
    const char* task;  // "" when the close shows none
};

TEST_F(TelephoneCalls, EveryCallShowsItsLinesInTheLanguageAndClosesOnThePressAfterTheLast) {
    const std::vector<CallCase> cases = {
        {0, 0, 0, {0, 1, 2, 4, 5, 6, 8, 9}, "Check the computer"},
        {0, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Cek komputer"},
        {1, 1, 0, {0, 1, 2, 3}, "Go to the pharmacy"},
        {1, 1, 1, {0, 1, 2, 3, 4}, "Ke ruang farmasi"},
        {2, 3, 0, {0, 1, 3, 4}, "Go to Mawar room"},
        {2, 3, 1, {0, 1, 2, 3, 4, 5}, "Pergi ke ruangan Mawar"},
        {2, 5, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ""},
        {2, 5, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ""},
        {2, 6, 0, {0, 1, 2, 3, 4}, "Use computer"},
        {2, 2, 1, {0, 1, 2, 3, 4}, "Gunakan komputer"},
        {3, 5, 0, {0, 1, 2, 3, 4, 5, 6, 7}, "Check the computer"},
        {3, 5, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "Cek komputer"},
        {3, 4, 0, {0, 1, 2, 3}, "Go to the pharmacy"},
        {3, 4, 1, {0, 1, 2, 3, 4}, "Pergi ke ruang farmasi"},
        {4, 7, 0, {0, 1, 2}, "Go to Mawar room"},
        {4, 6, 1, {0, 1, 2}, "Pergi ke ruang Mawar"},
        {4, 2, 0, {0, 1, 2, 3, 4}, ""},
        {4, 8, 1, {0, 1, 2, 3, 4}, ""},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE("conversation " + std::to_string(c.id_dialog) + ", scenario " +
                     std::to_string(c.skenario) + ", language " + std::to_string(c.bahasa));
        build(c.skenario, c.bahasa);
        start_ringing(c.id_dialog);
        // Emptied first, so that a call expected to set no task is not judged by a text left from
        // before.
        director->text_taskbar->set_text("");
        const std::vector<Shown> shown = play_call();

        EXPECT_EQ(testing::steps_of(shown), c.steps);
        testing::expect_lines_as_written(shown, conversation(c.id_dialog, c.skenario), lines(),
                                         "br_sc_telepon", c.bahasa);

        // The close: the nurse gets her movement, her controls and her next task.
        EXPECT_FALSE(in_call());
        EXPECT_TRUE(CharacterControl::canMove);
        EXPECT_TRUE(panel->active_self());
        EXPECT_TRUE(t().crosshair->active_self());
        EXPECT_TRUE(t().gagang_telepon->active_self());
        EXPECT_FALSE(t().Button_next_dialog->active_self());
        EXPECT_FALSE(t().Button_skip_dialog->active_self());
        EXPECT_EQ(line(), "");
        EXPECT_EQ(prompt(), "");
        EXPECT_EQ(t().audio_efek_telepon->clip(), t().suara_tutup_telepon);
        EXPECT_EQ(director->text_taskbar->text(), c.task);
        // The dark bar behind the task must be visible exactly when there is a task to read, so an
        // empty text expects it hidden.
        EXPECT_EQ(director->bg_hitam_taskbar->active_self(), c.task[0] != '\0');

        // Five seconds later the counter moves on to the next call.
        run_seconds(4.9);
        EXPECT_EQ(t().id_dialog, c.id_dialog);
        run_seconds(0.2);
        EXPECT_EQ(t().id_dialog, c.id_dialog + 1);
        EXPECT_EQ(t().dialog_ke, 0);
    }
}

struct CloseCase {
    int id_dialog, skenario;
    std::vector<std::pair<const char*, const char*>> tags;  // object name, tag after the call
    // Further checks for this close, given the fixture so that they can reach its members. May be
    // null when the tags are all there is to see.
    std::function<void(TelephoneCalls&)> check;
};

TEST_F(TelephoneCalls, EachCloseHandsOnWhatTheNightNeedsNext) {
    const std::vector<CloseCase> cases = {
        {0, 0, {{"monitor", "benda"}}, nullptr},
        {1, 0, {{"Cube_deteksi_ruangan_obat", "benda"}, {"Cube_penghenti", "batas"}}, nullptr},
        {2,
         3,
         {{"Cube_ngobrol_sama_cewek", "Untagged"},
          {"Cube_tombol_on_off_kamar_mandi", "Untagged"},
          {"pintu_kamar_mandi", "Untagged"},
          {"pintu_kamar_mawar", "Finish"}},
         [](TelephoneCalls& f) {
             EXPECT_TRUE(f.director->jejak_berdarah->active_self());
             EXPECT_TRUE(f.t().Cube_penutup_pintu_kamar_mawar_yg_finish->active_self());
             // The mother leaves the ghosts' layer, so the nurse's light and look reach her.
             EXPECT_EQ(f.t().ibu->layer(), layers::default_layer);
             // One of her parts is looked at too, since changing only the parent would leave the
             // visible mesh on the ghosts' layer.
             EXPECT_EQ(f.t().ibu->child(2)->layer(), layers::default_layer);
         }},
        {2,
         1,
         {{"monitor", "benda"}},
         [](TelephoneCalls& f) {
             // Before the sixth night the grandmother sleeps on.
             EXPECT_NE(f.t().mesh_nenek->material(0), f.t().m_nenek_buka_mata);
             // The scene start set the weight to 0, and this close must leave it there.
             EXPECT_EQ(f.t().rig_head_nenek->get_component<Rig>()->weight(), 0.0f);
         }},
        {2,
         6,
         {{"monitor", "benda"}},
         [](TelephoneCalls& f) {
             // From this night on the close wakes her: open eyes, animation 1 and the head rig at
             // full weight.
             EXPECT_EQ(f.t().mesh_nenek->material(0), f.t().m_nenek_buka_mata);
             EXPECT_EQ(f.t().anim_cc_nenek->get_integer("aksi"), 1);
             EXPECT_EQ(f.t().rig_head_nenek->get_component<Rig>()->weight(), 1.0f);
         }},
        {3,
         5,
         {{"monitor", "benda"}},
         [](TelephoneCalls& f) {
             // The test sets 7 before the call, so a 0 here shows that the close did reset the
             // number.
             EXPECT_EQ(f.raycast->id_komputer, 0);
             EXPECT_EQ(f.computer->id_proses, 1);
             // Only a skipped call is seen to shorten the computer's wait; this one was played to
             // its end.
             EXPECT_FALSE(f.computer->durasi_dipercepat);
         }},
        {3,
         0,
         {{"Cube_deteksi_ruangan_obat", "benda"}, {"Cube_penghenti", "batas"}, {"monitor", "Untagged"}},
         nullptr},
        {4,
         7,
         {},
         [](TelephoneCalls& f) {
             EXPECT_TRUE(f.t().Cube_pemuncul_glith->active_self());
             // The reverse of her waking: closed eyes, animation 2 and the head rig back to 0.
             EXPECT_EQ(f.t().mesh_nenek->material(0), f.t().m_nenek_tutup_mata);
             EXPECT_EQ(f.t().anim_cc_nenek->get_integer("aksi"), 2);
             EXPECT_EQ(f.t().rig_head_nenek->get_component<Rig>()->weight(), 0.0f);
         }},
        {4,
         2,
         {},
         [](TelephoneCalls& f) {
             EXPECT_FALSE(f.t().penerangan_orang->active_self());
             EXPECT_FALSE(f.t().audio_efek_teriak_nafas->is_playing());
             // The table of calls shows that this close gives canMove back like the others, so it
             // is the zero speeds that keep the nurse where she is.
             EXPECT_EQ(f.control->walkingSpeed, 0.0f);
             EXPECT_EQ(f.control->runningSpeed, 0.0f);
             // Twice the usual 1.5, so that things further away can be looked at while she cannot
             // walk.
             EXPECT_EQ(f.raycast->maxDistance, 3.0f);
             EXPECT_FALSE(f.t().Cube_pemuncul_glith->active_self());
             // The boy stands still at his second scare spot, and looking at him starts the curtain's talk.
             EXPECT_EQ(f.t().anak_kecil->get_component<Animator>()->get_integer("aksi"), 5);
             EXPECT_EQ(f.t().anak_kecil->local_position(), glm::vec3(-6.0f, 0.225f, 2.0f));
             EXPECT_EQ(f.child->lokasi_anak_kecil_tag_collider->tag(), "benda");
         }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE("conversation " + std::to_string(c.id_dialog) + ", scenario " +
                     std::to_string(c.skenario));
        build(c.skenario);
        // Any value other than the expected 0 will do; it proves that the close writes the number.
        raycast->id_komputer = 7;
        start_ringing(c.id_dialog);
        play_call();
        // The tags and checks below only make sense after a close, so a call that hangs ends the
        // test here.
        ASSERT_FALSE(in_call());
        for (auto [name, tag] : c.tags)
            EXPECT_EQ(scene().find(name)->tag(), tag) << name;
        if (c.check)
            c.check(*this);
    }
}

// A press counts only while the prompt is up. These are the rules that keep an impatient player
// from losing lines.
TEST_F(TelephoneCalls, PromptComesOnceTheLineIsTypedAndOnlyThenIsAPressTaken) {
    build(1);
    start_ringing();
    const double answered_at = scene().time().time();
    answer();
    const std::string first = conversation(0, 1).lines[0].en;

    // Presses while line 0 is typing do nothing.
    run_seconds(0.5);
    press();
    EXPECT_EQ(t().dialog_ke, 0);
    EXPECT_FALSE(t().Button_next_dialog->active_self());
    ASSERT_TRUE(wait_for_prompt());
    const double first_prompt_after = scene().time().time() - answered_at;
    // Typing takes 0.035 s for each unit of the text's length, with 0.25 s before the prompt. A
    // length of 20 would give 0.7 + 0.25 = 0.95 s.
    const double expected_first = br_sc_anim_text_dialog::panjang_teks(first) * 0.035 + 0.25;
    EXPECT_GE(first_prompt_after, expected_first - 1e-6);
    // Never early, and at most one frame late, because the prompt can only be noticed on a step.
    // The 1e-6 covers rounding.
    EXPECT_LT(first_prompt_after, expected_first + frame + 1e-6);
    EXPECT_EQ(line(), first);
    EXPECT_TRUE(t().Button_next_dialog->active_self());

    // One press advances one step; a second one at once is not taken.
    const double pressed_at = scene().time().time();
    press();
    // The first press has already taken the prompt away, so the second finds none and is dropped.
    // The counter goes to 1, not 2.
    press();
    EXPECT_EQ(t().dialog_ke, 1);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(t().Button_next_dialog->active_self());
    ASSERT_TRUE(wait_for_prompt());
    const double second = br_sc_anim_text_dialog::panjang_teks(conversation(0, 1).lines[1].en) * 0.035 + 0.25;
    EXPECT_NEAR(scene().time().time() - pressed_at, second, frame + 1e-6);
    EXPECT_TRUE(t().Button_next_dialog->active_self());

    // Nor while the game is paused.
    engine_.prefs().set_int(keys::lg_pause, 1);
    // The prompt is up here, so only the pause can be what holds the press back.
    press();
    EXPECT_EQ(t().dialog_ke, 1);
    engine_.prefs().set_int(keys::lg_pause, 0);
    // The same press works as soon as the pause is lifted, without a step in between: the refused
    // one has used nothing up.
    press();
    EXPECT_EQ(t().dialog_ke, 2);
}

TEST_F(TelephoneCalls, TheLanguageIsReadAfreshForEveryLine) {
    build(0, 0);
    start_ringing();
    answer();
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(label(), "Me:");
    // Changed in the middle of the call, while the first line is still on screen. Only lines shown
    // after this are affected.
    engine_.prefs().set_int(keys::id_bahasa, 1);
    press();
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(label(), "Suster yang lain:");
    EXPECT_EQ(line(), conversation(0, 0).lines[1].id);
    // Line 2 shown in Indonesian arms no jump: line 3 follows.
    press();
    ASSERT_TRUE(wait_for_prompt());
    press();
    ASSERT_TRUE(wait_for_prompt());
    // With the English line the call would have gone from 2 straight to 4.
    EXPECT_EQ(t().dialog_ke, 3);
    EXPECT_EQ(line(), conversation(0, 0).lines[3].id);
}

TEST_F(TelephoneCalls, TheSkipIsNeverOfferedOnTheFirstNight) {
    build(0);
    start_ringing();
    answer();
    bool offered = false;
    while (in_call() && wait_for_prompt()) {
        // Once true it stays true, so a button that shows at a single prompt is enough to fail the
        // test.
        offered = offered || t().Button_skip_dialog->active_self();
        // The target of the skip is set to 10 as on the second night in the next test; what the
        // first night withholds is the button.
        EXPECT_EQ(t().id_dialog_skip, 10);
        press();
    }
    EXPECT_FALSE(offered);
}

TEST_F(TelephoneCalls, ASkipLandsOnTheCloseAtTheNextPressEvenWithAJumpArmed) {
    build(1);
    start_ringing();
    answer();
    // Offered only from the first prompt on, not while the first line is being typed.
    EXPECT_FALSE(t().Button_skip_dialog->active_self());
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_TRUE(t().Button_skip_dialog->active_self());
    EXPECT_EQ(t().id_dialog_skip, 10);

    // Skip while line 2 (which folds line 3 in English and so arms a jump) is still typing.
    press();
    ASSERT_TRUE(wait_for_prompt());
    press();
    // Three frames are far too few to finish the line, so the skip comes while the typewriter is
    // still at work.
    step(3);
    ASSERT_EQ(t().dialog_ke, 2);
    // Makes sure that the case is the intended one: a jump is waiting at the moment of the skip.
    ASSERT_TRUE(t().lompat_dialog);
    t().fungsi_tombol_skip_dialog();
    EXPECT_EQ(line(), "*Dialogue skipped");
    EXPECT_EQ(label(), "");
    EXPECT_EQ(t().text_dialog->color(), dialogue_box::color_skip_notice);
    EXPECT_FALSE(t().Button_skip_dialog->active_self());
    // The notice needs no typing, so the next button is there at once.
    EXPECT_TRUE(t().Button_next_dialog->active_self());
    EXPECT_TRUE(computer->durasi_dipercepat);
    step(30);
    EXPECT_EQ(line(), "*Dialogue skipped");

    press();
    EXPECT_FALSE(in_call());
    // A skipped call must hand on the same things as one that was played: the task, the tag on the
    // monitor and the nurse's movement.
    EXPECT_EQ(director->text_taskbar->text(), "Check the computer");
    EXPECT_EQ(scene().find("monitor")->tag(), "benda");
    EXPECT_TRUE(CharacterControl::canMove);
}

TEST_F(TelephoneCalls, TheSharedSkipButtonLeavesTheTelephoneAloneOutsideACall) {
    build(1);
    t().fungsi_tombol_skip_dialog();
    // No skip may be left waiting, because the next call would otherwise end at its first press.
    EXPECT_FALSE(t().bisa_skip);
    EXPECT_EQ(line(), "");

    // The next call still starts at its first line.
    start_ringing();
    answer();
    ASSERT_TRUE(wait_for_prompt());
    press();
    EXPECT_EQ(t().dialog_ke, 1);
}

TEST_F(TelephoneCalls, StoryCallsAreNeverSkippable) {
    for (auto [id, skenario] :
         std::vector<std::pair<int, int>>{{2, 3}, {2, 5}, {3, 5}, {4, 6}, {4, 7}, {4, 1}}) {
        SCOPED_TRACE("conversation " + std::to_string(id) + ", scenario " + std::to_string(skenario));
        build(skenario);
        start_ringing(id);
        answer();
        bool offered = false;
        while (in_call() && wait_for_prompt()) {
            offered = offered || t().Button_skip_dialog->active_self();
            press();
        }
        EXPECT_FALSE(offered);
        // Played through to the close, so the button was looked for at every prompt and not only
        // at the first.
        EXPECT_FALSE(in_call());
    }
}

TEST_F(TelephoneCalls, TheDaughtersSecondCallOfTheFifthNightRingsAgainTenSecondsLater) {
    build(5);
    start_ringing(2);
    play_call();
    ASSERT_FALSE(in_call());
    // Checked at 9.9 s and again at 10.1 s after the close, which pins the pause between the calls
    // to 10 s.
    run_seconds(9.9);
    EXPECT_FALSE(t().telepon_berbunyi);
    run_seconds(0.2);
    EXPECT_TRUE(t().telepon_berbunyi);
    EXPECT_EQ(telepon_object->tag(), "benda");
    step();
    EXPECT_TRUE(ring->is_playing());

    // The next call is the second-floor nurse's new patient.
    answer();
    ASSERT_TRUE(wait_for_prompt());
    // The number moves on 5 s after a close, so by the second ringing at 10 s it is already 3.
    EXPECT_EQ(t().id_dialog, 3);
    EXPECT_EQ(line(), conversation(3, 5).lines[0].en);
    EXPECT_EQ(label(), "Another nurse:");
}

TEST_F(TelephoneCalls, AnsweringPastTheLastConversationHangsUpAndFreesTheNurse) {
    build(2);
    // The conversations in the tables run from 0 to 4, so there is nothing to say for 5. The
    // answer has to undo everything it did, or the nurse would be stuck without controls.
    start_ringing(5);
    answer();
    EXPECT_FALSE(in_call());
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(t().crosshair->active_self());
    EXPECT_TRUE(t().gagang_telepon->active_self());
    EXPECT_FALSE(t().ada_dialog);
    // The tone ends on the frame after the answer, as in an ordinary call.
    step();
    EXPECT_FALSE(ring->is_playing());
}

TEST_F(TelephoneCalls, ACallAnsweredBeforeTheLastOnesBookkeepingPlaysTheNextConversation) {
    build(1);
    start_ringing();
    play_call();
    // Less than the 5 s after which the number would move on by itself, so it is still 0 when the
    // telephone rings again.
    run_seconds(2.0);
    start_ringing();
    answer();
    ASSERT_TRUE(wait_for_prompt());
    // Answering must catch up on the count at once; otherwise the first conversation would be
    // heard twice.
    EXPECT_EQ(t().id_dialog, 1);
    EXPECT_EQ(line(), conversation(1, 1).lines[0].en);
    while (in_call() && wait_for_prompt())
        press();
    // Longer than the 5 s wait of the second close. A result of 2 and not 3 shows that the first
    // call's count was not added a second time.
    run_seconds(6.0);
    EXPECT_EQ(t().id_dialog, 2);
}

TEST_F(TelephoneCalls, TheSpaceKeyAdvancesLikeTheButtonButLeavesTheButtonShown) {
    build(1);
    start_ringing();
    answer();
    ASSERT_TRUE(wait_for_prompt());

    // Without a keyboard the key is ignored although the prompt is up.
    engine_.input().set_keyboard_present(false);
    engine_.input().queue_key(Key::space, true);
    step();
    engine_.input().queue_key(Key::space, false);
    step();
    EXPECT_EQ(t().dialog_ke, 0);

    engine_.input().set_keyboard_present(true);
    // Another conversation is the active one now, so the same key must not move the telephone's
    // lines on.
    raycast->jenis_dialog = "cewek";
    engine_.input().queue_key(Key::space, true);
    step();
    engine_.input().queue_key(Key::space, false);
    step();
    EXPECT_EQ(t().dialog_ke, 0);

    raycast->jenis_dialog = "telepon";
    engine_.input().queue_key(Key::space, true);
    step();
    engine_.input().queue_key(Key::space, false);
    EXPECT_EQ(t().dialog_ke, 1);
    EXPECT_EQ(prompt(), "");
    // A press on the button hides it, but after the Space key it stays visible while the next line
    // is typed.
    EXPECT_TRUE(t().Button_next_dialog->active_self());
}

TEST_F(TelephoneCalls, LinesOfTheStoryCallsSwitchTheWardAsTheyAreShown) {
    // The daughter's call for help: the door of the Mawar room is closed off from the nurse's answer on.
    build(3);
    start_ringing(2);
    play_call_to_step(1);
    // Her first line comes as the bathroom light goes out.
    EXPECT_EQ(lights->mesh_lampu_atas_kamar_mandi->material(0), emergency->m_lampu_mati);
    EXPECT_FALSE(t().Cube_penutup_pintu_kamar_mawar_yg_finish->active_self());
    advance_to(3);
    EXPECT_TRUE(t().Cube_penutup_pintu_kamar_mawar_yg_finish->active_self());

    // The fifth night: the daughter's talk box is her last one of the night from line 11 on.
    build(5);
    start_ringing(2);
    play_call_to_step(10);
    EXPECT_EQ(scene().find("Cube_ngobrol_sama_cewek")->tag(), "orang");
    advance_to(11);
    EXPECT_EQ(scene().find("Cube_ngobrol_sama_cewek")->tag(), "Finish");

    // The convulsions of the seventh night: the ghosts gather in front of the Mawar room.
    build(7);
    start_ringing(4);
    play_call_to_step(2);
    for (GameObject* shown :
         {t().anak_kecil, t().ibu, t().bapak_1, t().cewek_2, t().Cube_penghalang_biar_gak_deket_grup_hantu,
          t().Cube_penghenti_melihat_grup_hantu, t().Cube_melihat_grup_hantu,
          t().Cube_penutup_pintu_kamar_mawar_yg_finish}) {
        EXPECT_TRUE(shown->active_self()) << shown->name();
    }
    EXPECT_EQ(scene().find("pintu_kamar_mawar")->tag(), "Finish");
    EXPECT_EQ(t().ibu->get_component<Animator>()->get_integer("aksi"), 7);
    EXPECT_EQ(t().anak_kecil->get_component<Animator>()->get_integer("aksi"), 7);

    // The same call on the sixth night closes the door off but shows no ghosts.
    build(6);
    start_ringing(4);
    play_call_to_step(2);
    EXPECT_TRUE(t().Cube_penutup_pintu_kamar_mawar_yg_finish->active_self());
    EXPECT_FALSE(t().bapak_1->active_self());
    EXPECT_EQ(scene().find("pintu_kamar_mawar")->tag(), "Untagged");
}

TEST_F(TelephoneCalls, TheSilentCallerBreathesThenLaughsOverTheBreathing) {
    build(2);
    start_ringing(4);
    play_call_to_step(1);
    AudioSource& breath = *t().audio_efek_teriak_nafas;
    EXPECT_TRUE(breath.is_playing());
    EXPECT_EQ(breath.clip(), t().suara_nafas);
    EXPECT_TRUE(breath.loop());
    // The laugh is played as a one-shot on the same source. That leaves the looping breath running
    // underneath, where changing the clip would have cut it off.
    advance_to(3);
    ASSERT_EQ(breath.one_shots().size(), 1u);
    EXPECT_EQ(breath.one_shots()[0].clip, t().suara_ketawa_kunti);
    EXPECT_TRUE(breath.is_playing());
    // The text is only complete at the prompt; before that line() holds just the part typed so
    // far.
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), "Hihihihihi...");
}

TEST_F(TelephoneCalls, GhostGirlAndMotherHoldTheNurseInTheLift) {
    build(8);
    t().cewek_2_mengang_kaki();
    GameObject& girl = *t().cewek_2;
    EXPECT_TRUE(girl.active_self());
    // The nurse stands at (2, 1, -3). The girl is put at the same x and one unit further along z,
    // at a fixed height of 0.225 and not at the nurse's.
    EXPECT_TRUE(stands_at(girl, {2.0f, 0.225f, -2.0f}));
    EXPECT_TRUE(faces(girl, {0.0f, 180.0f, 0.0f}));
    EXPECT_EQ(girl.get_component<Animator>()->get_integer("aksi"), 1);
    EXPECT_EQ(girl.tag(), "Finish");
    EXPECT_EQ(slot(&girl, 0, 0), t().m_cewek_2_solid);
    EXPECT_EQ(slot(&girl, 0, 1), t().m_mata_nyala);
    EXPECT_TRUE(t().ibu->active_self());
    EXPECT_EQ(slot(t().ibu, 3, 0), t().m_ibu_solid);
    EXPECT_EQ(t().ibu->get_component<Animator>()->get_integer("aksi"), 8);
    // Larger than the head itself, so that the look ray can hit it easily.
    EXPECT_EQ(scene().find("Cube_kepala_cewek_2")->get_component<BoxCollider>()->size(),
              glm::vec3(2.25f, 1.5f, 1.0f));
    EXPECT_TRUE(engine_.log().contains("cewek_2_mengang_kaki www"));
}

TEST_F(TelephoneCalls, TheGroupHoldsTheNurseWithTheFatherAtTheLiftDoor) {
    build(8);
    t().grup_mengang_kaki();
    // Switched off because he is put in place directly; an active agent would try to keep him on
    // its own path.
    EXPECT_FALSE(t().bapak_1->get_component<NavMeshAgent>()->enabled());
    // x and z come from the marker at (-4, 0, 9), but the height is replaced by 0.225.
    EXPECT_TRUE(stands_at(*t().bapak_1, {-4.0f, 0.225f, 9.0f}));
    EXPECT_TRUE(faces(*t().bapak_1, {0.0f, 180.0f, 0.0f}));
    EXPECT_EQ(slot(t().bapak_1, 1, 0), t().m_bapak_solid);
    EXPECT_EQ(t().bapak_1->get_component<Animator>()->get_integer("aksi"), 1);
    // His head rig is off, while the boy's and the mother's are at full weight.
    EXPECT_EQ(t().bapak_1->child(2)->get_component<Rig>()->weight(), 0.0f);

    // Half a unit to one side of the nurse at (2, 1, -3) and 0.1 behind: 2 + 0.5 and -3 - 0.1.
    EXPECT_TRUE(stands_at(*t().anak_kecil, {2.5f, 0.225f, -3.1f}));
    EXPECT_TRUE(faces(*t().anak_kecil, {0.0f, -85.0f, 0.0f}));
    EXPECT_EQ(slot(t().anak_kecil, 1, 0), t().m_anak_solid);
    EXPECT_EQ(t().anak_kecil->get_component<Animator>()->get_integer("aksi"), 8);
    EXPECT_EQ(t().anak_kecil->child(2)->get_component<Rig>()->weight(), 1.0f);

    // On the other side of the nurse: 2 - 0.5 and -3 - 0.2. She and the boy are turned nearly
    // towards each other.
    EXPECT_TRUE(stands_at(*t().ibu, {1.5f, 0.225f, -3.2f}));
    EXPECT_TRUE(faces(*t().ibu, {0.0f, 78.0f, 0.0f}));
    EXPECT_EQ(t().ibu->child(1)->get_component<Rig>()->weight(), 1.0f);
    for (GameObject* g : {t().bapak_1, t().anak_kecil, t().ibu})
        EXPECT_TRUE(g->active_self()) << g->name();
}

TEST_F(TelephoneCalls, TheGroupTakesItsRevengePositions) {
    build(8);
    // Off the ghosts' layer, as the flashback's scenes leave the mother and her son.
    for (GameObject* ghost : {t().ibu, t().anak_kecil}) {
        ghost->set_layer(layers::default_layer);
        // The parts are moved as well, so the check below proves that the staging brings back
        // every part and not only the parent.
        for (int i = 0; i < ghost->child_count(); ++i)
            ghost->child(i)->set_layer(layers::default_layer);
    }
    t().grup_mau_balas_dendam();
    // What each ghost should look like: its marker, the part that carries its mesh, and its
    // material for this scene.
    struct Expected {
        GameObject* ghost;
        GameObject* marker;
        int mesh_child;
        Material* look;
    };
    for (const Expected& e : std::vector<Expected>{
             {t().bapak_1, t().lokasi_bapak_mau_balas_dendam, 1, t().m_bapak_solid},
             {t().cewek_2, t().lokasi_cewek2_mau_balas_dendam, 0, t().m_cewek2_balas_dendam},
             {t().ibu, t().lokasi_ibu_mau_balas_dendam, 3, t().m_ibu_balas_dendam},
             {t().anak_kecil, t().lokasi_anak_kecil_mau_balas_dendam, 1, t().m_anak_kecil_balas_dendam},
         }) {
        SCOPED_TRACE(e.ghost->name());
        EXPECT_TRUE(e.ghost->active_self());
        // Here the whole marker position counts, including its height of 0.2, unlike the scenes in
        // the lift with their fixed 0.225.
        EXPECT_TRUE(stands_at(*e.ghost, e.marker->local_position()));
        EXPECT_EQ(slot(e.ghost, e.mesh_child, 0), e.look);
        // All four get the glowing eyes in the second slot, whatever they wear in the first.
        EXPECT_EQ(slot(e.ghost, e.mesh_child, 1), t().m_mata_nyala);
    }
    EXPECT_EQ(t().anak_kecil->child(2)->get_component<Rig>()->weight(), 1.0f);
    // The mother crosses her arms, the boy holds her, both on the ghosts' layer.
    EXPECT_EQ(t().ibu->get_component<Animator>()->get_integer("aksi"), 9);
    EXPECT_EQ(t().anak_kecil->get_component<Animator>()->get_integer("aksi"), 7);
    for (GameObject* ghost : {t().ibu, t().anak_kecil}) {
        EXPECT_EQ(ghost->layer(), layers::hantu) << ghost->name();
        for (int i = 0; i < ghost->child_count(); ++i)
            EXPECT_EQ(ghost->child(i)->layer(), layers::hantu) << ghost->name() << " part " << i;
    }
    // Angles may be given either way round: -104.507 is the same as 255.493, so the mother faces
    // almost the same way as the father. faces() compares rotations, so the form does not matter.
    EXPECT_TRUE(faces(*t().bapak_1, {0.0f, 253.174f, 0.0f}));
    EXPECT_TRUE(faces(*t().ibu, {0.0f, -104.507f, 0.0f}));
    EXPECT_TRUE(faces(*t().cewek_2, {0.0f, 271.894f, 0.0f}));
    EXPECT_TRUE(faces(*t().anak_kecil, {-2.483f, 268.43f, 0.0f}));
}

}  // namespace
}  // namespace velmora::game
