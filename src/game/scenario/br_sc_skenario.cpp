// The night's director in Scene_fps_fix.

#include "game/scenario/br_sc_skenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/impulse_source.h"
#include "engine/components/mesh_renderer.h"
#include "engine/components/tween_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/android_bridge.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/frontend/inter_admob.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/lighting/br_sc_lampu_kelap_kelip.h"
#include "game/player/CharacterControl.h"

namespace velmora::game {

namespace {

// The ward itself: restarting, and going on to any night below 9, both load this scene, and
// start() then reads the stored number to know which night to set up.
constexpr const char* scene_utama = "Scene_fps_fix";
constexpr const char* scene_menu_awal = "scene_menu_awal";

// A float as the shortest text that reads back as the same float ("25", "25.5").
std::string teks_float(float value) {
    // The shortest form of a float needs fewer than 20 characters, sign and exponent included, so
    // 32 is enough and the fallback below is only a precaution.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return std::to_string(value);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

// A number shown with no decimals rounds to the nearest whole number, halves away from zero.
long long tanpa_desimal(float value) {
    return std::llround(value);
}

// Starts the application afresh through the Android runtime: a launch intent for this application
// that opens a new task and clears the old one, then this activity finishes and the process ends.
// Every reference taken is given back, also when the runtime reports an error half way.
void restart_lewat_android(AndroidBridge& bridge) {
    // 0x10000000 and 0x00008000 joined. Android accepts CLEAR_TASK only together with NEW_TASK, so
    // neither bit can be dropped alone.
    constexpr std::int32_t flag_task_baru_dan_bersihkan = 0x10008000;  // NEW_TASK | CLEAR_TASK

    // The references are scoped objects: they are released in reverse order when the function
    // ends, and equally when one of the calls throws.
    ScopedAndroidRef kelas_player(bridge, bridge.find_class(android_player_class));
    ScopedAndroidRef activity(
        bridge, bridge.get_static_object(kelas_player.get(), "currentActivity", "Landroid/app/Activity;"));
    // The strings in brackets are JNI signatures, arguments inside and result after: "(I)V" takes
    // an int and returns nothing. They must match the Java method exactly or the lookup fails.
    ScopedAndroidRef package_manager(bridge,
                                     android_object(bridge.call(activity.get(), "getPackageManager",
                                                                "()Landroid/content/pm/PackageManager;", {}),
                                                    "getPackageManager"));
    ScopedAndroidRef intent(bridge,
                            android_object(bridge.call(package_manager.get(), "getLaunchIntentForPackage",
                                                       "(Ljava/lang/String;)Landroid/content/Intent;",
                                                       {AndroidValue(bridge.application_id())}),
                                           "getLaunchIntentForPackage"));
    ScopedAndroidRef intent_berflag(
        bridge, android_object(bridge.call(intent.get(), "setFlags", "(I)Landroid/content/Intent;",
                                           {AndroidValue(flag_task_baru_dan_bersihkan)}),
                               "setFlags"));
    // The new launch is requested first, because it is sent through the activity that the next
    // call finishes, and the kill comes last because nothing after it in this process will run.
    bridge.call(activity.get(), "startActivity", "(Landroid/content/Intent;)V", {AndroidValue(intent.get())});
    bridge.call(activity.get(), "finish", "()V", {});

    ScopedAndroidRef kelas_process(bridge, bridge.find_class("android/os/Process"));
    // killProcess needs a process number, so the application asks for its own and ends itself with
    // it.
    const std::int32_t pid =
        android_int(bridge.call_static(kelas_process.get(), "myPid", "()I", {}), "myPid");
    bridge.call_static(kelas_process.get(), "killProcess", "(I)V", {AndroidValue(pid)});
}

}  // namespace

// One flag per recorded sound source, 1 meaning that the last pause stopped it. The list starts at
// a fixed length of zeros and is lengthened when the scene lists more sources.
br_sc_skenario::br_sc_skenario() : id_audio_s_yg_playing(jumlah_audio_s_yg_dicatat, 0) {}

// ------------------------------------------------------------------------------------------------
// Scene start

void br_sc_skenario::start() {
    characterControl->set_enabled(false);

    id_skenario = prefs().get_int(keys::id_skenario);
    // A night always starts unpaused. The pause panel starts hidden, so a game time left frozen (a
    // pause tapped in the frame the ward loads, or the end screen's button pressed while paused)
    // would stop the lift ride and every wait of the night with no panel to resume it.
    prefs().set_int(keys::lg_pause, 0);
    engine().set_time_scale(1.0);
    debug_log("skenario:" + std::to_string(id_skenario));

    const std::size_t props = std::min(barang2x_di_meja.size(), lok_barang2x_di_meja.size());
    for (std::size_t i = 0; i < props; ++i) {
        barang2x_di_meja[i]->set_local_position(lok_barang2x_di_meja[i]->local_position());
    }

    text_tanggal->set_text(prefs().get_int(keys::id_bahasa) != 0 ? "18 September 2018, pukul 19.30 WIB"
                                                                 : "September 18 2018, 07.30 pm");
    // Past the epilogue no night follows: the card stays up with no ride to take it away, and only the
    // pause panel leads on. It says so, with the buttons' own words.
    text_cara_kembali_ke_menu->set_text(
        id_skenario > 9
            ? choose(prefs(), Bilingual{"No night has this number. To go back to the menu, press the "
                                        "pause button II, then \"Main menu\".",
                                        "Tidak ada malam dengan nomor ini. Untuk kembali ke menu, "
                                        "tekan tombol jeda II, lalu \"Menu utama\"."})
            : "");
    inter_Admob->LoadInterstitialAd();
    jarum_jam_dinding_mati->set_active(false);

    player->set_local_position(lokasi_player_dalam_lift->local_position());
    player->set_local_rotation(lokasi_player_dalam_lift->local_rotation());

    police_line->set_active(false);
    nampan_makan->set_active(true);
    nampan_udah_makan->set_active(false);
    Panel_game_pause->set_active(false);
    Panel_bg_text_proses->set_active(false);
    tirai_panjang_ruang_nenek->set_active(false);
    bg_hitam_taskbar->set_active(false);
    tirai_pendek_ruang_nenek->set_active(true);
    jejak_berdarah->set_active(false);
    lantai_kamar_mandi_berdarah->set_active(false);
    tas->set_active(false);
    Cube_penghalang_lampu_kamar_kosong->set_active(false);
    Cube_penutup_pintu_kamar_mawar_yg_finish->set_active(false);
    tirai_panjang_ruang_kosong->set_active(true);
    tirai_pendek_ruang_kosong->set_active(false);

    awal();
    normalkan_progressbar();

    jejak_berdarah->set_local_position(lok_jejak_darah->local_position());
    lantai_kamar_mandi_berdarah->set_local_position(lok_jejak_darah_kmr_mandi->local_position());

    // One flag per listed source, however many the scene lists.
    if (id_audio_s_yg_playing.size() < audio_s_yg_playing.size()) {
        id_audio_s_yg_playing.resize(audio_s_yg_playing.size(), 0);
    }
    for (std::size_t i = 0; i < audio_s_yg_playing.size(); ++i)
        id_audio_s_yg_playing[i] = 0;

    if (id_skenario <= 7) {
        start_sequence("proses_lift_naik", proses_lift_naik());
    } else if (id_skenario == 8) {
        start_sequence("proses_lift_naik_ending_8", proses_lift_naik_ending_8());
    }

    if (prefs().get_int(keys::id_skenario) == 9) {
        player_udah_mati();
    } else {
        scene().destroy(jarum_jam_dinding_mati);
    }

    characterControl->set_enabled(true);
}

// Takes the interaction tags off these objects. They get one back when their moment comes: the
// lift in naik_lift_sampai(), the lobby chair in penentuan_skenario(), Cube_ngobrol_sama_cewek in
// the epilogue.
void br_sc_skenario::awal() {
    for (GameObject* benda :
         {monitor, telepon, ruang_obat, lift, Cube_ngobrol_sama_cewek, tirai_panjang_ruang_kosong,
          Cube_tombol_on_off_kamar_kosong, Cube_tombol_on_off_kamar_mandi, kursi_lobby}) {
        benda->set_tag("Untagged");
    }
}

// ------------------------------------------------------------------------------------------------
// The opening lift rides

void br_sc_skenario::siapkan_indikator_lift(Material* lantai) {
    // Loads the indicator's materials into mats and changes slot 0 there only. The car still shows
    // its old indicator until tulis_indikator_lift() writes the list, which the sequences do after
    // their first wait.
    mats = tombol_lift_dalam->materials();
    if (!mats.empty())
        mats[0] = lantai;
}

// Writes mats as it stands. Between siapkan_indikator_lift() and the last write of a ride, nothing
// else may refill mats, as ganti_material() does, or the indicator would receive another
// renderer's materials.
void br_sc_skenario::tulis_indikator_lift() {
    tombol_lift_dalam->set_materials(mats);
}

// Changes slot 0 and writes the whole list back, so the other slots keep what
// siapkan_indikator_lift() read from the renderer. An empty list is written unchanged.
void br_sc_skenario::tulis_indikator_lift(Material* lantai) {
    if (!mats.empty())
        mats[0] = lantai;
    tulis_indikator_lift();
}

// The nurse stands still in the car, its indicator on the first floor.
void br_sc_skenario::naik_lift_dimulai() {
    // The hidden crosshair and the movement lock are undone by naik_lift_sampai(), so a ride has
    // to run to its end for the player to get control back.
    crosshair->set_active(false);
    // This reach also holds after the ride, since naik_lift_sampai() leaves it alone; the epilogue
    // uses 1.5 instead.
    sc_Raycast->maxDistance = 1.0f;
    characterControl->bisa_gerak(false);
    siapkan_indikator_lift(m_lift_tombol_1);
}

// At the top: the black date screen goes, the nurse walks again and the lift can be used.
void br_sc_skenario::naik_lift_sampai() {
    // Only now does the lift get the tag that awal() removed, so it cannot be used while the ride
    // is still running.
    bg_hitam_tanggal->set_active(false);
    characterControl->bisa_gerak(true);
    crosshair->set_active(true);
    lift->set_tag("benda");
}

// The ride of nights up to 7 takes 1.25 + 2.75 + 2.75 + 4.5 + 2.0 = 13.25 seconds. Bell and fourth
// floor come together at 11.25, and control returns 2 seconds later.
Sequence br_sc_skenario::proses_lift_naik() {
    naik_lift_dimulai();
    co_await wait(1.25);

    // In night 4 sc_Ibu gets its call 12 seconds before the player can walk, so that scene has
    // been started well before the arrival.
    if (id_skenario == 4)
        sc_Ibu->ibu_ada_di_depan_lift();
    audio_s->play_one_shot(suara_lift);
    // Shows the first-floor material prepared in naik_lift_dimulai(), in step with the lift sound.
    tulis_indikator_lift();
    co_await wait(2.75);

    tulis_indikator_lift(m_lift_tombol_2);
    co_await wait(2.75);

    tulis_indikator_lift(m_lift_tombol_3);
    co_await wait(4.5);

    audio_s2->play_one_shot(suara_bell_lift);
    tulis_indikator_lift(m_lift_tombol_4);
    co_await wait(2.0);

    naik_lift_sampai();
}

// Night 8 spaces its floors evenly: the fourth lights at 1.25 + 3 x 2.75 = 9.5 seconds. The bell
// follows at 13.0, and control returns at that same moment instead of 2 seconds after it.
Sequence br_sc_skenario::proses_lift_naik_ending_8() {
    naik_lift_dimulai();
    co_await wait(1.25);

    audio_s->play_one_shot(suara_lift);
    tulis_indikator_lift();
    co_await wait(2.75);

    tulis_indikator_lift(m_lift_tombol_2);
    co_await wait(2.75);

    tulis_indikator_lift(m_lift_tombol_3);
    co_await wait(2.75);

    tulis_indikator_lift(m_lift_tombol_4);
    co_await wait(3.5);

    audio_s2->play_one_shot(suara_bell_lift);
    naik_lift_sampai();
}

// ------------------------------------------------------------------------------------------------
// Services of the night

void br_sc_skenario::penentuan_skenario() {
    // Nights 0 to 3 go on with a phone call and nights 5 to 7 with the lobby chair. For 4, 8 and 9
    // nothing happens here.
    const int skenario = prefs().get_int(keys::id_skenario);
    if (skenario >= 0 && skenario <= 3) {
        start_sequence("mulai", mulai());
    } else if (skenario >= 5 && skenario <= 7) {
        kursi_lobby->set_tag("benda");
    }
}

Sequence br_sc_skenario::mulai() {
    // The first night waits twice as long before the phone rings, 12 seconds against 6. The stored
    // number is read when the sequence runs, not when the scene started.
    co_await wait(prefs().get_int(keys::id_skenario) <= 0 ? 12.0 : 6.0);
    telepon->get_component<br_sc_telepon>()->teleponnya_berbunyi();
}

// The phone does not ring at once: this starts the same sequence as penentuan_skenario(), with its
// delay of 12 or 6 seconds.
void br_sc_skenario::telepon_berdering() {
    start_sequence("mulai", mulai());
}

void br_sc_skenario::munculkan_tas_di_kursi() {
    tas->set_active(true);
}

// The alarm sounds durasi seconds later, but the trays change immediately: from night 6 on, the
// full one is already replaced by the eaten one while the alarm is still waiting.
void br_sc_skenario::nenek_minta_infus(int durasi) {
    start_sequence("proses_nenek_minta_infus", proses_nenek_minta_infus(durasi));
    if (prefs().get_int(keys::id_skenario) > 5) {
        nampan_makan->set_active(false);
        nampan_udah_makan->set_active(true);
    }
}

// durasi is taken by value, so the sequence keeps its own copy while it is suspended and the
// caller may have long returned.
Sequence br_sc_skenario::proses_nenek_minta_infus(int durasi) {
    co_await wait(durasi);
    telepon->get_component<br_sc_telepon>()->alarmnya_berbunyi(1);
}

void br_sc_skenario::munculkan_text_proses(float durasi, const std::string& isi_textnya) {
    botol_infus->set_active(false);
    Panel_bg_text_proses->set_active(true);
    text_progressnya->set_text(isi_textnya);
    go_text_proses->set_active(true);
    anim_cc_text_proses->set_integer("aksi", 1);
    scene().tween_scale_x(*image_progressbar, 1.0f, durasi).on_complete([this] { normalkan_progressbar(); });
    invoke(&br_sc_skenario::bisa_gerak_lg, durasi);
}

void br_sc_skenario::normalkan_progressbar() {
    text_progressnya->set_text("");
    go_text_proses->set_active(false);
    anim_cc_text_proses->set_integer("aksi", 0);
    // The bar shrinks over 0.1 seconds while its panel is already being hidden, so the next run
    // begins with an empty bar.
    scene().tween_scale_x(*image_progressbar, 0.0f, 0.1);
    Panel_bg_text_proses->set_active(false);
    botol_infus->set_active(true);
}

// The bar stays up until hilangkan_taskbar() is called; another call in the meantime just replaces
// its text.
void br_sc_skenario::munculkan_taskbar(const std::string& textnya) {
    bg_hitam_taskbar->set_active(true);
    text_taskbar->set_text(textnya);
}

void br_sc_skenario::hilangkan_taskbar() {
    bg_hitam_taskbar->set_active(false);
}

// Exchanges one material of a renderer and keeps the others. A slot outside the list changes
// nothing on the renderer: with 2 materials, slots 0 and 1 are accepted, 2 and -1 are ignored. In
// either case mats now holds this renderer's list.
void br_sc_skenario::ganti_material(MeshRenderer* renderer, int slot, Material* material) {
    mats = renderer->materials();
    if (slot < 0 || slot >= static_cast<int>(mats.size()))
        return;
    mats[static_cast<std::size_t>(slot)] = material;
    renderer->set_materials(mats);
}

// Turns the ward to its bloody state: footprints, stained mat, and the long curtain in place of
// the short one. The long curtain is also tagged so that it can be used. The bathroom floor,
// lantai_kamar_mandi_berdarah, is not shown here.
void br_sc_skenario::lantai_berdarah() {
    bool_lantai_berdarah = true;
    jejak_berdarah->set_active(true);
    ganti_material(keset, 0, m_keset_berdarah);
    tirai_panjang_ruang_nenek->set_active(true);
    tirai_pendek_ruang_nenek->set_active(false);
    tirai_panjang_ruang_nenek->set_tag("benda");
    sc_Ibu->ibu_ada_di_kamar_mandi();
}

// The delayed end of munculkan_text_proses(), kept as a method without arguments so that it can be
// invoked by name.
void br_sc_skenario::bisa_gerak_lg() {
    characterControl->bisa_gerak(true);
}

void br_sc_skenario::kamera_getar() {
    screenShake->generate_impulse();
    debug_log("getar");
}

// ------------------------------------------------------------------------------------------------
// Lift signs, the fall and the epilogue

void br_sc_skenario::sign_lift_ke_lantai_3() {
    ganti_material(elevator_sign, 0, m_lift_sign_lantai_3);
}

void br_sc_skenario::sign_lift_ke_lantai_2() {
    ganti_material(elevator_sign, 0, m_lift_sign_lantai_2);
}

// Writes to the same slot as the rides do, so a ride or fall in progress replaces the error sign
// at its next floor.
void br_sc_skenario::lift_tulisan_error() {
    ganti_material(tombol_lift_dalam, 0, m_lift_tombol_error);
}

void br_sc_skenario::lift_jatuh() {
    start_sequence("proses_lift_jatuh", proses_lift_jatuh());
}

// From the start, the car shakes at 0.5 seconds, the scream comes at 1.0, floors 3, 2 and 1 light
// at 1.25, 2.0 and 2.75, the impact is at 3.5, the alarm at 4.5 and the game over at 9.5.
Sequence br_sc_skenario::proses_lift_jatuh() {
    // The lamp effect is a sequence of its own, so it runs beside the waits below instead of
    // delaying them.
    start_sequence("efek_lampu_lift_jatuh", efek_lampu_lift_jatuh());
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
    bg_hitam_tanggal->set_active(true);
    text_tanggal->set_text(choose(prefs(), Bilingual{"*Elevator is falling down !", "*Lift terjatuh !"}));
    crosshair->set_active(false);
    // This lock is not lifted again here, as the fall ends in the game over.
    characterControl->bisa_gerak(false);
    // Only prepared: the fourth floor lights after the first wait, together with the shake and the
    // crash sound.
    siapkan_indikator_lift(m_lift_tombol_4);
    co_await wait(0.5);

    bergetar_lift_jatuh->generate_impulse();
    audio_s->play_one_shot(suara_lift_jatuh);
    tulis_indikator_lift();
    co_await wait(0.5);

    audio_s_player_teriak->play_one_shot(suara_teriak_lift_jatuh);
    co_await wait(0.25);

    tulis_indikator_lift(m_lift_tombol_3);
    Panel_bg_dialog->set_active(false);
    co_await wait(0.75);

    tulis_indikator_lift(m_lift_tombol_2);
    co_await wait(0.75);

    tulis_indikator_lift(m_lift_tombol_1);
    co_await wait(0.75);

    // The impact, 3.5 seconds in, uses the general camera shake; the start of the fall uses the
    // separate source bergetar_lift_jatuh.
    kamera_getar();
    anim_cc_player->set_enabled(true);
    anim_cc_player->set_integer("aksi", 2);
    co_await wait(1.0);

    // The source that played the scream as a one-shot now gets a clip and loops it, so the alarm
    // lasts through the 5 seconds before the game over. The clip must be set before play().
    audio_s_player_teriak->set_loop(true);
    audio_s_player_teriak->set_clip(suara_alarm_jatuh);
    audio_s_player_teriak->play();
    co_await wait(5.0);

    sc_Ibu->game_over_skenario_8();
}

// Ends 4.0 seconds after the fall begins, which is half a second after the impact.
Sequence br_sc_skenario::efek_lampu_lift_jatuh() {
    anim_cc_efek_lampu_lift->set_integer("aksi", 1);
    co_await wait(4.0);
    anim_cc_efek_lampu_lift->set_integer("aksi", 3);
}

// Sets up night 9 on top of what start() has already done: it replaces the date and the player's
// place, shows the police line and swaps the clocks. It relies on awal() having run before it,
// since it tags an object that awal() clears.
void br_sc_skenario::player_udah_mati() {
    scene().destroy(jarum_jam_dinding_normal);
    jarum_jam_dinding_mati->set_active(true);

    text_tanggal->set_text(prefs().get_int(keys::id_bahasa) != 0 ? "19 September 2018, pukul 19.42 WIB"
                                                                 : "September 19 2018, 07.42 pm");

    player->set_local_position(lokasi_player_sudah_mati->local_position());
    // glm takes w first, so this is the identity: the player faces along the world axes whatever
    // the parent's rotation, whereas the position above is copied in local coordinates.
    player->set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    police_line->set_active(true);
    box_collider_meja_lobby->set_active(false);

    // The nurse is a ghost now: the lobby's furniture, the two doors and the entrance no longer stop her.
    for (GameObject* benda : {kursi_lobby, dispenser, kursi_roda, pintu_kamar_mawar, pintu_kamar_mandi,
                              tempat_sampah, ngalangin_masuk, kusen_rs_melati_1}) {
        // The component is used without a test, so an object added to this list must carry a
        // BoxCollider.
        benda->get_component<BoxCollider>()->set_trigger(true);
    }

    sc_Raycast->maxDistance = 1.5f;

    auto* kotak_ngobrol = Cube_ngobrol_sama_cewek->get_component<BoxCollider>();
    kotak_ngobrol->set_size(glm::vec3(0.5f, 0.5f, 0.5f));
    kotak_ngobrol->set_center(glm::vec3(-0.3f, 0.0f, 0.0f));

    // The doors still have the tags the scene gave them, because awal() does not list them; the
    // two switches were already cleared there. Cube_ngobrol_sama_cewek is then the one object
    // tagged for the epilogue here.
    for (GameObject* benda : {pintu_kamar_mandi, pintu_kamar_mawar, Cube_tombol_on_off_kamar_kosong,
                              Cube_tombol_on_off_kamar_mandi}) {
        benda->set_tag("Untagged");
    }
    Cube_ngobrol_sama_cewek->set_tag("orang");

    ganti_material(elevator_sign, 0, m_lift_sign_rusak);
    ganti_material(mesh_cewek_penunggu_nenek, 0, m_cewek_baju_putih);
    ganti_material(mesh_nenek, 0, m_nenek_baju_cream);

    if (prefs().get_int(keys::id_bahasa) == 1) {
        mats = mesh_banner->materials();
        // ganti_material() would ignore a slot beyond the list, so the banner is handled by hand:
        // a list of 1 material grows to 2, with an empty second slot, before both are filled.
        if (mats.size() < 2)
            mats.resize(2, nullptr);
        mats[0] = m_banner_logo;
        mats[1] = m_banner_indo;
        mesh_banner->set_materials(mats);
    }

    start_sequence("proses_player_mati_mulai", proses_player_mati_mulai());
}

// The nurse can walk after 1.25 seconds, the clock hands start at 3.25, and the black date screen
// goes at 1.25 + 2.0 + 5.0 = 8.25.
Sequence br_sc_skenario::proses_player_mati_mulai() {
    crosshair->set_active(false);
    characterControl->bisa_gerak(false);
    co_await wait(1.25);

    characterControl->bisa_gerak(true);
    crosshair->set_active(true);
    co_await wait(2.0);

    // The stopped clock's two hands start to move.
    for (int i = 0; i < 2 && i < jarum_jam_dinding_mati->child_count(); ++i) {
        // Only the first two children count as hands. A clock with fewer children, or a hand
        // without a TweenAnimation, is passed over.
        if (auto* putaran = jarum_jam_dinding_mati->child(i)->get_component<TweenAnimation>())
            putaran->play();
    }
    co_await wait(5.0);

    bg_hitam_tanggal->set_active(false);
}

// ------------------------------------------------------------------------------------------------
// Pause, restart and leaving the night

void br_sc_skenario::fungsi_tombol_pause() {
    // Paused already (a key or the window's focus can reach the button under the panel): a second
    // pause would take the hidden controls and the held sounds for the ones to bring back.
    if (Panel_game_pause->active_self())
        return;
    panel_kontrol_sebelum_pause = sc_Raycast->Panel_tombol2x_controller->active_self();
    tombol_next_sebelum_pause = sc_Raycast->Button_next_dialog->active_self();
    sc_Raycast->Panel_tombol2x_controller->set_active(false);
    Panel_game_pause->set_active(true);

    prefs().set_int(keys::lg_pause, 1);
    engine().set_time_scale(0.0);

    audio_tombol_klik->play_one_shot(suara_klik);

    if (id_audio_s_yg_playing.size() < audio_s_yg_playing.size()) {
        id_audio_s_yg_playing.resize(audio_s_yg_playing.size(), 0);
    }
    for (std::size_t i = 0; i < audio_s_yg_playing.size(); ++i) {
        AudioSource* sumber = audio_s_yg_playing[i];
        if (sumber->is_playing()) {
            sumber->pause();
            id_audio_s_yg_playing[i] = 1;
        } else {
            id_audio_s_yg_playing[i] = 0;
        }
    }
    // A sound played once is playing too (the lift's motor, a scream, a laugh), and the night has
    // more sources than the list: all of them hold, from where they are, but the click just played.
    suara_ditahan_.clear();
    for (AudioSource* sumber : scene().find_components<AudioSource>()) {
        if (sumber == audio_tombol_klik || !sumber->is_sounding())
            continue;
        sumber->pause();
        suara_ditahan_.push_back(sumber);
    }
}

void br_sc_skenario::hilangkan_panel_pause() {
    audio_tombol_klik->play_one_shot(suara_klik);
    Panel_game_pause->set_active(false);

    prefs().set_int(keys::lg_pause, 0);
    engine().set_time_scale(1.0);

    for (std::size_t i = 0; i < audio_s_yg_playing.size(); ++i) {
        if (id_audio_s_yg_playing[i] == 1)
            audio_s_yg_playing[i]->play();
    }
    for (AudioSource* sumber : suara_ditahan_)
        sumber->unpause();
    suara_ditahan_.clear();

    // The controls come back as they were when the game was paused: the control panel only if it was
    // up, and the next-line button of a conversation whose line had already been typed, so that the
    // conversation can still go on.
    if (panel_kontrol_sebelum_pause)
        sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
    if (tombol_next_sebelum_pause)
        sc_Raycast->munculkan_button_next_dialog();

    // The look sensitivity times 100, rounded to two decimals (halves to the even neighbour), then
    // stored as a whole number.
    float v = slider->value() * 100.0f;
    v = std::nearbyint(v * 100.0f) / 100.0f;
    const long long bulat = tanpa_desimal(v);
    debug_log("Hasil f:" + teks_float(v) + ",EEE:" + std::to_string(bulat));
    const int n = static_cast<int>(bulat);
    debug_log("Hasil i:" + std::to_string(n));
    prefs().set_int(keys::mouse_sensitivity, n);
    debug_log("SSSens:" + std::to_string(prefs().get_int(keys::mouse_sensitivity)));
}

// Loads the ward again with the stored night unchanged. The time scale is put back because the
// button can be pressed while the game is frozen; the stored pause flag is cleared by start() in
// the new scene.
void br_sc_skenario::fungsi_tombol_restart() {
    audio_tombol_klik->play_one_shot(suara_klik);
    engine().set_time_scale(1.0);
    engine().load_scene(scene_utama);
}

// Leaves for the menu whichever night is stored, unlike menuju_menu_awal(), which decides by the
// number.
void br_sc_skenario::balik_ke_menu_awal() {
    audio_tombol_klik->play_one_shot(suara_klik);
    engine().set_time_scale(1.0);
    engine().load_scene(scene_menu_awal);
}

// Despite the name, this goes to the menu only from night 9 on. Below that it loads the ward for
// the stored night, in night 5 after a laugh. The ward branches leave the time scale to start(),
// while the menu branch sets it here.
void br_sc_skenario::menuju_menu_awal() {
    audio_tombol_klik->play_one_shot(suara_klik);
    const int skenario = prefs().get_int(keys::id_skenario);
    if (skenario < 9) {
        if (skenario == 5) {
            start_sequence("jumpscare_ketawa_ending_5", jumpscare_ketawa_ending_5());
        } else {
            engine().load_scene(scene_utama);
        }
    } else {
        engine().set_time_scale(1.0);
        engine().load_scene(scene_menu_awal);
    }
}

// The load is held back 3.5 seconds so that the laugh can be heard before this scene and its audio
// source are replaced.
Sequence br_sc_skenario::jumpscare_ketawa_ending_5() {
    audio_s->play_one_shot(suara_ketawa_kunti);
    co_await wait(3.5);
    engine().load_scene(scene_utama);
}

void br_sc_skenario::RestartAndroid() {
    AndroidBridge* bridge = android_bridge();
    if (bridge == nullptr) {
        debug_log("RestartAndroid: no Android runtime here, nothing to restart");
        return;
    }
    // A failure of the runtime ends the restart where it happened; it is logged like any other fault
    // of a button's handler and the game goes on.
    try {
        // When a call throws, the scoped references are released before the handler logs the
        // message. Only AndroidBridgeError is caught; other exceptions pass on to the caller.
        restart_lewat_android(*bridge);
    } catch (const AndroidBridgeError& error) {
        debug_log(std::string("RestartAndroid: ") + error.what());
    }
}

// ------------------------------------------------------------------------------------------------

VELMORA_COMPONENT(br_sc_skenario);

}  // namespace velmora::game
