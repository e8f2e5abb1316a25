// The ghost mother.

#include "game/characters/br_sc_ibu.h"

#include <algorithm>
#include <functional>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/particle_system.h"
#include "engine/components/rig.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/capsule_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/game_over_tail.h"
#include "game/characters/ghost_fade.h"
#include "game/common/material_swap.h"
#include "game/common/stored_keys.h"
#include "game/frontend/inter_admob.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"

namespace velmora::game {

// ---- helpers ----

// The look A / B: A in the body slot, B in the eyes.
void br_sc_ibu::give_look(Material* body, Material* eyes) {
    swap_look(*mesh_ibu, body, eyes);
}

void br_sc_ibu::set_rig_weight(float weight) {
    if (auto* rig = rig_head->get_component<Rig>())
        rig->set_weight(weight);
}

// Takes over the position only. Callers that need a heading set it themselves afterwards, and the
// marker must share her parent space.
void br_sc_ibu::place_at(GameObject* marker) {
    game_object().set_local_position(marker->local_position());
}

void br_sc_ibu::scream() {
    audio_s_teriak->set_loop(false);
    audio_s_teriak->set_clip(suara_ibu_bangun_teriak);
    audio_s_teriak->play();
    bergetar_lihat_hantu->generate_impulse();
}

// A look speed of zero stops the view from turning, and clearing Pressed drops a touch that is
// still held down. Nothing here restores the speed.
void br_sc_ibu::hide_controls_and_look() {
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    characterControl->lookSpeed = 0.0f;
    touch_screen->Pressed = false;
}

// ---- scene start and the fades ----

void br_sc_ibu::start() {
    Cube_kepala_ibu->set_active(false);
    penutup_hitam_kamar_kosong->set_active(false);
    // She begins hidden. Only stored scenarios 5, 6 and 7 wake her again below; in the others she
    // stays inactive until one of the appearance methods activates her.
    game_object().set_active(false);
    kursi_ibu->set_active(false);
    penghalang_kamar_kosong_skenario_1->set_active(true);
    tembok_berdarah_2->set_active(false);
    tembok_berdarah->set_active(false);
    pisau->set_active(false);
    set_rig_weight(0.0f);
    ganti_layer(1);
    textnya_to_back_menu->set_text("Go to next story");
    const int skenario = prefs().get_int(keys::id_skenario);
    if (skenario == 5 || skenario == 6) {
        game_object().set_active(true);
        place_at(Cube_lokasi_nampan);
    }
    // Scenario 7 needs her active but invisible: she wears the transparent look at alpha 0, so
    // that the flashback can fade her in.
    if (skenario == 7) {
        game_object().set_active(true);
        SetAlpha(0.0f);
        give_look(m_ibu_flashback_transparan, m_ibu_flashback_transparan);
    }
    time_peralpa = 0.1f;
}

// Both fades are stepped here, each with its own closing action. A finished fade-in swaps to the
// solid look and lowers sekali, which allows a fade-out; a finished fade-out hides her and the
// knife.
void br_sc_ibu::update() {
    const auto dt = static_cast<float>(time().delta());
    ghost_fade::fade_in(*this, dt, 0.05f, [this] {
        give_look(m_ibu_flashback_solid, m_ibu_flashback_solid);
        sekali = false;
    });
    ghost_fade::fade_out(*this, dt, 0.05f, [this] {
        game_object().set_active(false);
        pisau->set_active(false);
    });
}

void br_sc_ibu::ganti_layer(int id_layer) {
    ghost_fade::ganti_layer_semua(game_object(), id_layer != 0 ? layers::hantu : layers::default_layer);
}

// Writes to the shared material and not to her renderer, so the change shows only while she wears
// that look. Values outside the range are cut: 1.05 becomes 1.
void br_sc_ibu::SetAlpha(float alpha) {
    m_ibu_flashback_transparan->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// The transparent look has to be on before the fade runs, because the alpha acts on that material
// alone. The boy is started in the same call so that both appear together.
void br_sc_ibu::proses_fade_in() {
    give_look(m_ibu_flashback_transparan, m_ibu_flashback_transparan);
    sekali = true;
    fade_in = true;
    sc_Anak_Kecil->proses_fade_in();
}

void br_sc_ibu::proses_fade_out() {
    // sekali is up from the start of a fade-in until it finishes, so a fade-out asked for in
    // between is dropped, not queued.
    if (sekali)
        return;
    // Full alpha before the swap makes the change from the solid look to the transparent one start
    // from an opaque figure.
    SetAlpha(1.0f);
    give_look(m_ibu_flashback_transparan, m_ibu_flashback_transparan);
    sekali = true;
    fade_out = true;
    sc_Anak_Kecil->proses_fade_out();
}

// ---- appearances ----

void br_sc_ibu::ibu_menyilangkan_tangan() {
    anim_cc_ibu->set_integer("aksi", 9);
}

// Dresses the empty room for the bloody scene and reverses what start() hid: chair, stained walls
// and barrier. Her place and pose are left as they are.
void br_sc_ibu::munculkan_ibu_tiduran() {
    give_look(m_ibu_kamar_mandi, m_ibu_kamar_mandi);
    penutup_hitam_kamar_kosong->set_active(true);
    lampu_kamar_kosong->set_active(true);
    game_object().set_active(true);
    kursi_ibu->set_active(true);
    penghalang_kamar_kosong_skenario_1->set_active(false);
    tembok_berdarah_2->set_active(true);
    tembok_berdarah->set_active(true);
    swap_material(*tirai_panjang_kamar_kosong_1, 0, m_tirai_berdarah);
    swap_material(*tirai_panjang_kamar_kosong_2, 0, m_tirai_berdarah);
    swap_material(*tempat_tidur, 0, m_tempat_tidur_berdarah);
}

void br_sc_ibu::ibu_mulut_kebuka_materialnya() {
    game_object().set_active(true);
    SetAlpha(0.0f);
    give_look(m_ibu_mulut_kebuka, m_mata_ibu_merah);
}

void br_sc_ibu::ibu_ada_di_depan_kamar_mawar() {
    game_object().set_active(true);
    place_at(lokasi_ibu_di_depan_kamar_kosong);
    game_object().set_euler({0.0f, 100.0f, 0.0f});
    give_look(m_ibu_flashback_transparan2, m_ibu_flashback_transparan2);
    SetAlpha(0.5f);
    anim_cc_ibu->set_integer("aksi", 7);
    set_rig_weight(1.0f);
}

void br_sc_ibu::ibu_bs_interaksi() {
    Cube_kepala_ibu->set_active(true);
    Cube_kepala_ibu->set_tag("benda");
}

void br_sc_ibu::ibu_ada_di_kamar_mandi() {
    give_look(m_ibu_kamar_mandi, m_ibu_kamar_mandi);
    Capsule_deteksi_ibu_kamar_mandi->set_active(true);
    game_object().set_active(true);
    place_at(lokasi_ibu_di_kamar_mandi);
    anim_cc_ibu->set_integer("aksi", 2);
    ibu_di_kamar_mandi = true;
    // In place but unseen until the bathroom light shows her.
    game_object().set_local_scale(glm::vec3(0.0f));
}

// Kept apart from placing her in the bathroom, so she can be there in silence first. The clip
// loops until something else stops or replaces it.
void br_sc_ibu::aktifkan_suara_ibu_nangis_di_kamar_mandi() {
    audio_s->set_loop(true);
    audio_s->set_clip(suara_ibu_nangis_di_kamar_mandi);
    audio_s->play();
}

void br_sc_ibu::ibu_ada_di_depan_lift() {
    give_look(m_ibu_mulut_kebuka, m_mata_ibu_merah);
    Capsule_deteksi_ibu_kamar_mandi->set_active(true);
    // The bathroom's detection capsule serves here too, with a new size. The size stays
    // afterwards, since ibu_ada_di_kamar_mandi() does not set it back.
    if (auto* capsule = Capsule_deteksi_ibu_kamar_mandi->get_component<CapsuleCollider>()) {
        capsule->set_height(4.0f);
        capsule->set_radius(0.65f);
    }
    Capsule_deteksi_ibu_kamar_mandi->set_local_scale({0.5f, 0.5f, 1.0f});
    game_object().set_active(true);
    place_at(lokasi_ibu_di_depan_lift);
    game_object().set_euler({0.0f, 180.0f, 0.0f});
    anim_cc_ibu->set_integer("aksi", 2);
    set_rig_weight(1.0f);
}

void br_sc_ibu::tempatkan_ibu_dan_anak_untuk_flashback() {
    penutup_hitam_kamar_kosong->set_active(true);
    anim_cc_ibu->set_integer("aksi", 3);
}

// ---- the flashback, rising and the suicide ----

void br_sc_ibu::check_seat(const char* step) {
    // An exact comparison, so the slightest drift counts as moved and puts her back on the seat.
    // The step label only marks the log line: step 1 gives "1 Loksai beda" after a correction and
    // "1 Loksai sama" without one.
    const bool moved = game_object().local_position() != lok_ibu_duduk_di_kamar_kosong->local_position();
    if (moved)
        place_at(lok_ibu_duduk_di_kamar_kosong);
    debug_log(std::string(step) + (moved ? " Loksai beda" : " Loksai sama"));
}

void br_sc_ibu::flashback() {
    start_sequence("proses_flashback", proses_flashback());
}

// The glitch covers the first 0.6 s, and only then does the black cover go and the fade begin. The
// seat is checked before and after, so a shift during the wait is corrected.
Sequence br_sc_ibu::proses_flashback() {
    check_seat("1");
    game_object().set_active(true);
    anak_kecil->set_active(true);
    sc_Player_Melihat_Target->munculkan_glith_flashback();
    co_await wait(0.6);
    penutup_hitam_kamar_kosong->set_active(false);
    proses_fade_in();
    check_seat("2");
}

void br_sc_ibu::proses_bundir_1() {
    start_sequence("proses_bangkit", proses_bangkit());
}

Sequence br_sc_ibu::proses_bangkit() {
    anim_cc_ibu->set_integer("aksi", 4);
    co_await wait(2.0);
    anim_cc_ibu->set_integer("aksi", 5);
}

void br_sc_ibu::proses_bundir_2() {
    start_sequence("proses_bundir_2nya", proses_bundir_2nya());
}

// The knife appears 5 s into the pose and the blood starts at 10 s. Both times are tied to the
// animation only by these waits.
Sequence br_sc_ibu::proses_bundir_2nya() {
    anim_cc_ibu->set_integer("aksi", 6);
    co_await wait(5.0);
    pisau->set_active(true);
    co_await wait(5.0);
    darah_ngocor->play();
    co_await wait(3.0);
}

// ---- the game overs ----

// Opening (done by the caller), then the caption (with the red background for the screaming scares)
// and the shared tail: panel, stored number, advert, lead-on button.
Sequence br_sc_ibu::game_over(GameOver ending, std::function<void()> with_panel) {
    co_await wait(ending.opening_wait);
    // With a caption wait of 0 this block is skipped, red background included, so the caller must
    // have set the caption text itself.
    if (ending.caption_wait > 0) {
        if (ending.red_background)
            bg_merah->set_active(true);
        text_ending_ke_brp->set_text(ending.caption);
        co_await wait(ending.caption_wait);
    }
    game_over_tail::Ending tail;
    tail.Panel_yellow_noise = ending.hide_noise ? Panel_yellow_noise : nullptr;
    tail.anim_cc_panel_game_over = anim_cc_panel_game_over;
    // The ending and this callback are held by value, so they outlive the caller during the waits.
    // The callbacks capture this, so the component must last as long as the sequence.
    tail.with_panel = std::move(with_panel);
    tail.panel_seconds = ending.panel_seconds;
    tail.next_scenario = ending.next_scenario;
    tail.advert = inter_Admob;
    tail.advert_seconds = ending.advert_seconds;
    tail.text_to_back_menu = text_to_back_menu;
    // Each step acts first and waits afterwards; a step of 0 seconds runs on into the next one in
    // the same frame.
    for (const auto& langkah : game_over_tail::steps(tail, prefs())) {
        langkah.act();
        if (langkah.seconds > 0.0)
            co_await wait(langkah.seconds);
    }
}

void br_sc_ibu::ibu_bangun() {
    start_sequence("proses_ibu_bangun", proses_ibu_bangun());
}

Sequence br_sc_ibu::proses_ibu_bangun() {
    give_look(m_ibu_mulut_kebuka, m_mata_ibu_merah);
    characterControl->hentikan_suara_langkah_kaki();
    co_await wait(0.1);
    anim_cc_ibu->set_integer("aksi", 1);
    set_rig_weight(1.0f);
    scream();
    // The tail runs as a sequence of its own: 0.25 s after the scream come the red background and
    // the caption for 3 s, then the panel for 4 s, with 3 as the next scenario.
    start_sequence("proses_ibu_bangun_akhir", game_over({"Ending 3/9", true, 0.25, 3, 4, 3}, nullptr));
}

void br_sc_ibu::aksi_ibu_di_kamar_mandi() {
    start_sequence("proses_aksi_ibu_di_kamar_mandi", proses_aksi_ibu_di_kamar_mandi());
}

// Not a coroutine itself, as it has no co_await: the crosshair and footsteps are dealt with during
// the call, before start_sequence() receives the sequence that game_over() returns.
Sequence br_sc_ibu::proses_aksi_ibu_di_kamar_mandi() {
    crosshair->set_active(false);
    characterControl->hentikan_suara_langkah_kaki();
    // The opening is drawn anew each time, from 20 s up to at most 25 s, so the moment of the
    // ending varies.
    const double opening = random().range(20, 25);
    return game_over({"Ending 4/9", false, opening, 3, 4, 4}, nullptr);
}

void br_sc_ibu::ibu_teriaks_depan_lift() {
    characterControl->hentikan_suara_langkah_kaki();
    scream();
    start_sequence("proses_ibu_teriak_depan_lift", game_over({"Ending 5/9", true, 0.25, 3, 4, 5}, nullptr));
}

void br_sc_ibu::game_over_skenario_5() {
    characterControl->hentikan_suara_langkah_kaki();
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    // Set here because the caption wait below is 0, which makes game_over() leave the text alone.
    text_ending_ke_brp->set_text("Ending 6/9");
    characterControl->lookSpeed = 0.0f;
    touch_screen->Pressed = false;
    // The buttons are hidden again when the panel comes, which covers anything that showed them
    // during the 2 s opening.
    start_sequence("proses_game_over_skenario_5", game_over({"Ending 6/9", false, 2, 0, 4, 6}, [this] {
                       sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
                   }));
}

void br_sc_ibu::game_over_skenario_6() {
    characterControl->hentikan_suara_langkah_kaki();
    text_ending_ke_brp->set_text("Ending 7/9");
    // The player can still look around during the 7 s opening; buttons and view are shut off only
    // with the panel. This panel stays for 13 s, against 4 s in the other numbered endings.
    start_sequence("proses_game_over_skenario_6",
                   game_over({"Ending 7/9", false, 7, 0, 13, 7, 1.0}, [this] { hide_controls_and_look(); }));
}

void br_sc_ibu::game_over_skenario_7() {
    characterControl->hentikan_suara_langkah_kaki();
    text_ending_ke_brp->set_text("Ending 8/9");
    // Unlike the ending before it, this one hides only the buttons with the panel and leaves the
    // look speed as it is.
    start_sequence("proses_game_over_skenario_7", game_over({"Ending 8/9", false, 7, 0, 4, 8}, [this] {
                       sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
                   }));
}

void br_sc_ibu::game_over_skenario_8() {
    // Replaces the "Go to next story" that start() put on the button, since scenario 9 follows.
    textnya_to_back_menu->set_text("Go to BONUS ENDING");
    characterControl->hentikan_suara_langkah_kaki();
    text_ending_ke_brp->set_text("Ending 9/9");
    start_sequence("proses_game_over_skenario_8", game_over({"Ending 9/9", false, 7, 0, 4, 9}, nullptr));
}

void br_sc_ibu::game_over_skenario_9() {
    textnya_to_back_menu->set_text("Go to main menu");
    sc_Raycast->hilangkan_button_next_dialog();
    text_ending_ke_brp->set_text("Bonus Ending");
    // std::nullopt means there is no next scenario to store. The arguments go by position, so the
    // 0.5 for the advert has to be written out to reach the last one, which leaves the noise panel
    // as it is.
    start_sequence("proses_game_over_skenario_9",
                   game_over({"Bonus Ending", false, 3, 0, 5, std::nullopt, 0.5, false}, nullptr));
}

VELMORA_COMPONENT(br_sc_ibu);

}  // namespace velmora::game
