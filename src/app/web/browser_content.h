// Returns once the page has the content of the named scene.
#pragma once

#include <string>

namespace velmora::web {

// Returns once the page has the content of the named scene: at once for the splash and the start
// menu, which come with the first download; for the ward, after the rest of the content has come
// (the page shows a loading bar over the game meanwhile).
void wait_for_scene_content(const std::string& scene_name);

}  // namespace velmora::web
