// The ghost of a small boy, the mother's son, on his own object "anak_kecil".

#include "game/characters/br_sc_anak_kecil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/rig.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/game_over_tail.h"
#include "game/characters/ghost_fade.h"
#include "game/common/material_swap.h"
#include "game/common/stored_keys.h"
#include "game/frontend/inter_admob.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/player/CharacterControl.h"

namespace velmora::game {

namespace {

// Running away, he moves along the world's +z whichever way he faces.
constexpr float kecepatan_lari = 1.5f;
// A share of the remaining turn per second, not an angle, so he turns fast at first and slows as
// he comes to face the target.
constexpr float kecepatan_nengok = 5.0f;
constexpr float langkah_fade_in = 0.05f;
constexpr float langkah_fade_out = 0.025f;

}  // namespace

void br_sc_anak_kecil::start() {
    // Hidden to begin with; the methods that bring him in from nothing, such as proses_fade_in,
    // switch him on themselves.
    game_object().set_active(false);
    bg_Panel_hitam->set_active(false);
    text_to_back_menu->set_active(false);
    lokasi_anak_kecil_jumpscare_2->set_active(false);
    lokasi_anak_kecil_tag_collider->set_active(false);
    // Stays off until the fall in proses_anak_kecil_menoleh.
    anim_cc_player->set_enabled(false);
    set_bobot_rig(0.0f);
    // The seventh night: asleep in his bed, invisible, ready for the flashback.
    if (prefs().get_int(keys::id_skenario) == 7) {
        game_object().set_active(true);
        SetAlpha(0.0f);
        rupa(m_anak_kecil_transparan, m_anak_kecil_transparan);
        set_aksi(6);
        game_object().set_euler({0.0f, 0.0f, 0.0f});
        tempatkan_di(lokasi_anak_kecil_tidur);
    }
}

void br_sc_anak_kecil::update() {
    const float dt = static_cast<float>(time().delta());
    GameObject& diri = game_object();

    if (lari)
        diri.set_position(diri.position() + glm::vec3(0.0f, 0.0f, kecepatan_lari * dt));

    if (nengok) {
        glm::vec3 arah = player->position() - diri.position();
        // Height is dropped so that he turns about the vertical axis only and never tilts towards
        // the target.
        arah.y = 0.0f;
        // Standing on the point itself there is no way to face; he keeps his heading.
        if (glm::dot(arah, arah) > 1e-12f) {
            // The angle runs from +z towards +x: a player straight along +x gives 90 degrees.
            const glm::quat tujuan = glm::angleAxis(std::atan2(arah.x, arah.z), glm::vec3(0.0f, 1.0f, 0.0f));
            glm::quat sekarang = diri.rotation();
            // A quaternion and its negative are the same rotation; with the signs matched, the
            // blend takes the shorter way round.
            if (glm::dot(sekarang, tujuan) < 0.0f)
                sekarang = -sekarang;
            // A frame of 0.02 s covers a tenth of what is left. The clamp matters for frames
            // longer than 0.2 s, which would otherwise swing him past the target.
            const float faktor = std::clamp(kecepatan_nengok * dt, 0.0f, 1.0f);
            diri.set_rotation(glm::normalize(glm::slerp(sekarang, tujuan, faktor)));
        }
    }

    // With time_peralpa 0 the countdown is due every frame: the fades count frames, not seconds.
    ghost_fade::fade_in(*this, dt, langkah_fade_in, [&] { rupa(m_anak_kecil_mingkem, m_anak_kecil_merem); });
    ghost_fade::fade_out(*this, dt, langkah_fade_out, [&] { diri.set_active(false); });
}

// The argument is a switch, not a layer number: 0 is the default layer, anything else the ghost
// layer.
void br_sc_anak_kecil::ganti_layer(int id_layer) {
    ghost_fade::ganti_layer_semua(game_object(), id_layer != 0 ? layers::hantu : layers::default_layer);
}

// The alpha belongs to the material, so it shows only while he wears m_anak_kecil_transparan, and
// on anything else that wears it too. The clamp lets a fade step past either end.
void br_sc_anak_kecil::SetAlpha(float alpha) {
    m_anak_kecil_transparan->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// --- small steps ---------------------------------------------------------------------------------------

void br_sc_anak_kecil::rupa(Material* mulut, Material* mata) {
    swap_look(*muka_anak_kecil, mulut, mata);
}

void br_sc_anak_kecil::set_aksi(int aksi) {
    anim_cc_anak_kecil->set_integer("aksi", aksi);
}

// Without a Rig on rig_head nothing happens, but rig_head itself must be set.
void br_sc_anak_kecil::set_bobot_rig(float bobot) {
    if (Rig* rig = rig_head->get_component<Rig>())
        rig->set_weight(bobot);
}

// Copies the local position, so he stands on the marker only if both have the same parent space.
// The heading is not copied; callers that care set it with set_euler.
void br_sc_anak_kecil::tempatkan_di(GameObject* penanda) {
    game_object().set_local_position(penanda->local_position());
}

game_over_tail::Ending br_sc_anak_kecil::akhir_malam(int skenario_berikut) const {
    game_over_tail::Ending ekor;
    ekor.Panel_yellow_noise = Panel_yellow_noise;
    ekor.anim_cc_panel_game_over = anim_cc_panel_game_over;
    ekor.next_scenario = skenario_berikut;
    ekor.advert = inter_Admob;
    ekor.text_to_back_menu = text_to_back_menu;
    return ekor;
}

// --- placements ----------------------------------------------------------------------------------------

void br_sc_anak_kecil::anak_kecil_memegang_ibu() {
    // Only the animation changes; his place, face and visibility stay as they were.
    set_aksi(7);
}

void br_sc_anak_kecil::anak_kecil_ada_di_depan_kamar_mawar() {
    game_object().set_active(true);
    tempatkan_di(lokasi_anak_kecil_depan_kamar_kosong);
    game_object().set_euler({0.0f, 105.0f, 0.0f});
    rupa(m_anak_kecil_flashback_transparan2, m_anak_kecil_flashback_transparan2);
    SetAlpha(0.5f);
    set_aksi(7);
    set_bobot_rig(1.0f);
}

void br_sc_anak_kecil::taruh_anak_kecil_di_depan_pintu() {
    game_object().set_active(true);
    anim_cc_pintu->set_integer("aksi", 1);
    // A zero heading lines him up with the run that follows: update() moves him along +z and also
    // takes +z as his front when he turns.
    game_object().set_euler({0.0f, 0.0f, 0.0f});
    tempatkan_di(lokasi_anak_lari_awal);
    set_aksi(4);
}

void br_sc_anak_kecil::anak_kecil_mematung() {
    // Brings back the two objects that start() hid. He himself is not switched on here, so he must
    // already be active to be seen.
    lokasi_anak_kecil_tag_collider->set_active(true);
    lokasi_anak_kecil_jumpscare_2->set_active(true);
    set_bobot_rig(1.0f);
    game_object().set_euler({0.0f, 90.0f, 0.0f});
    tempatkan_di(lokasi_anak_kecil_jumpscare_2);
    set_aksi(5);
    if (GameObject* kotak = scene().find("lokasi_anak_kecil_tag_collider"))
        kotak->set_tag("benda");
    characterControl->hentikan_suara_langkah_kaki();
}

void br_sc_anak_kecil::muncul_hantu_ibu_dan_anak_ke_1() {
    // Here 1 goes with a lit bathroom and 2 with a dark one.
    sc_Lampu_Mati->menyalakan_lampu_kamar_kosong(sc_Lampu_Mati->kamar_mandi_menyala ? 1 : 2);
    rupa(m_anak_kecil_merem, m_anak_kecil_merem);
    sc_Ibu->munculkan_ibu_tiduran();
    game_object().set_euler({0.0f, 0.0f, 0.0f});
    tempatkan_di(lokasi_anak_kecil_tidur);
    set_aksi(6);
}

void br_sc_anak_kecil::anak_kecil_tidur() {
    rupa(m_anak_kecil_mingkem, m_anak_kecil_merem);
    set_aksi(6);
    // The same bed, heading and action as on the seventh night in start(), but with his ordinary
    // face instead of the transparent one.
    game_object().set_euler({0.0f, 0.0f, 0.0f});
    tempatkan_di(lokasi_anak_kecil_tidur);
}

void br_sc_anak_kecil::anak_kecil_tidak_ada_di_kamar_kosong() {
    // He is moved out of the way, not switched off; anak_kecil_hilang leaves him at the same spot.
    tempatkan_di(Cube_lokasi_nampan);
}

void br_sc_anak_kecil::anak_kecil_menangis() {
    // The crying repeats until proses_anak_kecil_menoleh takes the loop off and stops it.
    audio_s->set_loop(true);
    audio_s->set_clip(suara_anak_kecil_menangis);
    audio_s->play();
}

void br_sc_anak_kecil::muka_anak_kecil_mingkem() {
    // Only slot 0 changes, so the materials in his other slots stay as they are.
    swap_material(*muka_anak_kecil, 0, m_anak_kecil_mingkem);
}

void br_sc_anak_kecil::muka_anak_kecil_mangap() {
    swap_material(*muka_anak_kecil, 0, m_anak_kecil_mangap);
}

// --- fades with his mother -------------------------------------------------------------------------

void br_sc_anak_kecil::proses_fade_in() {
    game_object().set_active(true);
    rupa(m_anak_kecil_transparan, m_anak_kecil_transparan);
    // This only raises the flag; update() does the fading. No alpha is set here, unlike in
    // proses_fade_out: on the seventh night start() has already left it at 0.
    fade_in = true;
}

void br_sc_anak_kecil::proses_fade_out() {
    // Full alpha goes with the change to the transparent material, so that he doesn't jump in
    // brightness from an alpha left by an earlier fade.
    SetAlpha(1.0f);
    rupa(m_anak_kecil_transparan, m_anak_kecil_transparan);
    fade_out = true;
}

// --- running away ----------------------------------------------------------------------------------------

void br_sc_anak_kecil::anak_kecil_lari() {
    swap_material(*m_pintu_lift_1, 0, m_metal_gelap);
    swap_material(*m_pintu_lift_2, 0, m_metal_gelap);
    // anak_kecil_hilang lowers this again after 0.75 + 1.25 = 2 seconds, so at 1.5 units a second
    // he runs about 3 units.
    lari = true;
    start_sequence("anak_kecil_hilang", anak_kecil_hilang());
}

Sequence br_sc_anak_kecil::anak_kecil_hilang() {
    rupa(m_mata_anak_kecil_mata_putih, m_putih);
    co_await wait(0.75);

    audio_s_efek->play_one_shot(suara_bel_horor_2);
    co_await wait(1.25);

    tempatkan_di(Cube_lokasi_nampan);
    set_aksi(0);
    // No wait lies between the move above and this line, so update() can't carry him on from his
    // new spot.
    lari = false;
    // The door and the switch are looked up by name, and a missing one is passed over while the
    // rest of the sequence goes on.
    if (GameObject* pintu = scene().find("pintu_kamar_mawar")) {
        if (auto* engsel = pintu->get_component<sc_buka_pintu>()) {
            engsel->menutup_pintu();
            engsel->buka = false;
        }
    }
    co_await wait(1.0);

    if (GameObject* saklar = scene().find("Cube_tombol_on_off_kamar_mandi"))
        saklar->set_tag("Untagged");
    // For this operation 1 means a dark bathroom: the argument reads the other way round from
    // menyalakan_lampu_kamar_kosong's.
    sc_Lampu_Mati->mematikan_lampu_lobby(sc_Lampu_Mati->kamar_mandi_menyala ? 2 : 1);
    // The player gets these speeds only when it is all over, 3 seconds after the run began.
    characterControl->walkingSpeed = 4.0f;
    characterControl->runningSpeed = 6.0f;
}

// --- the two scares that end a night -------------------------------------------------------------

void br_sc_anak_kecil::anak_kecil_menoleh() {
    start_sequence("proses_anak_kecil_menoleh", proses_anak_kecil_menoleh());
}

Sequence br_sc_anak_kecil::proses_anak_kecil_menoleh() {
    titik_lihat_adik->set_parent(pemindahan_child);
    text_dialog->set_text("");
    crosshair->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    set_aksi(1);
    // The loop left by anak_kecil_menangis comes off before the source is used for the single
    // sounds below.
    audio_s->set_loop(false);
    audio_s->stop();
    characterControl->hentikan_suara_langkah_kaki();
    co_await wait(1.25);

    audio_s->play_one_shot(suara_anak_kecil_stop_menangis);
    set_aksi(2);
    co_await wait(0.35);

    set_bobot_rig(1.0f);
    audio_s_efek->play_one_shot(suara_bel_horor_2);
    co_await wait(1.35);

    audio_s->play_one_shot(suara_anak_kecil_menerjang);
    co_await wait(6.1);

    // From here on update() takes this point, moved under pemindahan_child at the start, as the
    // thing to face. It has to be in place before nengok goes up, or he would turn towards the old
    // target first.
    player = titik_lihat_adik;
    set_aksi(3);
    co_await wait(2.0);

    // The second that follows is enough for the turn: at 60 frames a second about half a percent
    // of it is left.
    nengok = true;
    co_await wait(1.0);

    // The nurse falls.
    anim_cc_player->set_enabled(true);
    anim_cc_player->set_integer("aksi", 1);
    bergetar_jatuh->generate_impulse();
    co_await wait(0.35);

    bg_Panel_hitam->set_active(true);
    text_ending_ke_brp->set_text("Ending 1/9");
    co_await wait(3.0);

    // A local of the coroutine lives on through its waits, so the steps can use it until the last
    // one has run.
    const game_over_tail::Ending ekor = akhir_malam(1);
    for (const auto& langkah : game_over_tail::steps(ekor, prefs())) {
        langkah.act();
        // Steps without a length run on in the same frame; only the others hold the sequence up.
        if (langkah.seconds > 0.0)
            co_await wait(langkah.seconds);
    }
}

void br_sc_anak_kecil::anak_kecil_mematung_maju() {
    start_sequence("proses_anak_kecil_mematung_maju", proses_anak_kecil_mematung_maju());
}

Sequence br_sc_anak_kecil::proses_anak_kecil_mematung_maju() {
    rupa(m_anak_kecil_mangap, m_merah);
    // The loop is taken off but the source is not stopped, so a sound in progress may play to its
    // end under the scream.
    audio_s->set_loop(false);
    characterControl->hentikan_suara_langkah_kaki();
    co_await wait(0.1);

    muka_anak_kecil_mangap();
    // Only his place changes; he keeps the heading he had while standing still.
    tempatkan_di(lokasi_anak_kecil_mematung_maju);
    // The scream is played once; if the sequence is started again, the rest runs without it.
    if (!anak_kecil_teriak) {
        audio_s->play_one_shot(suara_anak_kecil_teriak);
        anak_kecil_teriak = true;
    }
    bergetar_lihat_hantu->generate_impulse();
    // Under the red screen, so nothing of the controls can be touched any more.
    Canvas_control_mobile->sort_order = 0;
    co_await wait(2.0);

    text_ending_ke_brp->set_text("Ending 2/9");
    // The same closing steps as in the other ending, with 2 instead of 1 as the next scenario;
    // they begin 2.1 seconds after the start.
    const game_over_tail::Ending ekor = akhir_malam(2);
    for (const auto& langkah : game_over_tail::steps(ekor, prefs())) {
        langkah.act();
        if (langkah.seconds > 0.0)
            co_await wait(langkah.seconds);
    }
}

VELMORA_COMPONENT(br_sc_anak_kecil);

}  // namespace velmora::game
