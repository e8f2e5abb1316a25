/*
 * Declares the woman who keeps watch at the bedside. Story events call the public methods to pose
 * her or send her to the lift; the private sequences and update() carry out the walk, handing over
 * through the state flags at the end.
 */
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
public:
    static void describe(TypeBuilder<br_sc_gerakan_cewek_penunggu_nenek>& type);
    void start() override;
    void update() override;

    void megang_hp();
    void tidak_megang_hp();
    void melihat_keluar_kamar_nenek();
    void cewek_ada_di_lobby();
    void nenek_mati();
    void cewek_pergi_ke_lift();
    void keluarkan_joysticknya();
    void ganti_tampilan_hp();

    // Replaced in start() by the Animator on her own object, whatever the scene assigned.
    Animator* anim_cc_cewek_penunggu_nenek = nullptr;
    GameObject* rig_head = nullptr;
    GameObject* hp = nullptr;
    MeshRenderer* mesh_hp = nullptr;
    Material* m_hp_cewe_1 = nullptr;
    Material* m_hp_cewe_2 = nullptr;
    Material* m_hp_cewe_3 = nullptr;
    Material* m_hp_cewe_4 = nullptr;
    NavMeshAgent* navMeshAgent = nullptr;
    // Destination of the current leg: first the lift button, then the point inside the lift.
    GameObject* target = nullptr;
    GameObject* tombol_lift = nullptr;
    Animator* pintu_lift = nullptr;
    GameObject* Cube_cewek_melihat_dalam_lift = nullptr;
    GameObject* lokasi_cewek_depan_kamar_nenek = nullptr;
    GameObject* lokasi_cewek_depan_lobby = nullptr;
    GameObject* lokasi_cewek_menangis = nullptr;
    GameObject* Cube_ngobrol_sama_cewek = nullptr;
    GameObject* Plane_bayangan = nullptr;
    AudioSource* audio_s = nullptr;
    AudioSource* audio_suara_pintu_lift = nullptr;
    AudioSource* audio_suara_tombol_lift = nullptr;
    AudioClip* suara_pintu_lift = nullptr;
    AudioClip* suara_tombol_lift = nullptr;
    CharacterControl* characterControl = nullptr;

    // Set when the walk is ordered, which lets update() start checking; it is not lowered again.
    bool mau_ke_lift = false;
    // True while a destination is waiting to be reached, so an agent without one is not taken for
    // arrived.
    bool ada_target = false;
    // Set at the first arrival; update() returns early from then on, so the walk to the lift
    // happens once per scene.
    bool sekali = false;
    // 0 until masuk_lift() begins, then 1, so that the lift is entered a single time.
    int id_jalan = 0;

private:
    void set_rig_weight(float weight);
    void stand_at(GameObject* marker, float yaw);
    Sequence proses_cewek_pergi_ke_lift();
    Sequence masuk_lift();
};

}  // namespace velmora::game
