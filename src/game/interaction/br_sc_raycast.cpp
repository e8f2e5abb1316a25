// Sits on the player's camera.

#include "game/interaction/br_sc_raycast.h"

#include <glm/glm.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/tween_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/characters/br_sc_anak_kecil.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_komputer.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/interaction/br_sc_ganti_layer.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/display_names.h"
#include "game/interaction/interaction_prompt.h"
#include "game/interaction/interaction_table.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/interaction/sc_pergerakan_barang.h"
#include "game/lighting/br_sc_lampu_mati.h"
#include "game/lighting/sc_nyala_lampu.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {

namespace {

// Both colours keep the same alpha, 175/255 or about 0.69, so switching between live and dead
// changes the tint of the button but not how much of the scene shows through.
const glm::vec4 warna_tombol_aktif{255.0f / 255.0f, 246.0f / 255.0f, 100.0f / 255.0f, 175.0f / 255.0f};
const glm::vec4 warna_tombol_mati{156.0f / 255.0f, 156.0f / 255.0f, 156.0f / 255.0f, 175.0f / 255.0f};

}  // namespace

VELMORA_COMPONENT(br_sc_raycast);

// ---------------------------------------------------------------------------------------------------------
// Scene start

void br_sc_raycast::start() {
    // With an empty name fungsi_tombol_interak returns at once, so a press that arrives before the
    // first look does nothing.
    nama_interact.clear();
    jenis_dialog.clear();
    text_e_to_intract->set_text("");
    Button_next_dialog->set_active(false);
    button_interak_aktif(false);
    Panel_tombol2x_controller->set_active(false);

    finish_3_ready = false;
    menyalakan_lampu_kamar_kosong = false;
    for (GameObject* tersembunyi :
         {tangan_dan_obat, bg_merah, Capsule_deteksi_ibu_kamar_mandi, Cube_melihat_ibu_id_skenario_7,
          Cube_penghenti_gerak_di_depan_kamar_kosong, Cube_penghenti_kamar_mandi, Cube_penghalang,
          cube_tempat_player_ada_disini, lampu_penerang_endng_7}) {
        // The pointers are used without a null check, so each object in this list must be assigned
        // in the scene before the component starts.
        tersembunyi->set_active(false);
    }
    // This barrier stays up until buka_tirai removes it, half a second after the curtain in front
    // of the empty room is pressed.
    Cube_penghalang_masuk_ke_kamar_kosong->set_active(true);
    // The bathroom props appear at scale 100 when its light first comes on.
    tisu_toilet->set_local_scale(glm::vec3(1.0f));
    shower->set_local_scale(glm::vec3(1.0f));
    // The cube is moved while it is still hidden; tirai_depan_kamar_kosong shows it later. Local
    // positions are copied, so the two objects coincide in the world only if their parents'
    // transforms agree.
    Cube_penghalang->set_local_position(lok_penggelap_kamar_kosong->local_position());
}

// ---------------------------------------------------------------------------------------------------------
// The look ray

int br_sc_raycast::id_skenario() const {
    // The stage is read from the preferences on each call rather than cached, so a change stored
    // by other code takes effect at the next look or press.
    return prefs().get_int(keys::id_skenario);
}

// Looks once per frame and leaves the result in nama_interact, which the prompt and the later
// press both read. Either the name is set and lihat_benda decides what to offer, or the name and
// the prompt are cleared together.
void br_sc_raycast::update() {
    // While the game is paused she sees nothing new. A look that sets off a story event hides the
    // controls, and the resume would bring back the controls the pause had hidden, over the ending
    // that event leads to (its lead-on button could no longer be pressed).
    if (prefs().get_int(keys::lg_pause) != 0)
        return;
    GameObject& kamera = game_object();
    // Only one hit is returned, so an untagged object in front of a usable one blocks it.
    // maxDistance is changed by several actions, which makes the reach depend on what was pressed
    // last.
    const auto hit = scene().system<PhysicsWorld>().raycast(kamera.position(), kamera.forward(), maxDistance,
                                                            default_raycast_mask, true);
    GameObject* benda = hit ? hit->object : nullptr;
    // An untagged object counts the same as no hit. This is why the actions below withdraw an
    // object by setting its tag to "Untagged" and offer it again by giving it another tag.
    if (!benda || benda->compare_tag("Untagged")) {
        nama_interact.clear();
        kosongkan_tombol_E();
        return;
    }
    // The name has to be stored before lihat_benda runs, because the table lookup and the prompt
    // text both use the member and not the object passed in.
    nama_interact = benda->name();
    lihat_benda(*benda);
}

// Only the first matching row is consulted. If that row has a look handler, the handler replaces
// the default prompt and must show it itself if it is wanted. An object with no row, or a row
// without a look, still gets the prompt. An object with an empty name gets none, since a press on
// it would be ignored anyway.
void br_sc_raycast::lihat_benda(GameObject& benda) {
    const InteractionRow* baris = first_match(interactions(), nama_interact);
    if (baris != nullptr && baris->look != nullptr) {
        (this->*baris->look)(benda);
    } else if (!nama_interact.empty()) {
        tampilkan_tombol_E();
    } else {
        kosongkan_tombol_E();
    }
}

// What is in sight offers nothing now. A prompt left from the last frame would keep the button live
// for an object that is not offered, so it goes too.
void br_sc_raycast::kosongkan_tombol_E() {
    text_e_to_intract->set_text("");
    nama_interaksinya->set_text("");
    button_interak_aktif(false);
}

// The prompt, composed here alone: the label of what acts (interact_label), and beside it what is in
// sight by the name the player reads in the chosen language (nothing beside it for a helper box).
void br_sc_raycast::tampilkan_tombol_E() {
    text_e_to_intract->set_text(interact_label(input().device()));
    nama_interaksinya->set_text(
        display_names_of(scene()).shown(nama_interact, prefs().get_int(keys::id_bahasa)));
    button_interak_aktif(true);
}

// ---------------------------------------------------------------------------------------------------------
// Buttons and the on-screen controls

void br_sc_raycast::fungsi_tombol_interak() {
    // The name is the only thing that says what a press is for, so an empty one means there is
    // nothing to act on.
    if (nama_interact.empty())
        return;
    text_e_to_intract->set_text("");
    button_interak_aktif(false);
    aksi_interactnya();
}

// Passes the button press to the conversation named by jenis_dialog. Whoever opens a conversation
// must set that string first, or the press goes to the previous kind. An unknown or empty value
// advances nothing, but the click still sounds.
void br_sc_raycast::fungsi_tombol_next_dialog_universal() {
    if (jenis_dialog == "cewek") {
        sc_Interak_Nenek->fungsi_tombol_next_dialog();
    } else if (jenis_dialog == "telepon") {
        sc_Telepon->fungsi_tombol_next_dialog();
    } else if (jenis_dialog == "tirai") {
        sc_Dialog_Depan_Tirai->fungsi_tombol_next_dialog();
    }
    audio_s_tombol->play_one_shot(suara_klik);
}

void br_sc_raycast::maju_dialog_dengan_tombol_keyboard() {
    if (jenis_dialog == "cewek") {
        sc_Interak_Nenek->maju_satu_langkah(false);
    } else if (jenis_dialog == "telepon") {
        sc_Telepon->maju_satu_langkah(false);
    } else if (jenis_dialog == "tirai") {
        sc_Dialog_Depan_Tirai->maju_satu_langkah(false);
    }
}

void br_sc_raycast::button_interak_aktif(bool aktif) {
    Button_interak->set_interactable(aktif);
    // The tint is applied only if the button's object carries an Image; without one the button
    // still changes between pressable and not.
    if (auto* gambar = Button_interak->game_object().get_component<Image>()) {
        gambar->set_color(aktif ? warna_tombol_aktif : warna_tombol_mati);
    }
}

// Showing the control panel also removes the next-line button, so the two are not left on screen
// together. Hiding the panel does not bring the next-line button up; that takes
// munculkan_button_next_dialog.
void br_sc_raycast::muncul_atau_hilangkan_canvas_tombol(bool aktif) {
    Panel_tombol2x_controller->set_active(aktif);
    if (aktif)
        Button_next_dialog->set_active(false);
}

void br_sc_raycast::munculkan_button_next_dialog() {
    Button_next_dialog->set_active(true);
}

void br_sc_raycast::hilangkan_button_next_dialog() {
    Button_next_dialog->set_active(false);
}

// nama_interact is kept, and the next unpaused update decides again what to offer. The prompt
// therefore stays away only if the object has been untagged, hidden or is out of sight by then.
void br_sc_raycast::hilangkan_tombol_E() {
    text_e_to_intract->set_text("");
    button_interak_aktif(false);
}

void br_sc_raycast::hilangkan_panel_tombol2x() {
    Panel_tombol2x_controller->set_active(false);
}

// ---------------------------------------------------------------------------------------------------------
// Small steps the actions share

void br_sc_raycast::mainkan(AudioSource* sumber, AudioClip* klip) {
    // The source's clip is replaced and looping is turned off, so a source that was left looping
    // plays the new sound once. Actions that need two sounds at the same time use two different
    // sources.
    sumber->set_clip(klip);
    sumber->set_loop(false);
    sumber->play();
}

void br_sc_raycast::beri_tag(const std::string& nama, const std::string& tag) {
    // A name that is not found is skipped silently, so a misspelt one shows up only as an object
    // that keeps its old tag.
    if (GameObject* objek = scene().find(nama))
        objek->set_tag(tag);
}

// The conversation and its first line are both set before the dialogue opens. Without the reset of
// dialog_ke it would start at whatever line the previous conversation had reached.
void br_sc_raycast::mulai_percakapan_nenek(int id_dialog) {
    sc_Interak_Nenek->id_dialog = id_dialog;
    sc_Interak_Nenek->dialog_ke = 0;
    sc_Interak_Nenek->dialognya_muncul();
}

br_sc_dialog_depan_tirai* br_sc_raycast::percakapan_tirai_kamar_kosong() const {
    // The conversation component sits on the parent of the short curtain, not on the curtain
    // itself. The result is null if there is no parent or no such component, and
    // munculkan_dialog_tirai_kamar_kosong then does nothing.
    GameObject* induk = tirai_pendek_kamar_kosong->parent();
    return induk ? induk->get_component<br_sc_dialog_depan_tirai>() : nullptr;
}

void br_sc_raycast::munculkan_dialog_tirai_kamar_kosong() {
    if (auto* tirai = percakapan_tirai_kamar_kosong())
        tirai->munculkan_dialog();
}

// ---------------------------------------------------------------------------------------------------------
// The interact press

void br_sc_raycast::aksi_interactnya() {
    // A copy is taken so that the remaining rows are still matched against what was pressed, even
    // if an action changes nama_interact on the way.
    const std::string nama = nama_interact;
    // The press is handled a frame after the look. An object hidden or untagged in between (a look box
    // that fired by sight, say) has nothing left to offer, so it is not acted on a second time.
    GameObject* benda = scene().find(nama);
    if (benda && !benda->compare_tag("Untagged")) {
        // Unlike the look, which stops at the first match, the press runs each matching row in
        // table order. The tag is not checked again between rows, so untagging the object in one
        // action does not hold back a later one.
        for (const InteractionRow& baris : interactions()) {
            if (baris.press != nullptr && baris.matches(nama))
                (this->*baris.press)(*benda);
        }
    }
    text_e_to_intract->set_text("");
    button_interak_aktif(false);
}

// Toggles the bathroom light, then lets the mother's scene override the result if she is in there.
// The two rooms share a lamp script: whenever the empty room is lit, the change goes through
// menyalakan_lampu_kamar_kosong, with 1 for bathroom lit as well and 2 for bathroom dark.
void br_sc_raycast::saklar_kamar_mandi(GameObject& saklar) {
    br_sc_lampu_mati& lampu = *sc_Lampu_Mati;
    sc_nyala_lampu* tombol = saklar.get_component<sc_nyala_lampu>();
    // The light flag changes only 0.5 s after a switch, so one press either switches on or switches off.
    if (!lampu.kamar_mandi_menyala) {
        if (lampu.kamar_kosong_menyala) {
            lampu.menyalakan_lampu_kamar_kosong(1);
        } else {
            lampu.menyalakan_lampu_kamar_mandi();
        }
        tombol->munculkan_benda_di_kamar_mandi();
        // The bathroom noise ends once the light is on and the door has been opened. pintu makes
        // the same check from its side, so the order in which the player does the two does not
        // matter.
        if (pintu_kamar_mandi_kebuka)
            diamkan_suara_di_kamar_mandi();
        tisu_toilet->set_local_scale(glm::vec3(100.0f));
        shower->set_local_scale(glm::vec3(100.0f));
    }
    if (lampu.kamar_mandi_menyala) {
        if (lampu.kamar_kosong_menyala) {
            debug_log("4");
            lampu.menyalakan_lampu_kamar_kosong(2);
        } else {
            debug_log("3");
            lampu.mematikan_lampu_kamar_mandi();
        }
        tombol->hilangkan_benda_di_kamar_mandi();
    }
    mainkan(audio_s, suara_lampu);
    // With the mother inside, the switch and the door are both untagged, so the player can neither
    // darken the room nor work the door by a press. The lamp call with 1 comes after the toggle
    // above and so has the last word.
    if (sc_Ibu->ibu_di_kamar_mandi) {
        ibu->set_active(true);
        ibu->set_local_scale(glm::vec3(1.0f));
        saklar.set_tag("Untagged");
        Cube_penghenti_kamar_mandi->set_active(true);
        lampu.menyalakan_lampu_kamar_kosong(1);
        sc_Ibu->aktifkan_suara_ibu_nangis_di_kamar_mandi();
        beri_tag("pintu_kamar_mandi", "Untagged");
    }
}

void br_sc_raycast::diamkan_suara_di_kamar_mandi() {
    audio_suara_di_kamar_mandi->stop();
    // The flag is stored as well as the source being stopped, so code that reads the preference
    // also learns that the noise is over.
    prefs().set_int(keys::ada_suara_di_kamar_mandi, 0);
}

// This switch works one way: it is untagged at the end and there is no branch that turns the light
// off. The stage then chooses what the light reveals: the crying child in 0, a conversation in 1
// and 5, the flashback in 7.
void br_sc_raycast::saklar_kamar_kosong(GameObject& saklar) {
    menyalakan_lampu_kamar_kosong = true;
    Cube_penghalang->set_active(false);
    sc_Ganti_Layer->ganti_layernya();
    // The shorter reach stays in force after this press. Stage 0 raises it to 2.0 a few lines
    // down, and a later press of the lift button sets it to 2.5.
    maxDistance = 1.5f;
    lampu_penerang_endng_7->set_active(true);
    // 1 is passed when the bathroom is already lit and 2 when it is dark, matching the calls in
    // saklar_kamar_mandi.
    sc_Lampu_Mati->menyalakan_lampu_kamar_kosong(sc_Lampu_Mati->kamar_mandi_menyala ? 1 : 2);
    saklar.get_component<sc_nyala_lampu>()->tombol_gerak_dinyalakan();
    mainkan(audio_s, suara_lampu);
    switch (id_skenario()) {
        case 0:
            anak_kecil->set_active(true);
            anak_kecil->set_tag("benda");
            anak_kecil->get_component<br_sc_anak_kecil>()->anak_kecil_menangis();
            maxDistance = 2.0f;
            break;
        case 1:
        case 5:
            munculkan_dialog_tirai_kamar_kosong();
            break;
        case 7:
            lampu_kamar_kosong->set_active(true);
            lampu_penerang_endng_7->set_active(true);
            sc_Ibu->tempatkan_ibu_dan_anak_untuk_flashback();
            Cube_ngobrol_sama_cewek->set_tag("orang");
            sc_Dialog_Depan_Tirai->lihat_tempat_tidurnya();
            // The freeze and the conversation come three seconds later in adegan_flashback; until
            // then this method leaves the player's controls as they are.
            invoke(&br_sc_raycast::adegan_flashback, 3.0);
            break;
        default:
            break;
    }
    saklar.set_tag("Untagged");
}

void br_sc_raycast::pintu(GameObject& daun_pintu) {
    sc_buka_pintu& engsel = *daun_pintu.get_component<sc_buka_pintu>();
    // Any door not named pintu_kamar_mawar is handled as the bathroom door, including its flag and
    // its noise. A third door using this action would need a branch of its own.
    const bool kamar_mawar = daun_pintu.name() == "pintu_kamar_mawar";
    // A door that has just opened is locked for 1 s, so one press either opens or closes it.
    if (!engsel.buka) {
        const int skenario = id_skenario();
        if (daun_pintu.compare_tag("Finish") && kamar_mawar && (skenario == 6 || skenario == 7)) {
            sc_Interak_Nenek->menyalakan_monitor_detak_jantung();
        }
        engsel.membuka_pintu();
        mainkan(audio_s, suara_buka_pintu);
        if (!kamar_mawar) {
            pintu_kamar_mandi_kebuka = true;
            if (sc_Lampu_Mati->kamar_mandi_menyala)
                diamkan_suara_di_kamar_mandi();
            // In stage 3 the opened door is withdrawn, so it stays open, and the bathroom switch
            // is retagged "Finish" as the next thing to press.
            if (skenario == 3 && finish_3_ready) {
                daun_pintu.set_tag("Untagged");
                beri_tag("Cube_tombol_on_off_kamar_mandi", "Finish");
            }
        }
        if (sc_Skenario->bool_lantai_berdarah && kamar_mawar)
            mainkan(audio_s_efek, suara_bel_horor_2);
    }
    if (engsel.buka)
        engsel.menutup_pintu();
}

void br_sc_raycast::ngobrol_sama_cewek(GameObject& kotak) {
    jenis_dialog = "cewek";
    Panel_tombol2x_controller->set_active(false);
    br_sc_interak_nenek& percakapan = *kotak.get_component<br_sc_interak_nenek>();
    // The "Finish" tag marks the closing visit of a stage. In stage 5 the conversation number has
    // to be set to 11 before dialognya_muncul below, which opens the dialogue.
    if (kotak.compare_tag("Finish")) {
        const int skenario = id_skenario();
        if (skenario == 7) {
            characterControl->bisa_gerak(false);
            sc_Interak_Nenek->nenek_dead_skenario_7();
        }
        if (skenario == 5)
            percakapan.id_dialog = 11;
    }
    percakapan.ada_dialog = true;
    percakapan.dialognya_muncul();
    sc_Skenario->hilangkan_taskbar();
}

void br_sc_raycast::ruangan_obat(GameObject& kotak) {
    // The first press has id_obat 0 and asks for nampan_obat; it then becomes 1, so later presses
    // ask for nampan_infus. Any other value selects no tray, and the press only untags the box,
    // resets id_obat to 1 and plays the sound.
    const char* nampan_diminta = id_obat == 0 ? "nampan_obat" : id_obat == 1 ? "nampan_infus" : nullptr;
    if (nampan_diminta) {
        if (GameObject* nampan = scene().find(nampan_diminta)) {
            nampan->get_component<sc_pergerakan_barang>()->minta_obat = true;
        }
        beri_tag("Cube_penghenti", "batas");
    }
    kotak.set_tag("Untagged");
    id_obat = 1;
    mainkan(audio_s, suara_nampan_diseret);
}

// Taking the tray unlocks the next step: the conversation box and the room door get tags again, so
// both are offered to the look ray. The tray itself is untagged so that it is not offered while
// carried.
void br_sc_raycast::ambil_nampan(GameObject& nampan) {
    nampan.get_component<sc_pergerakan_barang>()->benda_diambil();
    nampan.set_tag("Untagged");
    nampan.set_layer(layers::tangan);
    Cube_ngobrol_sama_cewek->set_tag("orang");
    mainkan(audio_s, suara_mengambil_nampan);
    pintu_kamar_mawar->set_tag("benda");
    sc_Skenario->hilangkan_taskbar();
}

void br_sc_raycast::tirai_depan_kamar_kosong(GameObject& tirai) {
    tirai.set_tag("Untagged");
    jenis_dialog = "tirai";
    // The barrier goes up for all stages here, but stage 2 takes it down again in the switch below
    // because its scene starts without a press of the light switch.
    Cube_penghalang->set_active(true);
    penghalang_untuk_penakut->set_active(false);
    switch (id_skenario()) {
        case 0:
            anak_kecil->set_tag("Untagged");
            beri_tag("Cube_tombol_on_off_kamar_kosong", "benda");
            break;
        case 1:
        case 3:
        case 7:
            beri_tag("Cube_tombol_on_off_kamar_kosong", "benda");
            break;
        case 2:
            cube_tempat_player_ada_disini->set_active(true);
            maxDistance = 1.5f;
            sc_Ganti_Layer->ganti_layernya();
            Cube_penghalang->set_active(false);
            anak_kecil->set_active(true);
            anak_kecil->get_component<br_sc_anak_kecil>()->muncul_hantu_ibu_dan_anak_ke_1();
            lampu_penerang_endng_7->set_active(true);
            break;
        case 5:
            anak_kecil->set_active(false);
            break;
        default:
            break;
    }
    // Everything behind the curtain is prepared first and the curtain opens half a second later.
    // The stage is read again in buka_tirai, so both switches must agree on what each stage does.
    invoke(&br_sc_raycast::buka_tirai, 0.5);
}

void br_sc_raycast::tirai_depan_ruang_nenek(GameObject& tirai) {
    jenis_dialog = "tirai";
    tirai.set_tag("Untagged");
    munculkan_dialog_tirai_kamar_kosong();
    Panel_tombol2x_controller->set_active(false);
}

void br_sc_raycast::anak_kecil_diajak_bicara(GameObject& anak) {
    jenis_dialog = "tirai";
    characterControl->bisa_gerak(false);
    kamar_kosong->get_component<br_sc_dialog_depan_tirai>()->munculkan_dialog();
    Panel_tombol2x_controller->set_active(false);
    anak.set_tag("Untagged");
}

void br_sc_raycast::angkat_telepon(GameObject& telepon) {
    Panel_tombol2x_controller->set_active(false);
    // Set before the call opens, so that the next-line button and the keyboard advance the phone
    // call and not an earlier conversation.
    jenis_dialog = "telepon";
    characterControl->bisa_gerak(false);
    telepon.get_component<br_sc_telepon>()->angkat_telepon();
    telepon.set_tag("Untagged");
    sc_Skenario->hilangkan_taskbar();
}

void br_sc_raycast::pakai_komputer(GameObject& monitor) {
    Panel_tombol2x_controller->set_active(false);
    characterControl->bisa_gerak(false);
    br_sc_komputer& komputer = *monitor.get_component<br_sc_komputer>();
    // This method only reads id_komputer; zero means using the computer and any other value means
    // checking it.
    if (id_komputer != 0) {
        komputer.mengecek_komputer();
    } else {
        komputer.memakai_komputer();
    }
    monitor.set_tag("Untagged");
    sc_Skenario->hilangkan_taskbar();
}

void br_sc_raycast::tombol_lift(GameObject& tombol) {
    // The ward clock moves on.
    jarum_jam->get_component<TweenAnimation>()->play();
    jarum_menit->get_component<TweenAnimation>()->play();
    const int skenario = id_skenario();
    // Up to stage 7 the doors open through the "aksi" parameter of the Animator on the button's
    // parent. Stage 8 is the broken lift, where only the sound plays and the presses are counted.
    if (skenario <= 7) {
        if (GameObject* lift = tombol.parent())
            lift->get_component<Animator>()->set_integer("aksi", 1);
        tombol.set_tag("Untagged");
        mainkan(audio_pintu_lift, suara_pintu_lift);
        mainkan(audio_s, suara_pintu_lift_rusak);
        maxDistance = 2.5f;
        // Stage 4 sets both speeds to zero and turns her towards the mother, while the detection
        // capsule is made active for the look ray.
        if (skenario == 4) {
            Capsule_deteksi_ibu_kamar_mandi->set_active(true);
            characterControl->walkingSpeed = 0.0f;
            characterControl->runningSpeed = 0.0f;
            sc_Player_Melihat_Target->melihat_target(ibu, 15.0f);
        }
    }
    if (skenario == 8) {
        tombol.set_tag("Untagged");
        mainkan(audio_pintu_lift, suara_pintu_lift_rusak);
        ++jumlah_klik_tombol_lift_rusak;
        // Presses one to three make the count 1, 2 and 3, and each gives the button back after a
        // second. The fourth makes it 4, which opens conversation 135 and leaves the button
        // withdrawn.
        if (jumlah_klik_tombol_lift_rusak > 3) {
            // The line index of conversation 135 is left where it is.
            sc_Interak_Nenek->id_dialog = 135;
            sc_Interak_Nenek->dialognya_muncul();
            tombol.set_tag("Untagged");
            Panel_tombol2x_controller->set_active(false);
            jenis_dialog = "cewek";
        } else {
            start_sequence("tombol_lift_bisa_ditekan_lg", tombol_lift_bisa_ditekan_lg(&tombol, 1.0f));
        }
    }
    if (skenario >= 5 && skenario <= 7) {
        sc_Skenario->munculkan_taskbar(
            choose(prefs(), Bilingual{"Go to your desk", "Pergi ke meja kerjamu"}));
    }
}

void br_sc_raycast::pasang_infus(GameObject& botol) {
    botol.set_tag("Untagged");
    Panel_tombol2x_controller->set_active(false);
    // The infusion can be asked for again in the same night; the tray is gone after the first time.
    if (nampan_infus) {
        // The pointer is cleared right after the destroy, so the next infusion finds it null and
        // skips this block instead of destroying the same tray twice.
        scene().destroy(nampan_infus);
        nampan_infus = nullptr;
    }
    sc_Skenario->munculkan_text_proses(
        5.0f, choose(prefs(), Bilingual{"Replacing the infusion bottle", "Memasang infus yang baru"}));
    characterControl->bisa_gerak(false);
    mainkan(audio_s, suara_memasang_infus);
    // Runs half a second after the 5.0 given to the progress text; keep the two in step if either
    // is changed.
    invoke(&br_sc_raycast::setelah_pasang_infus, 5.5);
}

void br_sc_raycast::kursi_lobby(GameObject& kursi) {
    kursi.set_tag("Untagged");
    Panel_tombol2x_controller->set_active(false);
    characterControl->bisa_gerak(false);
    if (id_kursi_lobby == 0) {
        sc_Skenario->munculkan_text_proses(
            3.5f, choose(prefs(), Bilingual{"Putting my backpack", "Menaruh tasku"}));
        invoke(&br_sc_raycast::menaruh_tas_di_kursi, 3.6);
        mainkan(audio_s, suara_naruh_tas);
    } else if (id_kursi_lobby == 1) {
        sc_Skenario->munculkan_text_proses(3.5f, choose(prefs(), Bilingual{"Taking something in my backpack",
                                                                           "Mengambil sesuatu di tasku"}));
        invoke(&br_sc_raycast::mengambil_obat_di_tas, 3.6);
        mainkan(audio_s, suara_ngambil_obat_di_tas);
        pintu_kamar_mawar->set_tag("benda");
        Cube_ngobrol_sama_cewek->set_tag("orang");
    }
    // This must follow the branches. Set earlier, the first press would see 1 and take the
    // medicine instead of putting the bag down.
    id_kursi_lobby = 1;
    sc_Skenario->hilangkan_taskbar();
}

void br_sc_raycast::bicara_dengan_cewek_2(GameObject& kepala) {
    percakapan_lift(kepala, 139, true);
}

void br_sc_raycast::sentuh_badan_bapak(GameObject& badan) {
    percakapan_lift(badan, 140, false);
}

void br_sc_raycast::tekan_tombol_lift_dalam(GameObject& tombol) {
    percakapan_lift(tombol, 141, false);
}

// Shared by the three lift objects, which differ only in conversation number and in whether she is
// held still; only 139 passes true. jenis_dialog is "cewek" because all three conversations run on
// sc_Interak_Nenek.
void br_sc_raycast::percakapan_lift(GameObject& benda, int id_dialog, bool kunci_gerak) {
    Panel_tombol2x_controller->set_active(false);
    jenis_dialog = "cewek";
    benda.set_tag("Untagged");
    if (kunci_gerak)
        characterControl->bisa_gerak(false);
    mulai_percakapan_nenek(id_dialog);
    crosshair->set_active(false);
}

// ---------------------------------------------------------------------------------------------------------
// What finishes an action later

void br_sc_raycast::buka_tirai() {
    mainkan(audio_s, suara_buka_tirai);
    // The long curtain is swapped for the short one before the conversation is shown, since that
    // conversation is looked up through the short curtain's parent.
    tirai_panjang_kamar_kosong->set_active(false);
    tirai_pendek_kamar_kosong->set_active(true);
    Cube_penghalang_masuk_ke_kamar_kosong->set_active(false);
    sc_Skenario->hilangkan_taskbar();
    switch (id_skenario()) {
        case 0:
        case 1:
        case 3:
        case 5:
        case 7:
            munculkan_dialog_tirai_kamar_kosong();
            break;
        case 2:
            mainkan(audio_s_efek, suara_bel_horor_2);
            break;
        default:
            break;
    }
}

void br_sc_raycast::setelah_pasang_infus() {
    Cube_ngobrol_sama_cewek->set_tag("benda");
}

void br_sc_raycast::menaruh_tas_di_kursi() {
    sc_Skenario->munculkan_tas_di_kursi();
    // The sequence is started on sc_Skenario and not on this component, so it belongs to the
    // scenario script once the bag is on the chair.
    sc_Skenario->start_sequence("mulai", sc_Skenario->mulai());
}

void br_sc_raycast::mengambil_obat_di_tas() {
    tangan_dan_obat->set_active(true);
}

void br_sc_raycast::adegan_flashback() {
    Panel_tombol2x_controller->set_active(false);
    characterControl->bisa_gerak(false);
    Cube_melihat_ibu_id_skenario_7->set_tag("Untagged");
    // Clears a touch still held when the controls disappear, so it is not left counted as pressed
    // through the scene. Setting lookSpeed to 0 below stops the view from turning as well.
    touch_screen->Pressed = false;
    jenis_dialog = "cewek";
    mulai_percakapan_nenek(17);
    crosshair->set_active(false);
    characterControl->lookSpeed = 0.0f;
    Panel_tombol2x_controller->set_active(false);
    Cube_penghenti_gerak_di_depan_kamar_kosong->set_active(false);
}

void br_sc_raycast::anak_kecil_mematung_memerah() {
    bg_merah->set_active(true);
    characterControl->bisa_gerak(false);
    anak_kecil->get_component<br_sc_anak_kecil>()->anak_kecil_mematung_maju();
}

Sequence br_sc_raycast::tombol_lift_bisa_ditekan_lg(GameObject* gonya, float durasi) {
    co_await wait(durasi);
    // The count is tested after the wait, so a button whose fourth press has started the
    // conversation is not offered again. gonya is a plain pointer and must still exist when the
    // wait ends.
    if (jumlah_klik_tombol_lift_rusak <= 3)
        gonya->set_tag("benda");
}

}  // namespace velmora::game
