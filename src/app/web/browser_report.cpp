/*
 * Passes one frame's state from the engine to the page's script. report_frame gathers the scene,
 * its clock, the stored pause flag and the object called player, and the script function bundles
 * them into one object for Module.frameReport, doing nothing when the page has set none.
 */
#include "app/web/browser_report.h"

#include <cmath>

#include <emscripten.h>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::web {
namespace {

// clang-format off
EM_JS(void, page_frame_report, (double frame, const char* scene, double time, double time_scale, int paused,
                                int has_nurse, double x, double y, double z, double yaw), {
    if (!Module['frameReport']) return;
    Module['frameReport']({
        frame: frame, scene: UTF8ToString(scene), time: time, timeScale: time_scale, paused: paused !== 0,
        nurse: has_nurse ? { x: x, y: y, z: z, yaw: yaw } : null,
    });
});
// clang-format on

}  // namespace

void report_frame(Engine& engine) {
    const Scene* scene = engine.scene();
    if (!scene)
        return;
    const GameObject* nurse = scene->find("player");
    glm::vec3 at(0.0f);
    double yaw = 0.0;
    if (nurse) {
        at = nurse->position();
        const glm::vec3 forward = nurse->forward();
        // Degrees, 0 along +z and growing toward +x: a forward of (1, 0, 0) gives atan2(1, 0),
        // which is 90.
        yaw = glm::degrees(std::atan2(static_cast<double>(forward.x), static_cast<double>(forward.z)));
    }
    // As a double the frame number reaches the script as an ordinary number.
    page_frame_report(static_cast<double>(engine.time().frame()), scene->name().c_str(), engine.time().time(),
                      engine.time().time_scale(), engine.prefs().get_int(game::keys::lg_pause), nurse ? 1 : 0,
                      at.x, at.y, at.z, yaw);
}

}  // namespace velmora::web
