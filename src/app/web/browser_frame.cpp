// Gives the browser its turn.

#include "app/web/browser_frame.h"

#include <emscripten.h>

// src/app/web/velmora_library.js
extern "C" void velmora_first_frame_drawn();

namespace velmora::web {
namespace {

// An asynchronous import: the program's stack is put aside (asyncify) until the promise settles.
// clang-format off
EM_ASYNC_JS(void, next_animation_frame, (), {
    await new Promise(function(resolve) { requestAnimationFrame(resolve); });
});
// clang-format on

bool first_frame = true;

}  // namespace

void wait_for_next_frame() {
    if (first_frame) {
        first_frame = false;
        velmora_first_frame_drawn();
    }
    next_animation_frame();
}

}  // namespace velmora::web
