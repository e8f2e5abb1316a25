#pragma once

// The behaviours the ward conversation calls, and the name its lines are filed under.

#include "game/characters/br_sc_gerakan_bapak.h"
#include "game/characters/br_sc_gerakan_cewek_penunggu_nenek.h"
#include "game/characters/br_sc_ibu.h"
#include "game/characters/br_sc_telepon.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/interaction/br_sc_player_melihat_target.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/br_sc_skenario.h"

namespace velmora::game::interak_nenek {

inline constexpr const char* pemilik = "br_sc_interak_nenek";

}  // namespace velmora::game::interak_nenek
