#pragma once

namespace velmora {
class Engine;
}

namespace velmora::web {

// Tells the page, once a frame the player plays, what a test driving it follows the game by: the
// frame, the scene and its time, whether the night is paused, and where the nurse stands and faces.
// The page keeps the last few seconds of them (page.js, Module.frameReport).
void report_frame(Engine& engine);

}  // namespace velmora::web
