// The patient's daughter at the bedside.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Animator;
class AudioSource;
class MeshRenderer;
class NavMeshAgent;
struct AudioClip;
struct Material;
}  // namespace velmora

namespace velmora::game {

class CharacterControl;

// The patient's daughter at the bedside: her phone, looking out, standing in the lobby, crying, and
// her walk to the lift on her navigation agent.
class br_sc_gerakan_cewek_penunggu_nenek : public Behaviour {
    VELMORA_TYPE(br_sc_gerakan_cewek_penunggu_nenek);

public:
    void start() override;
    void update() override;

    VELMORA_METHOD(megang_hp);
    void megang_hp();
    VELMORA_METHOD(tidak_megang_hp);
    void tidak_megang_hp();
    VELMORA_METHOD(melihat_keluar_kamar_nenek);
    void melihat_keluar_kamar_nenek();
    VELMORA_METHOD(cewek_ada_di_lobby);
    void cewek_ada_di_lobby();
    VELMORA_METHOD(nenek_mati);
    void nenek_mati();
    // Starts a walk that is made once per scene: sekali is not lowered again, so update() would
    // not notice the arrival of a second one.
    VELMORA_METHOD(cewek_pergi_ke_lift);
    void cewek_pergi_ke_lift();
    // Acts on the player and not on her: gives movement back and shows the shadow plane.
    VELMORA_METHOD(keluarkan_joysticknya);
    void keluarkan_joysticknya();
    void ganti_tampilan_hp();

    // Optional because start() fills it from her own object, replacing whatever was assigned.
    VELMORA_OPTIONAL_FIELD(Animator*, anim_cc_cewek_penunggu_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, rig_head) = nullptr;
    VELMORA_FIELD(GameObject*, hp) = nullptr;
    VELMORA_FIELD(MeshRenderer*, mesh_hp) = nullptr;
    VELMORA_FIELD(Material*, m_hp_cewe_1) = nullptr;
    VELMORA_FIELD(Material*, m_hp_cewe_2) = nullptr;
    VELMORA_FIELD(Material*, m_hp_cewe_3) = nullptr;
    VELMORA_FIELD(Material*, m_hp_cewe_4) = nullptr;
    VELMORA_FIELD(NavMeshAgent*, navMeshAgent) = nullptr;
    // Destination of the current leg, set by the sequences: first tombol_lift, then
    // Cube_cewek_melihat_dalam_lift.
    VELMORA_OPTIONAL_FIELD(GameObject*, target) = nullptr;
    VELMORA_FIELD(GameObject*, tombol_lift) = nullptr;
    VELMORA_FIELD(Animator*, pintu_lift) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_cewek_melihat_dalam_lift) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_cewek_depan_kamar_nenek) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_cewek_depan_lobby) = nullptr;
    VELMORA_FIELD(GameObject*, lokasi_cewek_menangis) = nullptr;
    VELMORA_FIELD(GameObject*, Cube_ngobrol_sama_cewek) = nullptr;
    VELMORA_FIELD(GameObject*, Plane_bayangan) = nullptr;
    // Switched on and off as a component and not played or stopped: on from the start of a leg,
    // off on arrival at the button and when the lift door gets its second action.
    VELMORA_FIELD(AudioSource*, audio_s) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_suara_tombol_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pintu_lift) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_tombol_lift) = nullptr;
    VELMORA_FIELD(CharacterControl*, characterControl) = nullptr;

    // Opens the arrival test in update(). Raised when the walk is ordered and not lowered
    // afterwards.
    bool mau_ke_lift = false;
    // True while a destination has been given and its arrival has not been handled.
    bool ada_target = false;
    // Latch that lets the arrival at the lift button be handled once.
    bool sekali = false;
    // 0 until the lift leg begins, then 1. update() starts masuk_lift() only at 0.
    int id_jalan = 0;

private:
    void set_rig_weight(float weight);
    // The yaw is in degrees, such as 180 for the lobby.
    void stand_at(GameObject* marker, float yaw);
    Sequence proses_cewek_pergi_ke_lift();
    Sequence masuk_lift();
};

}  // namespace velmora::game
