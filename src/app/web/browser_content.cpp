// Returns once the page has the content of the named scene.

#include "app/web/browser_content.h"

#include <emscripten.h>

#include "app/web/browser_frame.h"

namespace velmora::web {
namespace {

EM_JS(int, page_has_scene_content, (const char* scene_name),
      { return Module['sceneReady'] ? (Module['sceneReady'](UTF8ToString(scene_name)) ? 1 : 0) : 1; });

}  // namespace

void wait_for_scene_content(const std::string& scene_name) {
    while (!page_has_scene_content(scene_name.c_str()))
        wait_for_next_frame();
}

}  // namespace velmora::web
