// Gives the browser its turn.
#pragma once

namespace velmora::web {

// Gives the browser its turn: returns at the page's next animation frame, after the frame just drawn
// has been shown and the page's events have been delivered. The game's loops call it once for every
// frame they draw; while the page is hidden the browser sends no animation frames, so the game waits.
void wait_for_next_frame();

}  // namespace velmora::web
