/*
 * Declares the father's ghost, whose attack runs as a sequence while update() repeats the kick,
 * the two linked by a pair of public flags.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class Animator;
class AudioSource;
class ImpulseSource;
class NavMeshAgent;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

class br_sc_ibu;

// The father's ghost: the beating that ends the story, and the kick that repeats until it is over.
class br_sc_gerakan_bapak : public Behaviour {
public:
    static void describe(TypeBuilder<br_sc_gerakan_bapak>& type);
    void update() override;

    void bapak_siap_menghajar_player();
    void lg_tendang_ke_true();

    Animator* anim_cc_bapak = nullptr;
    Animator* anim_cc_player = nullptr;
    NavMeshAgent* navMeshAgent = nullptr;
    GameObject* rig_head = nullptr;
    GameObject* player = nullptr;
    GameObject* Cube_lok_bapak_tendang = nullptr;
    ImpulseSource* kamera_getar_krn_dihajar = nullptr;
    ImpulseSource* kamera_getar_krn_ditendang = nullptr;
    // Carries the punch and the kicks; the player's scream goes through audio_s_2 so both can be
    // heard together.
    AudioSource* audio_s_1 = nullptr;
    AudioSource* audio_s_2 = nullptr;
    AudioClip* suara_pukul = nullptr;
    AudioClip* suara_tendang = nullptr;
    AudioClip* suara_teriak_dipukul = nullptr;
    br_sc_ibu* sc_Ibu = nullptr;

    // Request for one kick: update() clears it as it kicks, and a delayed call sets it again.
    bool lg_tendang = false;
    // Ends the kicking for good, as nothing in the class clears it.
    bool selesai = false;

private:
    Sequence menghajar_player();
};

}  // namespace velmora::game
