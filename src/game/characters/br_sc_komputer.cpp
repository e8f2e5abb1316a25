// The ward computer on the nurses' desk.

#include "game/characters/br_sc_komputer.h"

#include "engine/components/audio_source.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/characters/br_sc_telepon.h"
#include "game/common/language.h"
#include "game/common/stored_keys.h"
#include "game/frontend/inter_admob.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game {

// Runs the monitor's two timed jobs as coroutines, each stepping through screens before the
// telephone may take over. start() has to run first, because it copies the material list that
// layar() edits and writes back. br_sc_telepon steers the working job from outside: id_proses
// decides whether the phone rings afterwards, and durasi_dipercepat shortens the wait before it.
void br_sc_komputer::start() {
    mats = layar_monitor->materials();
    id_pemakaian_komputer = 0;
}

// The screen is slot 1 of the monitor's materials, written back whole.
void br_sc_komputer::layar(Material* screen) {
    // A monitor with fewer than two slots is padded first: one material {A} becomes {A, null}, so
    // writing index 1 stays inside the vector.
    if (mats.size() < 2)
        mats.resize(2, nullptr);
    mats[1] = screen;
    layar_monitor->set_materials(mats);
}

void br_sc_komputer::memakai_komputer() {
    ++id_pemakaian_komputer;
    start_sequence("proses_memakai_komputer", proses_memakai_komputer());
}

void br_sc_komputer::mengecek_komputer() {
    start_sequence("proses_mengecek_komputer", proses_mengecek_komputer());
}

Sequence br_sc_komputer::proses_memakai_komputer() {
    crosshair->set_active(false);
    layar(m_tampilan_monitor_1);
    sc_Skenario->munculkan_text_proses(6,
                                       choose(prefs(), Bilingual{"Using computer", "Menggunakan komputer"}));
    co_await wait(1.0);
    audio_s->play_one_shot(suara_keyboard);
    layar(m_tampilan_monitor_2);
    if (id_proses == 1) {
        sc_Gerakan_Cewek_Penunggu_Nenek->cewek_ada_di_lobby();
        characterControl->tidak_jalan();
        characterControl->walkingSpeed = 0.0f;
        characterControl->runningSpeed = 0.0f;
    }
    co_await wait(5.0);
    layar(m_tampilan_monitor_3);
    characterControl->bisa_gerak(true);
    audio_s->play_one_shot(suara_popup);
    co_await wait(0.25);
    // Only the first use since start() qualifies: with id_skenario 5 a counter of 1 shows the
    // advert, while a counter of 2, or scenario 4, does not.
    if (prefs().get_int(keys::id_skenario) > 4 && id_pemakaian_komputer == 1)
        inter_Admob->ShowInterstitialAd();
    co_await wait(1.0);
    layar(m_tampilan_monitor_1);
    crosshair->set_active(true);
    if (id_proses != 0) {
        co_await wait(1.5);
    } else {
        // The flag is read about 7.25 seconds in (1 + 5 + 0.25 + 1), so a call skipped before then
        // cuts this wait from 15 to 3, and a later skip leaves it alone.
        co_await wait(durasi_dipercepat ? 3.0 : 15.0);
        GameObject* telepon = scene().find("telepon");
        if (auto* phone = telepon ? telepon->get_component<br_sc_telepon>() : nullptr)
            phone->teleponnya_berbunyi();
        co_await wait(1.0);
        durasi_dipercepat = false;
        // The phone is looked up again because a pointer kept across the wait could outlive its
        // object.
        if (GameObject* again = scene().find("telepon"))
            again->set_tag("benda");
        co_await wait(1.5);
    }
    if (prefs().get_int(keys::id_skenario) > 4)
        inter_Admob->LoadInterstitialAd();
}

Sequence br_sc_komputer::proses_mengecek_komputer() {
    layar(m_tampilan_monitor_1);
    sc_Skenario->munculkan_text_proses(
        6, choose(prefs(), Bilingual{"Checking empty room data", "Mencari data kamar kosong"}));
    co_await wait(1.0);
    audio_s->play_one_shot(suara_keyboard);
    layar(m_tampilan_monitor_4);
    co_await wait(5.0);
    layar(m_tampilan_monitor_5);
    audio_s->play_one_shot(suara_popup);
    characterControl->bisa_gerak(true);
    co_await wait(15.0);
    // The screens play on each check, but the alarm is raised once: a second run reaching this
    // point, even one overlapping the first, ends here.
    if (sekali)
        co_return;
    sekali = true;
    GameObject* telepon = scene().find("telepon");
    // Number 1 is the alarm that angkat_telepon() switches off on answering.
    if (auto* phone = telepon ? telepon->get_component<br_sc_telepon>() : nullptr)
        phone->alarmnya_berbunyi(1);
    co_await wait(1.0);
    if (GameObject* again = scene().find("telepon"))
        again->set_tag("benda");
}

VELMORA_COMPONENT(br_sc_komputer);

}  // namespace velmora::game
