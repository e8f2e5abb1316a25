#pragma once

// The behaviours the ward conversation calls. The girl at the bedside, the mother and the father are
// built alongside this one; until each of them is part of the build, the steps that call it are left
// out (KENAL_* is 0) and its reference may stay unset on the scene.

#include "engine/core/type_registry.h"
#include "game/characters/br_sc_telepon.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/br_sc_skenario.h"

#if __has_include("game/interaction/br_sc_player_melihat_target.cpp")
#include "game/interaction/br_sc_player_melihat_target.h"
#define KENAL_MELIHAT 1
#else
#define KENAL_MELIHAT 0
#endif
#if __has_include("game/characters/br_sc_gerakan_cewek_penunggu_nenek.h") && \
                  __has_include("game/characters/br_sc_gerakan_cewek_penunggu_nenek.cpp")
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#define KENAL_CEWEK 1
#else
#define KENAL_CEWEK 0
#endif
#if __has_include("game/characters/br_sc_ibu.h") && __has_include("game/characters/br_sc_ibu.cpp")
#include "game/characters/br_sc_ibu.h"
#define KENAL_IBU 1
#else
#define KENAL_IBU 0
#endif
#if __has_include("game/characters/br_sc_gerakan_bapak.h") && \
                  __has_include("game/characters/br_sc_gerakan_bapak.cpp")
#include "game/characters/br_sc_gerakan_bapak.h"
#define KENAL_BAPAK 1
#else
#define KENAL_BAPAK 0
#endif

namespace velmora::game::interak_nenek {

inline constexpr const char* pemilik = "br_sc_interak_nenek";

// Until every behaviour it calls is built and on the scene, its reference may stay unset.
inline constexpr FieldFlags sementara_opsional = optional_field;

}  // namespace velmora::game::interak_nenek
