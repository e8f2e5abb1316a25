// The last night in the broken lift (conversations 135 to 141) and the evening after the fall, when
// the dead nurse walks into the grandmother's room (145). Their lines, and which of them set the
// speaker's label, are content/dialogue/lift.json's.

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/dialogue/br_sc_interak_nenek_mitra.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"

namespace velmora::game {

// The close of a lift scene: the line and the box go, the controls come back.
void br_sc_interak_nenek::tutup_lift(double jeda) {
    tutup_catatan(jeda);
    Panel_bg_dialog->set_active(false);
    sc_Raycast->muncul_atau_hilangkan_canvas_tombol(true);
}

void br_sc_interak_nenek::pintu_lift_bergerak(int aksi) {
    GameObject* pintu_lift = scene().find("pintu_lift");
    if (!pintu_lift)
        return;
    set_aksi(pintu_lift, aksi);
    if (auto* suara = pintu_lift->get_component<AudioSource>())
        mainkan_sekali(suara, suara_pintu_lift);
}

void br_sc_interak_nenek::percakapan_lift() {
    switch (id_dialog) {
        case 135:
            lift_berhenti();
            break;
        case 136:
            dapat_sinyal();
            break;
        case 137:
            pintu_lift_terbuka_sedikit();
            break;
        case 138:
            kaki_dipegang();
            break;
        case 139:
            membentak_hantu();
            break;
        case 140:
            pintu_lift_ditahan();
            break;
        case 141:
            tombol_lift_meledak();
            break;
        default:
            break;
    }
}

// Conversation 135: the lift has stopped and its doors stay shut.
void br_sc_interak_nenek::lift_berhenti() {
    langkah_percakapan(
        [this] {
            switch (dialog_ke) {
                case 0:
                    kunci_gerak(false);
                    ada_dialog = true;
                    Panel_bg_dialog->set_active(true);
                    break;
                case 2:
                case 5:
                    mainkan_sekali(audio_lift, suara_minta_tolong_di_lift);
                    break;
                case 3:
                    anim_cc_efek_lampu_lift->set_integer("aksi", 1);
                    sc_Skenario->lift_tulisan_error();
                    mainkan_sekali(audio_tombol_lift, suara_kelip_lampu);
                    break;
                case 6:
                    start_sequence("proses_mengambil_hp", proses_mengambil_hp());
                    break;
                case 7:
                    anim_cc_efek_lampu_lift->set_integer("aksi", 2);
                    break;
                default:
                    break;
            }
        },
        [this] {
            tutup_lift(1.0);
            kunci_gerak(false);
            invoke(&br_sc_interak_nenek::munculkan_Cube_dapat_sinyal, 10.0);
        });
}

Sequence br_sc_interak_nenek::proses_mengambil_hp() {
    co_await wait(1.0);
    tangan_dan_hp_suster->set_active(true);
}

// Conversation 136: one bar of signal at the back of the car.
void br_sc_interak_nenek::dapat_sinyal() {
    langkah_percakapan(
        [this] {
            if (dialog_ke == 0) {
                Panel_bg_dialog->set_active(true);
                Cube_biar_gak_keluar_jalur_lift->set_active(true);
            }
        },
        [this] {
            tutup_lift(0.15);
            sc_Player_Melihat_Target->nelpon_si_vonny();
            characterControl->lookSpeed = 0.25f;
            sc_Raycast->maxDistance = 2.0f;
        });
}

// Conversation 137: the doors open a crack while the call rings on.
void br_sc_interak_nenek::pintu_lift_terbuka_sedikit() {
    langkah_percakapan(
        [this] {
            switch (dialog_ke) {
                case 0:
                    kunci_gerak(false);
                    Panel_bg_dialog->set_active(true);
                    break;
                case 1:
                    pintu_lift_bergerak(3);
                    break;
                case 2:
                    sc_Player_Melihat_Target->menutup_telepon();
                    sc_Raycast->maxDistance = 2.0f;
                    break;
                default:
                    break;
            }
        },
        [this] {
            tutup_lift(0.15);
            kunci_gerak(false);
            characterControl->walkingSpeed = 4.0f;
            characterControl->runningSpeed = 6.0f;
            characterControl->lookSpeed = 0.25f;
            sc_Raycast->maxDistance = 1.5f;
        });
}

// Conversation 138: something cold holds the nurse's feet.
void br_sc_interak_nenek::kaki_dipegang() {
    langkah_percakapan(
        [this] {
            if (dialog_ke == 0) {
                kunci_gerak(true);
                Panel_bg_dialog->set_active(true);
                sc_Raycast->maxDistance = 1.5f;
            }
        },
        [this] {
            tutup_lift(1.0);
            kunci_gerak(false);
            characterControl->lookSpeed = 0.25f;
        });
}

// Conversation 139: the nurse screams at the ghost girl holding her.
void br_sc_interak_nenek::membentak_hantu() {
    langkah_percakapan(
        [this] {
            Panel_bg_dialog->set_active(true);
            kunci_gerak(true);
            sc_Ibu->ibu_mulut_kebuka_materialnya();
            audio_suara_musik->play();
        },
        [this] {
            tutup_lift(1.0);
            kunci_gerak(false);
            sc_Telepon->grup_mengang_kaki();
            tandai("Cube_badan_bapak_1", "benda");
        });
}

// Conversation 140: the father stands in the doorway and the doors close on the crack. The nurse goes
// on from the scene before, so her label and colours stay.
void br_sc_interak_nenek::pintu_lift_ditahan() {
    langkah_percakapan(
        [this] {
            switch (dialog_ke) {
                case 0:
                    kunci_gerak(true);
                    break;
                case 3:
                    pintu_lift_bergerak(4);
                    set_aksi(scene().find("bapak_1"), 2);
                    break;
                case 4:
                    mainkan_sekali(audio_suara_efek, suara_bel_horor_2);
                    set_aksi(scene().find("bapak_1"), 0);
                    lihat(scene().find("ibu"), 3.0f);
                    tandai("tombol_lift_dalam", "benda");
                    break;
                default:
                    break;
            }
        },
        [this] {
            tutup_lift(1.0);
            lihat(scene().find("tombol_lift_dalam"), 3.0f);
            sc_Raycast->maxDistance = 2.0f;
            mainkan_sekali(audio_tombol_lift, suara_awal_tombol_lift_rusak);
        });
}

// Conversation 141: the button inside the car bursts and the lift falls. Line 2 runs on by itself.
void br_sc_interak_nenek::tombol_lift_meledak() {
    switch (dialog_ke) {
        case 0:
            mainkan_sekali(audio_tombol_lift, suara_awal_tombol_lift_rusak);
            tampilkan(true);
            break;
        case 1:
            tampilkan(false);
            start_sequence("munculkan_efek_listrik", munculkan_efek_listrik());
            break;
        case 2:
            siapkan_baris(false);
            animasikan_textnya(durasi1, true, 1);
            audio_suara_musik->stop();
            break;
        case 3:
            ada_dialog = false;
            sc_Skenario->lift_jatuh();
            Panel_bg_dialog->set_active(false);
            sc_Raycast->muncul_atau_hilangkan_canvas_tombol(false);
            Button_next_dialog->set_active(false);
            break;
        default:
            break;
    }
}

Sequence br_sc_interak_nenek::munculkan_efek_listrik() {
    mainkan_sekali(audio_tombol_lift, suara_ledakan_tombol_lift);
    Spark_tombol_lift->play();
    Smoke_tombol_lift->play();
    co_await wait(0.25);
    efek_petir->set_active(true);
    co_await wait(1.0);
    efek_petir->set_active(false);
    ada_dialog = true;
}

// Conversation 145: the dead nurse speaks to the living, who cannot hear her, and the ghosts she wronged
// gather. The scene has no close: it ends in the father's beating.
void br_sc_interak_nenek::percakapan_145() {
    switch (dialog_ke) {
        case 0:
            kunci_gerak(true);
            // Read back later as a position local to the director, which stands at the origin.
            Cube_lok_bapak_tendang->set_parent(Skenario);
            break;
        case 2:
            sc_Telepon->grup_mau_balas_dendam();
            break;
        case 5:
            text_dialog->set_text("");
            text_nama_orang->set_text("");
            start_sequence("dialog_ada_delay", dialog_ada_delay("!", 1.5f, 0));
            lihat(ibu, 2.0f);
            warna_pemain();
            mainkan_sekali(audio_suara_efek, suara_bel_horor_2);
            return;
        case 13: {
            sc_Gerakan_Bapak->bapak_siap_menghajar_player();
            text_dialog->set_text("");
            text_nama_orang->set_text("");
            Button_next_dialog->set_active(false);
            const DialogueLine* permohonan = baris(145, 13);
            std::string teks = permohonan
                                   ? DialogueLibrary::text(*permohonan, prefs().get_int(keys::id_bahasa))
                                   : std::string();
            start_sequence("dialog_ada_delay", dialog_ada_delay(std::move(teks), 4.0f, 1));
            warna_pemain();
            return;
        }
        default:
            break;
    }
    if (dialog_ke < 13)
        tampilkan(pembicara_baru());
}

}  // namespace velmora::game
