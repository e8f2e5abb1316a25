// The ward computer on the nurses' desk.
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
    VELMORA_TYPE(br_sc_komputer);

public:
    void start() override;

    VELMORA_METHOD(memakai_komputer);
    void memakai_komputer();
    VELMORA_METHOD(mengecek_komputer);
    void mengecek_komputer();

    VELMORA_FIELD(MeshRenderer*, layar_monitor) = nullptr;
    VELMORA_FIELD(Material*, m_tampilan_monitor_1) = nullptr;
    VELMORA_FIELD(Material*, m_tampilan_monitor_2) = nullptr;
    VELMORA_FIELD(Material*, m_tampilan_monitor_3) = nullptr;
    VELMORA_FIELD(Material*, m_tampilan_monitor_4) = nullptr;
    VELMORA_FIELD(Material*, m_tampilan_monitor_5) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_keyboard) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_popup) = nullptr;
    VELMORA_FIELD(GameObject*, crosshair) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(br_sc_gerakan_cewek_penunggu_nenek*, sc_Gerakan_Cewek_Penunggu_Nenek) = nullptr;
    VELMORA_FIELD(inter_admob*, inter_Admob) = nullptr;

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
