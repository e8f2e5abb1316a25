// What the UI's animation controllers look like.
#pragma once

#include <string>

namespace velmora::desktop {

// What the UI's animation controllers look like: the share of a panel's opacity (and of everything
// on it) at a value of `aksi`, the given scene seconds after it was set. A controller the table
// does not know leaves its panel as the scene draws it.
//
//   panel_game_over    0 hidden, 1 fades in over a second
//   bg_hitam_ending_7  0 hidden, 1 the screen goes black over two seconds
//   text_proses        0 hidden, 1 shown after a quick fade
//   panel_menu_awal    0 shown, 1 the menu's leaving: it fades out over a second and a half
//   rate_us            0 shown, 1 pops in
float animated_opacity(const std::string& controller, int aksi, double seconds_since_change);

}  // namespace velmora::desktop
