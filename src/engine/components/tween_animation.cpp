// A tween prepared on the scene (what to animate, to what, how long) that the game only plays.

#include "engine/components/tween_animation.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Plays one prepared animation on its object by handing the scene a tween built from bound fields.
// Loading records the object's starting pose and settles the property name, and play() then picks
// the kind of tween by that name. A rotation with a swing runs in two stages: the arrival tween's
// completion starts a second, looping one. restart() puts back the recorded pose, so it relies on
// on_loaded() having run.
void TweenAnimation::describe(TypeBuilder<TweenAnimation>& type) {
    type.field("tween_id", &TweenAnimation::tween_id_)
        .field("property", &TweenAnimation::property_)
        .field("to", &TweenAnimation::to_)
        .field("to_value", &TweenAnimation::to_value_)
        .field("duration", &TweenAnimation::duration_)
        .field("delay", &TweenAnimation::delay_)
        .field("loops", &TweenAnimation::loops_)
        .field("autoplay", &TweenAnimation::autoplay_)
        .field("swing", &TweenAnimation::swing_)
        .field("period", &TweenAnimation::period_)
        .field("phase", &TweenAnimation::phase_)
        .method("DOPlay", &TweenAnimation::play)
        .method("DORestart", &TweenAnimation::restart);
}

void TweenAnimation::on_loaded() {
    auto& object = game_object();
    start_position_ = object.local_position();
    start_scale_ = object.local_scale();
    start_euler_ = euler_degrees_from_quat(object.local_rotation());
    // Past this point the name is one of the four that play() tells apart, whose last branch takes
    // scale without testing for it.
    if (property_ != "scale" && property_ != "position" && property_ != "rotation" && property_ != "alpha") {
        scene().engine().log().write("tween '" + tween_id_ + "' on '" + object.name() +
                                     "' has an unknown property " + property_ + "; it plays as scale");
        property_ = "scale";
    }
}

void TweenAnimation::on_enable() {
    // Runs at each enabling, not just the first, and starts from the pose the object has then,
    // since play() resets nothing.
    if (autoplay_)
        play();
}

bool TweenAnimation::is_playing() const {
    return running_ != 0 && scene().active_tween_count() > 0;
}

void TweenAnimation::play() {
    auto& object = game_object();
    auto& scene_ref = scene();
    auto& trace = scene_ref.engine().trace();
    if (trace.enabled())
        trace.emit("tween_played", &object, {{"tween", tween_id_}});
    GameObject* target = &object;
    Tween* tween = nullptr;
    if (property_ == "position") {
        tween = &scene_ref.tween_local_position(object, to_, duration_);
    } else if (property_ == "rotation") {
        const glm::vec3 from = euler_degrees_from_quat(object.local_rotation());
        const glm::vec3 to = swung(0.0f);
        // Each angle is blended on its own, so the turn follows the numbers and not the shortest
        // way: from 0 to 270 goes through 135 at t = 0.5. The target is swung(0), where the swing
        // begins, so the second stage takes over without a jump.
        tween = &scene_ref.tween(target, 0.0f, 1.0f, duration_, [target, from, to](float t) {
            target->set_local_euler(from + (to - from) * t);
        });
        if (swing_ != glm::vec3(0.0f))
            tween->on_complete([this] { keep_swinging(); });
    } else if (property_ == "alpha") {
        auto* renderer = object.get_component<MeshRenderer>();
        Material* material = renderer ? renderer->material(0) : nullptr;
        const float from = material ? material->color.a : 1.0f;
        tween = &scene_ref.tween(target, from, to_value_, duration_, [material](float a) {
            if (material)
                material->color.a = a;
        });
    } else {
        // Scale, including an unknown property that on_loaded() turned into scale.
        tween = &scene_ref.tween_scale(object, to_, duration_);
    }
    tween->set_delay(delay_).set_loops(loops_);
    running_ = tween->id();
}

// The rotation `cycle` (0..1) of a period past where the swing begins.
glm::vec3 TweenAnimation::swung(float cycle) const {
    // A full turn in radians, so cycle 0 and cycle 1 give the same angle and the loop has no seam.
    // With to 0, swing 30 and phase 90, cycle 0 gives 30, cycle 0.25 gives 0 and cycle 0.5 gives
    // -30.
    constexpr float turn = 6.28318530718f;
    return to_ + swing_ * std::sin(turn * cycle + glm::radians(phase_));
}

void TweenAnimation::keep_swinging() {
    GameObject* target = &game_object();
    // The lower bound keeps a zero or negative period from giving a tween without length.
    Tween& tween = scene().tween(target, 0.0f, 1.0f, std::max(period_, 0.05f),
                                 [this, target](float cycle) { target->set_local_euler(swung(cycle)); });
    tween.set_loops(-1);
    running_ = tween.id();
}

void TweenAnimation::restart() {
    // The order matters: a tween still running would write over the restored pose, and play()
    // reads the current rotation as its starting point.
    stop();
    auto& object = game_object();
    object.set_local_position(start_position_);
    object.set_local_scale(start_scale_);
    object.set_local_euler(start_euler_);
    play();
}

void TweenAnimation::stop() {
    // Ends the tweens of the whole object, including those that other components started on it.
    scene().kill_tweens_of(game_object());
    running_ = 0;
}

VELMORA_COMPONENT(TweenAnimation);

}  // namespace velmora
