// Named integer parameters (the game drives every animated object through `aksi`).

#include "engine/components/animator.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/components/tween_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

void Animator::describe(TypeBuilder<Animator>& type) {
    type.field("controller", &Animator::controller_).field("params", &Animator::params_);
}

void Animator::set_integer(const std::string& name, int value) {
    params_[name] = value;
    changed_at_ = scene().time().time();
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("animator", &game_object(), {{"param", name}, {"value", value}});
    if (name == "aksi")
        play_pose_tweens(value);
}

// Poses that move the world (a door swinging, the nurse falling) are tweens named "aksi:N" on this
// object or below it; each setting of aksi to N plays them again from where the object is.
void Animator::play_pose_tweens(int value) {
    const std::string wanted = "aksi:" + std::to_string(value);
    std::vector<TweenAnimation*> matching;
    std::function<void(GameObject&)> collect = [&](GameObject& object) {
        for (auto* tween : object.get_components<TweenAnimation>()) {
            if (tween->tween_id() == wanted)
                matching.push_back(tween);
        }
        for (auto* child_object : object.children())
            collect(*child_object);
    };
    collect(game_object());
    std::vector<GameObject*> moved;
    for (auto* tween : matching) {
        GameObject* object = &tween->game_object();
        if (std::find(moved.begin(), moved.end(), object) != moved.end())
            continue;
        moved.push_back(object);
        scene().kill_tweens_of(*object);
    }
    for (auto* tween : matching)
        tween->play();
}

int Animator::get_integer(const std::string& name) const {
    auto found = params_.find(name);
    return found == params_.end() ? 0 : found->second;
}

VELMORA_COMPONENT(Animator);

}  // namespace velmora
