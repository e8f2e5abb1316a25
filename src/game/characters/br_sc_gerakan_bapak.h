// The father's ghost.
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
    VELMORA_TYPE(br_sc_gerakan_bapak);

public:
    void update() override;

    VELMORA_METHOD(bapak_siap_menghajar_player);
    void bapak_siap_menghajar_player();
    VELMORA_METHOD(lg_tendang_ke_true);
    void lg_tendang_ke_true();

    VELMORA_FIELD(Animator*, anim_cc_bapak) = nullptr;
    VELMORA_FIELD(Animator*, anim_cc_player) = nullptr;
    VELMORA_FIELD(NavMeshAgent*, navMeshAgent) = nullptr;
    VELMORA_FIELD(GameObject*, rig_head) = nullptr;
    VELMORA_FIELD(GameObject*, player) = nullptr;
    // His own local position is copied from this marker's, so both need the same parent space to
    // coincide.
    VELMORA_FIELD(GameObject*, Cube_lok_bapak_tendang) = nullptr;
    VELMORA_FIELD(ImpulseSource*, kamera_getar_krn_dihajar) = nullptr;
    VELMORA_FIELD(ImpulseSource*, kamera_getar_krn_ditendang) = nullptr;
    // Punch and kicks share this source, each replacing the clip before. The cry has audio_s_2, so
    // a kick does not cut it off.
    VELMORA_FIELD(AudioSource*, audio_s_1) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_s_2) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_pukul) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_tendang) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_teriak_dipukul) = nullptr;
    VELMORA_FIELD(br_sc_ibu*, sc_Ibu) = nullptr;

    // Request for one kick: raised by the sequence or by the timer, lowered by update() in the
    // frame that plays it.
    bool lg_tendang = false;
    // Set when the beating ends and not lowered again in this class, so the kicks stay off from
    // then on.
    bool selesai = false;

private:
    Sequence menghajar_player();
};

}  // namespace velmora::game
