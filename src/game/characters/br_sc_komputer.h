#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class MeshRenderer;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;
class br_sc_gerakan_cewek_penunggu_nenek;
class br_sc_skenario;
class inter_admob;

// The ward computer on the nurses' desk: its screens while the nurse works, the next call rung a while
// after, the empty-room check that raises the alarm, and the advert pacing of the later nights.
class br_sc_komputer : public Behaviour {
public:
    static void describe(TypeBuilder<br_sc_komputer>& type);
    void start() override;

    void memakai_komputer();
    void mengecek_komputer();

    MeshRenderer* layar_monitor = nullptr;
    Material* m_tampilan_monitor_1 = nullptr;
    Material* m_tampilan_monitor_2 = nullptr;
    Material* m_tampilan_monitor_3 = nullptr;
    Material* m_tampilan_monitor_4 = nullptr;
    Material* m_tampilan_monitor_5 = nullptr;
    AudioSource* audio_s = nullptr;
    AudioClip* suara_keyboard = nullptr;
    AudioClip* suara_popup = nullptr;
    GameObject* crosshair = nullptr;
    CharacterControl* characterControl = nullptr;
    br_sc_skenario* sc_Skenario = nullptr;
    br_sc_gerakan_cewek_penunggu_nenek* sc_Gerakan_Cewek_Penunggu_Nenek = nullptr;
    inter_admob* inter_Admob = nullptr;

    std::vector<Material*> mats;
    int id_pemakaian_komputer = 0;
    int id_proses = 0;
    bool durasi_dipercepat = false;
    bool sekali = false;

private:
    void layar(Material* screen);
    Sequence proses_memakai_komputer();
    Sequence proses_mengecek_komputer();
};

}  // namespace velmora::game
