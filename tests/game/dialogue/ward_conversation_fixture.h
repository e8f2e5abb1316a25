/*
 * Builds a ward around one br_sc_interak_nenek and plays its conversations frame by frame for the
 * tests. build() makes the objects, hands the same instances to the conversation and to the
 * behaviours it calls, and starts the scene; it must run before any other helper, because the
 * pointers they use are null until then. A test opens a talk with talk() or start_scene(), then
 * presses through it with press_when_ready(), advance_to() or play_on(). play_on() returns what
 * the box showed as ShownLine records, while one_shots() and last_event() read sounds and events
 * from the engine's trace.
 */
#pragma once

// The ward as far as the ward conversation sees it: the talk box on the daughter, the dialogue box and
// its typewriter, the objects the steps show, hide and tag, and the game's own behaviours it calls (the
// look ray, the nurse's body, the director and the telephone), switched off so that only the
// conversation's calls move them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/particle_system.h"
#include "engine/components/rig.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/br_sc_gerakan_bapak.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/dialogue/shown_lines.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/lighting/RGBShiftEffect.h"
#include "game/lighting/br_sc_animasi_glitch_sendiri.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/player/sc_JoyStick.h"
#include "game/scenario/br_sc_skenario.h"
#include "support/engine_fixture.h"
#include "support/nurse_controls.h"
#include "support/ward_scene_test.h"

namespace velmora::game::testing {

class WardConversation : public WardSceneTest {
public:
    // Frames of 1/64 s, so that the conversation's waits in quarter seconds end exactly on a frame.
    static constexpr double frame = 1.0 / 64.0;
    // The look reach when a conversation opens: the telephone's, which no bedside talk starts with.
    static constexpr float reach_before = 3.0f;

    // Objects are made and wired first and the scene is started last, so the behaviours find their
    // references set when they start. Later blocks reuse objects of earlier ones (the crosshair,
    // the lift lamp, the telephone's ghosts), so the order of the blocks matters. bahasa is 0 for
    // English and 1 for Indonesian.
    void build(int skenario, int bahasa = 0) {
        Scene& s = new_ward(skenario, bahasa);
        // Gives each sound source an object of its own, so that a trace event can be told apart by
        // the name of its object.
        auto source = [&](const char* name) {
            return &make(name).add_component<AudioSource>();
        };

        // The daughter and the talk box she carries.
        cewek = &make("cewek");
        // The conversation lives on this box, a child of the daughter, and not on the daughter
        // herself. The box goes wherever she goes, and its tag can be read back with tag_of().
        GameObject& box = make("Cube_ngobrol_sama_cewek", cewek);
        box.set_tag("orang");
        nenek = &box.add_component<br_sc_interak_nenek>();
        n().Cube_ngobrol_sama_cewek = &box;
        n().cewek = cewek;

        // The dialogue box; the typewriter sits outside it, since the box is hidden between talks.
        GameObject& panel_dialog = make("Panel_bg_dialog");
        n().Panel_bg_dialog = &panel_dialog;
        n().text_nama_orang = &make("text_nama_orang", &panel_dialog).add_component<Text>();
        n().text_dialog = &make("text_dialog", &panel_dialog).add_component<Text>();
        n().text_enter_next = &make("text_enter_next", &panel_dialog).add_component<Text>();
        writer = &make("anim_text_dialog").add_component<br_sc_anim_text_dialog>();
        // The typewriter writes into the same Text that the conversation holds, so line() returns
        // what has been typed so far, which is the whole line only once typing is done.
        writer->text_dialog = n().text_dialog;
        n().sc_Anim_Text_Dialog = writer;
        n().crosshair = &make("crosshair");
        n().Button_next_dialog = &make("Button_next_dialog");
        n().Button_skip_dialog = &make("Button_skip_dialog");
        n().Panel_abu2x = &make("Panel_abu2x");
        GameObject& black = make("Panel_bg_hitam_ending_7");
        black.add_component<Animator>();
        n().Panel_bg_hitam_ending_7 = &black;

        // The ward's objects the steps move, show and hide.
        n().Capsule_lihat_nenek = &make("Capsule_lihat_nenek");
        n().nampan_obat = &make("nampan_obat");
        n().tangan_dan_obat = &make("tangan_dan_obat");
        n().tangan_dan_hp_suster = &make("tangan_dan_hp_suster");
        n().Cube_pemuncul_nampan_di_meja = &make("Cube_pemuncul_nampan_di_meja");
        // Starts hidden, unlike the other objects of this group, so a test can see when it is
        // brought up.
        n().Cube_pemuncul_nampan_di_meja->set_active(false);
        n().Cube_penutup_pintu = &make("Cube_penutup_pintu");
        n().Cube_dapat_sinyal = &make("Cube_dapat_sinyal");
        n().Cube_biar_gak_keluar_jalur_lift = &make("Cube_biar_gak_keluar_jalur_lift");
        GameObject& lift_car = make("kabin_lift");
        n().efek_petir = &make("efek_petir", &lift_car);
        n().Skenario = &make("Skenario");
        n().Cube_lok_bapak_tendang = &make("Cube_lok_bapak_tendang", &make("lantai_ruang_nenek"));
        // The position is relative to lantai_ruang_nenek, its parent. It is well away from the
        // origin, where objects without a set position stay, so something placed at this spot can
        // be told from something never moved.
        n().Cube_lok_bapak_tendang->set_local_position({-5.0f, 0.2f, -2.0f});
        n().Spark_tombol_lift = &make("Spark_tombol_lift", &lift_car).add_component<ParticleSystem>();
        n().Smoke_tombol_lift = &make("Smoke_tombol_lift", &lift_car).add_component<ParticleSystem>();
        GameObject& lamp = make("lampu_lift", &lift_car);
        n().anim_cc_efek_lampu_lift = &lamp.add_component<Animator>();
        // No field points at these objects. Their name is the only handle on them, so a changed
        // spelling here would hide them from any lookup by name, tag_of() included.
        for (const char* name :
             {"tirai_panjang_depan_kosong", "botol_infus_dan_selangnya", "monitor", "Cube_badan_bapak_1"}) {
            make(name);
        }
        GameObject& lift_door = make("pintu_lift");
        lift_door.add_component<Animator>();
        // Kept in the fixture because the conversation gets no pointer to this source; a test
        // reaches the lift door's sound through this member.
        pintu_lift_sound = &lift_door.add_component<AudioSource>();
        GameObject& inner_button = make("tombol_lift_dalam", &lift_car);
        // Held until the director is built further down, where the same renderer becomes its
        // tombol_lift_dalam. The button's picture and its sound, audio_tombol_lift, thus sit on
        // one object.
        MeshRenderer& inner_indicator = renderer(inner_button);
        n().audio_tombol_lift = &inner_button.add_component<AudioSource>();

        // Sounds.
        n().audio_s_suster_ketawa_1 = source("audio_tawa_suster");
        n().audio_s_ibu_nangis_1 = source("audio_tangis_ibu");
        n().audio_s_detak_jantung_1 = source("mesin_detak_jantung");
        n().audio_lift = source("audio_suara_lift");
        n().audio_suara_efek = source("audio_efek_nenek");
        n().audio_suara_musik = source("audio_musik");
        n().audio_suara_musik->set_clip(clip("suara_musik"));
        // Each pair is a pointer to a member and the name for its clip, which repeats the field's
        // name. A test can therefore ask one_shots() for "suara_bel_horor" and get the plays of
        // that very field. A new clip field needs a line here, or it is left unset by this
        // fixture.
        for (auto [field, name] : std::vector<std::pair<AudioClip * br_sc_interak_nenek::*, const char*>>{
                 {&br_sc_interak_nenek::suara_tawa_suster_1, "suara_tawa_suster_1"},
                 {&br_sc_interak_nenek::suara_ibu_nangis_1, "suara_ibu_nangis_1"},
                 {&br_sc_interak_nenek::suara_detak_jantung_1, "suara_detak_jantung_1"},
                 {&br_sc_interak_nenek::suara_detak_jantung_2, "suara_detak_jantung_2"},
                 {&br_sc_interak_nenek::suara_minta_tolong_di_lift, "suara_minta_tolong_di_lift"},
                 {&br_sc_interak_nenek::suara_pintu_lift, "suara_pintu_lift"},
                 {&br_sc_interak_nenek::suara_kelip_lampu, "suara_kelip_lampu"},
                 {&br_sc_interak_nenek::suara_ledakan_tombol_lift, "suara_ledakan_tombol_lift"},
                 {&br_sc_interak_nenek::suara_awal_tombol_lift_rusak, "suara_awal_tombol_lift_rusak"},
                 {&br_sc_interak_nenek::suara_bel_horor, "suara_bel_horor"},
                 {&br_sc_interak_nenek::suara_bel_horor_2, "suara_bel_horor_2"},
             }) {
            n().*field = clip(name);
        }

        // The look ray and the control panel.
        raycast = &make("MainCamera_player").add_component<br_sc_raycast>();
        // Disabled, so the ray does not look for targets by itself, yet its fields and methods
        // stay usable: talk() and start_scene() set jenis_dialog on it directly.
        raycast->set_enabled(false);
        raycast->text_e_to_intract = &make("text_e_to_intract").add_component<Text>();
        GameObject& interact = make("Button_interak");
        interact.add_component<Image>();
        raycast->Button_interak = &interact.add_component<Button>();
        raycast->Button_next_dialog = n().Button_next_dialog;
        // One panel serves the look ray, the nurse's controls and talk(), which hides it before a
        // talk opens. Separate panels would let one of them show controls that another believes
        // hidden.
        panel = &make("Panel_tombol2x_controller");
        raycast->Panel_tombol2x_controller = panel;
        raycast->crosshair = n().crosshair;
        // Set to a reach that no bedside talk starts with, so a change made by the conversation
        // can be seen against reach_before.
        raycast->maxDistance = reach_before;
        n().sc_Raycast = raycast;

        // The nurse.
        GameObject& player = make("player");
        n().cc_player = &player.add_component<CharacterController>();
        // The control returned here is also given to the conversation, the director and the
        // mother, so a change that one of them makes to the nurse's movement is seen by the
        // others. The footsteps source is kept for the tests alone.
        const NurseControls nurse = add_nurse_controls(s, player, panel);
        control = nurse.control;
        footsteps = nurse.footsteps;
        n().characterControl = control;

        // Her look triggers, which turn her view and handle her phone.
        melihat = &player.add_component<br_sc_player_melihat_target>();
        melihat->set_enabled(false);
        melihat->sekali2 = true;
        // The field is canvas_glitch but the object is named "canvas_glith"; a lookup by name has
        // to use the object's spelling. The glitch behaviour below gets this same canvas.
        melihat->canvas_glitch = &make("canvas_glith");
        melihat->canvas_glitch->set_active(false);
        // The same hand with the phone that the conversation holds, so showing or hiding it
        // through either behaviour acts on one object.
        melihat->tangan_dan_hp_suster = n().tangan_dan_hp_suster;
        // Called for what it does to the hand object; the returned renderer is not needed here.
        renderer(*n().tangan_dan_hp_suster);
        melihat->m_hp_nelpon = material("m_hp_nelpon");
        melihat->audio_s_hp = source("audio_hp");
        melihat->audio_s_hp->set_clip(clip("suara_nada_hp"));
        melihat->suara_putus_telepon = clip("suara_putus_telepon");
        melihat->Cube_pembuka_lift_setengah = &make("Cube_pembuka_lift_setengah");
        melihat->Cube_penghalang_jalan_di_lift = &make("Cube_penghalang_jalan_di_lift");
        // The barrier starts hidden while the half-open trigger above starts shown, so a scene
        // that swaps the two changes both.
        melihat->Cube_penghalang_jalan_di_lift->set_active(false);
        n().sc_Player_Melihat_Target = melihat;
        GameObject& glitch_carrier = make("glitch");
        glitch = &glitch_carrier.add_component<br_sc_animasi_glitch_sendiri>();
        glitch->set_enabled(false);
        glitch->canvas_glith = melihat->canvas_glitch;
        glitch->Image_glitch_dasar_1 = &make("Image_glitch_dasar_1", melihat->canvas_glitch);
        glitch->Image_glitch_1 = &make("Image_glitch_1", melihat->canvas_glitch);
        glitch->Panel_glith_dasar_abu = &make("Panel_glith_dasar_abu", melihat->canvas_glitch);
        // Made without a parent, unlike the three images above, so hiding the canvas does not hide
        // it; it has to be switched on its own.
        glitch->Panel_yellow_noise = &make("Panel_yellow_noise");
        glitch->RGBShiftEffect = &glitch_carrier.add_component<RGBShiftEffect>();
        // The effect has its own switch, apart from that of the glitch behaviour on the same
        // object. Both start off, so either one being on was caused by the scene under test.
        glitch->RGBShiftEffect->set_enabled(false);
        melihat->br_Sc_Animasi_Glitch_Sendiri = glitch;

        // The director's taskbar, lift signs and the lift's fall.
        director = &n().Skenario->add_component<br_sc_skenario>();
        director->set_enabled(false);
        director->bg_hitam_taskbar = &make("bg_hitam_taskbar");
        director->text_taskbar = &make("text_taskbar").add_component<Text>();
        director->elevator_sign = &renderer(make("elevator_sign"));
        director->m_lift_sign_lantai_2 = material("m_lift_sign_lantai_2");
        director->m_lift_sign_lantai_3 = material("m_lift_sign_lantai_3");
        director->tombol_lift_dalam = &inner_indicator;
        director->m_lift_tombol_error = material("m_lift_tombol_error");
        director->m_lift_tombol_4 = material("m_lift_tombol_4");
        director->bg_hitam_tanggal = &make("bg_hitam_tanggal");
        director->text_tanggal = &make("text_tanggal").add_component<Text>();
        // The crosshair, the control, the look ray, the lamp's animator and, below, the dialogue
        // panel are the conversation's own instances. What the director switches in the lift's
        // fall therefore shows in box_shown() and the other readers here.
        director->crosshair = n().crosshair;
        director->characterControl = control;
        director->sc_Raycast = raycast;
        director->anim_cc_efek_lampu_lift = n().anim_cc_efek_lampu_lift;
        director->m_lift_tombol_1 = material("m_lift_tombol_1");
        director->m_lift_tombol_2 = material("m_lift_tombol_2");
        director->m_lift_tombol_3 = material("m_lift_tombol_3");
        director->Panel_bg_dialog = n().Panel_bg_dialog;
        // The animator of the nurse's body; the father's behaviour gets the same one below, so the
        // fall and the beating play on one body.
        director->anim_cc_player = &make("badan_player").add_component<Animator>();
        director->bergetar_lift_jatuh = &make("bergetar_lift_jatuh").add_component<ImpulseSource>();
        director->screenShake = &make("screenShake").add_component<ImpulseSource>();
        director->audio_s = source("audio_mesin_lift");
        director->audio_s_player_teriak = source("audio_teriak_player");
        director->suara_lift_jatuh = clip("suara_lift_jatuh");
        director->suara_teriak_lift_jatuh = clip("suara_teriak_lift_jatuh");
        director->suara_alarm_jatuh = clip("suara_alarm_jatuh");
        n().sc_Skenario = director;

        // The telephone, which holds the ghosts the lift scenes stage.
        telepon = &make("telepon").add_component<br_sc_telepon>();
        telepon->set_enabled(false);
        // Fills each GameObject field with a new object named after the field. The places of the
        // revenge scene are left unpositioned, so a test that checks where a ghost is put must
        // first move them apart.
        for (auto [field, name] : std::vector<std::pair<GameObject * br_sc_telepon::*, const char*>>{
                 {&br_sc_telepon::bapak_1, "bapak_1"},
                 {&br_sc_telepon::cewek_2, "cewek_2"},
                 {&br_sc_telepon::ibu, "ibu"},
                 {&br_sc_telepon::anak_kecil, "anak_kecil"},
                 {&br_sc_telepon::lokasi_bapak_nutup_lift, "lokasi_bapak_nutup_lift"},
                 {&br_sc_telepon::lokasi_bapak_mau_balas_dendam, "lokasi_bapak_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_ibu_mau_balas_dendam, "lokasi_ibu_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_cewek2_mau_balas_dendam, "lokasi_cewek2_mau_balas_dendam"},
                 {&br_sc_telepon::lokasi_anak_kecil_mau_balas_dendam, "lokasi_anak_kecil_mau_balas_dendam"},
             }) {
            telepon->*field = &make(name);
        }
        telepon->PlayerCapsule = &player;
        // The mother is one object for the conversation and the telephone, so a change made
        // through either pointer is seen through the other.
        n().ibu = telepon->ibu;
        n().sc_Telepon = telepon;

        // The mother and her son, who fade in and out together.
        ibu = &telepon->ibu->add_component<br_sc_ibu>();
        ibu->set_enabled(false);
        ibu->anim_cc_ibu = &telepon->ibu->add_component<Animator>();
        ibu->mesh_ibu = &renderer(make("mesh_ibu", telepon->ibu));
        ibu->lok_ibu_duduk_di_kamar_kosong = &make("lok_ibu_duduk_di_kamar_kosong");
        ibu->anak_kecil = telepon->anak_kecil;
        ibu->sc_Player_Melihat_Target = melihat;
        ibu->penutup_hitam_kamar_kosong = &make("penutup_hitam_kamar_kosong");
        ibu->pisau = &make("pisau", telepon->ibu);
        // Hidden at the start, so its appearance in a test comes from a step of the scene and not
        // from the setup.
        ibu->pisau->set_active(false);
        ibu->darah_ngocor = &make("darah_ngocor", telepon->ibu).add_component<ParticleSystem>();
        for (auto [field, name] : std::vector<std::pair<Material * br_sc_ibu::*, const char*>>{
                 {&br_sc_ibu::m_ibu_flashback_transparan, "m_ibu_flashback_transparan"},
                 {&br_sc_ibu::m_ibu_flashback_solid, "m_ibu_flashback_solid"},
                 {&br_sc_ibu::m_ibu_mulut_kebuka, "m_ibu_mulut_kebuka"},
                 {&br_sc_ibu::m_mata_ibu_merah, "m_mata_ibu_merah"},
             }) {
            ibu->*field = material(name);
        }
        ibu->characterControl = control;
        ibu->sc_Raycast = raycast;
        ibu->text_ending_ke_brp = &make("text_ending_ke_brp").add_component<Text>();
        GameObject& touch = make("touch_screen");
        ibu->touch_screen = &touch.add_component<FixedTouchField>();
        ibu->touch_screen->set_enabled(false);
        n().sc_Ibu = ibu;
        telepon->sc_Ibu = ibu;
        anak = &telepon->anak_kecil->add_component<br_sc_anak_kecil>();
        anak->set_enabled(false);
        anak->muka_anak_kecil = &renderer(make("muka_anak_kecil", telepon->anak_kecil));
        anak->m_anak_kecil_transparan = material("m_anak_kecil_transparan");
        // Linked only now because the son's behaviour did not exist when the mother's other fields
        // were filled. She needs both the object, anak_kecil, and this behaviour, as the two fade
        // together.
        ibu->sc_Anak_Kecil = anak;
        anak->anim_cc_anak_kecil = &telepon->anak_kecil->add_component<Animator>();
        telepon->sc_Anak_Kecil = anak;

        // The daughter's phone, looks and walk.
        gadis = &cewek->add_component<br_sc_gerakan_cewek_penunggu_nenek>();
        gadis->set_enabled(false);
        gadis->anim_cc_cewek_penunggu_nenek = &cewek->add_component<Animator>();
        gadis->rig_head = &make("rig_kepala_cewek", cewek);
        gadis->rig_head->add_component<Rig>();
        gadis->hp = &make("hp", cewek);
        // The renderer of the phone object itself, so that a change of its material and a hiding
        // of the phone act on the same thing.
        gadis->mesh_hp = &renderer(*gadis->hp);
        gadis->m_hp_cewe_1 = material("m_hp_cewe_1");
        gadis->m_hp_cewe_2 = material("m_hp_cewe_2");
        gadis->m_hp_cewe_3 = material("m_hp_cewe_3");
        gadis->m_hp_cewe_4 = material("m_hp_cewe_4");
        gadis->navMeshAgent = &cewek->add_component<NavMeshAgent>();
        // The agent is off as well as the behaviour, so the daughter stays where she is until the
        // conversation sends her off.
        gadis->navMeshAgent->set_enabled(false);
        gadis->tombol_lift = &make("tombol_lift");
        gadis->lokasi_cewek_depan_kamar_nenek = &make("lokasi_cewek_depan_kamar_nenek");
        // A place away from the origin, so that a daughter who has been put there differs from one
        // who has not been moved.
        gadis->lokasi_cewek_depan_kamar_nenek->set_local_position({-4.1f, 0.0f, 1.3f});
        gadis->Plane_bayangan = &make("Plane_bayangan");
        gadis->Plane_bayangan->set_active(false);
        gadis->audio_s = &cewek->add_component<AudioSource>();
        // Her sound source starts disabled, unlike the other sources made here, so a test can tell
        // whether something has switched it on.
        gadis->audio_s->set_enabled(false);
        n().sc_Gerakan_Cewek_Penunggu_Nenek = gadis;

        // The father's beating.
        bapak = &telepon->bapak_1->add_component<br_sc_gerakan_bapak>();
        bapak->set_enabled(false);
        bapak->anim_cc_bapak = &telepon->bapak_1->add_component<Animator>();
        bapak->anim_cc_player = director->anim_cc_player;
        bapak->navMeshAgent = &telepon->bapak_1->add_component<NavMeshAgent>();
        bapak->navMeshAgent->set_enabled(false);
        bapak->rig_head = &make("rig_kepala_bapak", telepon->bapak_1);
        bapak->rig_head->add_component<Rig>();
        bapak->player = &player;
        // The same spot that the conversation holds; a test that moves it moves it for both.
        bapak->Cube_lok_bapak_tendang = n().Cube_lok_bapak_tendang;
        bapak->kamera_getar_krn_dihajar = &make("kamera_getar_krn_dihajar").add_component<ImpulseSource>();
        bapak->kamera_getar_krn_ditendang =
            &make("kamera_getar_krn_ditendang").add_component<ImpulseSource>();
        bapak->audio_s_1 = &telepon->bapak_1->add_component<AudioSource>();
        // A separate object carries the scream while audio_s_1 sits on the father, so the trace
        // can tell the nurse's cries from the father's blows by object.
        bapak->audio_s_2 = source("audio_teriak_dipukul");
        bapak->suara_pukul = clip("suara_pukul");
        bapak->suara_tendang = clip("suara_tendang");
        bapak->suara_teriak_dipukul = clip("suara_teriak_dipukul");
        bapak->sc_Ibu = ibu;
        n().sc_Gerakan_Bapak = bapak;

        start();
        // Clears after start() and before the first frame: sounds and events of the setup are
        // dropped, while those of the first update are kept and can turn up in one_shots() and
        // last_event().
        engine_.trace().clear_recorded();
        step(1, frame);
    }

    br_sc_interak_nenek& n() { return *nenek; }
    Scene& scene() { return *engine_.scene(); }
    // The library that the dialogue box itself uses for this scene, so text_of() expects lines
    // from the same data that the box shows.
    const DialogueLibrary& lines() { return dialogue_box::lines_of(scene()); }
    std::string prompt() const { return nenek->text_enter_next->text(); }
    std::string line() const { return nenek->text_dialog->text(); }
    std::string label() const { return nenek->text_nama_orang->text(); }
    bool box_shown() const { return nenek->Panel_bg_dialog->active_self(); }
    double now() const { return engine_.time().time(); }
    void run(double seconds) { run_seconds(seconds, frame); }
    // Runs until `done` holds, at most `seconds`; the scene time it took.
    template <class Done>
    double run_until(Done done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time and
        // gives 0. With seconds at 1.0 at most 64 frames are run. The return value does not say
        // whether the wait succeeded; test the condition again after the call.
        const double from = now();
        for (double waited = 0.0; waited < seconds && !done(); waited += frame)
            run(frame);
        return now() - from;
    }

    // As the interaction button does when the nurse uses the talk box (not tagged "Finish").
    void talk() {
        // Sets neither id_dialog nor dialog_ke, so the talk opens from whatever the behaviour
        // holds at that moment. A test that wants a certain conversation prepares those fields
        // first or uses start_scene().
        raycast->jenis_dialog = "cewek";
        panel->set_active(false);
        n().ada_dialog = true;
        n().dialognya_muncul();
        director->hilangkan_taskbar();
    }
    // As the look ray or a walk-in box does when it starts a scene of the ward conversation.
    void start_scene(int id, bool reset_step = true) {
        raycast->jenis_dialog = "cewek";
        n().id_dialog = id;
        // With reset_step false the step left by an earlier talk is kept, which lets a test open a
        // scene in the middle or see what a stale step does.
        if (reset_step)
            n().dialog_ke = 0;
        n().dialognya_muncul();
    }

    void press() { nenek->fungsi_tombol_next_dialog(); }

    // Steps until the prompt is up; false if it does not come within `seconds`.
    bool wait_for_prompt(double seconds = 15.0) {
        // Polls once per frame, up to 960 frames for the default 15 s. It does not watch
        // ada_dialog, so after the conversation has closed it runs the full time before it gives
        // up.
        for (double waited = 0.0; waited < seconds; waited += frame) {
            if (prompt() == dialogue_box::prompt_next)
                return true;
            step(1, frame);
        }
        // The last frame of the loop may have put the prompt up, so it is looked at once more.
        return prompt() == dialogue_box::prompt_next;
    }
    // Waits for the prompt and for the quarter second after it in which presses are still ignored,
    // then presses.
    bool press_when_ready(double seconds = 30.0) {
        for (double waited = 0.0; waited < seconds; waited += frame) {
            // The prompt alone is not enough: sekali is still true for the quarter second in which
            // a press is ignored, and a press made then would be lost while this returned true.
            // ada_dialog keeps it from pressing after the close.
            if (prompt() == dialogue_box::prompt_next && !n().sekali && n().ada_dialog) {
                press();
                return true;
            }
            step(1, frame);
        }
        return false;
    }

    using Shown = ShownLine;

    // Presses on at every prompt until the conversation closes (or `max_lines` are shown).
    std::vector<Shown> play_on(int max_lines = 40) {
        std::vector<Shown> shown;
        // max_lines ends the loop for a conversation that never closes. A caller who needs to know
        // that it really closed checks ada_dialog afterwards, since a prompt that does not come
        // also ends the loop, with a shorter list.
        while (n().ada_dialog && static_cast<int>(shown.size()) < max_lines) {
            if (!wait_for_prompt(30.0))
                break;
            // Recorded before the press, while the finished line, its label and its colour are
            // still on the box. No frame is run between the press and the next look at the prompt,
            // so each line is recorded once only if the press itself takes the prompt down.
            shown.push_back({n().dialog_ke, line(), label(), n().text_dialog->color()});
            if (!press_when_ready())
                break;
        }
        return shown;
    }
    // Presses on until step `target` is reached.
    void advance_to(int target) {
        // Stops at the first step at or past target, and does nothing if that is already reached.
        // Where English jumps from step 8 to step 10, a target of 9 ends at 10. It also stops,
        // without a failure, when no press is possible within 30 s, so check dialog_ke when the
        // exact step matters.
        while (n().dialog_ke < target && press_when_ready()) {
        }
    }

    const Conversation& conversation(int id, int skenario) {
        const Conversation* c = lines().find("br_sc_interak_nenek", id, skenario);
        EXPECT_NE(c, nullptr) << "conversation " << id;
        return *c;
    }
    std::string text_of(int id, int skenario, int step, int bahasa = 0) {
        // at() throws for a step beyond the last line, and for a negative one too, since the cast
        // turns it into a huge index.
        return DialogueLibrary::text(conversation(id, skenario).lines.at(static_cast<std::size_t>(step)),
                                     bahasa);
    }

    std::string tag_of(const char* name) const {
        // The first object of that name wins, so names used in a test have to be unique. "(none)"
        // shows in a failure message that the object was missing, which an empty tag would not.
        for (auto* o : engine_.scene()->objects()) {
            if (o->name() == name)
                return o->tag();
        }
        return "(none)";
    }

    // Scene times of the one-shots of a clip.
    std::vector<double> one_shots(const char* clip_name) const {
        std::vector<double> at;
        for (const auto& e : engine_.trace().recorded()) {
            // value() gives "" for an event without a clip, so such events are passed over without
            // an error. The times come in the order of recording, and the size of the list is the
            // number of plays.
            if (e.kind == "sound_one_shot" && e.detail.value("clip", "") == clip_name)
                at.push_back(e.time);
        }
        return at;
    }
    // Scene time of the last trace event of a kind on an object (-1 if none).
    double last_event(const std::string& kind, const std::string& object) const {
        double at = -1.0;
        for (const auto& e : engine_.trace().recorded()) {
            // Later matches overwrite earlier ones, so the last one recorded is returned. The -1
            // for no match lies before the start of scene time and cannot be taken for a real
            // event.
            if (e.kind == kind && e.object == object)
                at = e.time;
        }
        return at;
    }

    // Plain pointers into the scene that build() made; the fixture does not delete them, and each
    // build() points them at the new ward.
    br_sc_interak_nenek* nenek = nullptr;
    GameObject* cewek = nullptr;
    br_sc_anim_text_dialog* writer = nullptr;
    br_sc_raycast* raycast = nullptr;
    br_sc_player_melihat_target* melihat = nullptr;
    br_sc_animasi_glitch_sendiri* glitch = nullptr;
    CharacterControl* control = nullptr;
    AudioSource* footsteps = nullptr;
    AudioSource* pintu_lift_sound = nullptr;
    br_sc_skenario* director = nullptr;
    br_sc_telepon* telepon = nullptr;
    br_sc_ibu* ibu = nullptr;
    br_sc_anak_kecil* anak = nullptr;
    br_sc_gerakan_cewek_penunggu_nenek* gadis = nullptr;
    br_sc_gerakan_bapak* bapak = nullptr;
    GameObject* panel = nullptr;
};

}  // namespace velmora::game::testing
