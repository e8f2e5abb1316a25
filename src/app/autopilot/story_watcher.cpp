// Writes the timeline the autopilot writes, seeing for itself what the autopilot knows from its route.

#include "app/autopilot/story_watcher.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"

namespace velmora::app::autopilot {
namespace {

constexpr const char* ward_scene = "Scene_fps_fix";
constexpr const char* menu_scene = "scene_menu_awal";
// From the eighth night's ending on, the start menu shows the bonus texts.
constexpr int first_night_with_bonus = 8;

}  // namespace

StoryWatcher::StoryWatcher(Engine& engine, std::ostream& out)
    : engine_(engine),
      timeline_(engine, out),
      lookup_(engine),
      scene_(engine.scene()),
      time_(engine.time().time()) {}

bool StoryWatcher::shown(const char* name) {
    const GameObject* found = lookup_.find(name);
    return found && found->active_in_hierarchy();
}

int StoryWatcher::stored_night() const {
    return engine_.prefs().get_int(game::keys::id_skenario);
}

void StoryWatcher::after_frame() {
    const Scene* scene = engine_.scene();
    // A scene that opens starts its clock again at zero.
    const bool opened = scene != scene_ || engine_.time().time() < time_;
    scene_ = scene;
    time_ = engine_.time().time();
    if (!scene)
        return;
    if (opened) {
        if (timeline_.in_night())
            timeline_.end_night(stored_night());
        timeline_.scene_opened();
        lookup_.forget();
        bonus_noted_ = false;
    }
    timeline_.observe();
    if (opened && scene->name() == ward_scene) {
        timeline_.begin_night(stored_night());
    } else if (timeline_.in_night() && !timeline_.ending().empty() && shown("text_to_back_menu")) {
        last_night_ended_ = timeline_.night();
        timeline_.end_night(stored_night());
    } else if (!bonus_noted_ && last_night_ended_ >= first_night_with_bonus && scene->name() == menu_scene &&
               shown("Text_bonus_ending")) {
        bonus_noted_ = true;
        timeline_.between_nights("start menu: the bonus texts show");
    }
}

}  // namespace velmora::app::autopilot
