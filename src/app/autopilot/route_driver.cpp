// Plays route steps as a player would.

#include "app/autopilot/route_driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/common/stored_keys.h"
#include "game/interaction/display_names.h"

namespace velmora::app::autopilot {
namespace {

constexpr float look_ray_length = 30.0f;
// A turn counts as aimed once the look ray hits; it drags at most this far a frame.
constexpr float most_drag_pixels = 40.0f;
constexpr float aim_tolerance_degrees = 2.0f;
constexpr double most_settle_seconds = 1.0;
// No nearer to the next corner for this long while walking means something is in the way.
constexpr double no_progress_limit = 3.0;
// Pushing the stick with no headway this long, she is held where she stands.
constexpr double stopped_after = 1.0;
// A corner of the path on the way counts as passed this near.
constexpr float corner_reached = 0.15f;
// The dialogue box must stay closed this long before a conversation counts as over.
constexpr double quiet_after_talk = 1.0;

float yaw_degrees(const glm::vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

float wrap_degrees(float angle) {
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

std::string place(const glm::vec3& p) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

}  // namespace

GameObject* RouteDriver::find(const std::string& name) const {
    return lookup_.find(name);
}

std::string RouteDriver::shown_text(const std::string& name) const {
    GameObject* object = find(name);
    const Text* text = object && object->active_in_hierarchy() ? object->get_component<Text>() : nullptr;
    return text ? text->text() : std::string();
}

void RouteDriver::frame() {
    const Scene* scene = engine_.scene();
    const double before = engine_.time().time();
    controls_->before_frame();
    engine_.step(dt_);
    controls_->after_frame();
    scene_time_ += engine_.time().delta();
    // A scene that opens starts its clock again at zero.
    if (engine_.scene() != scene || engine_.time().time() < before) {
        ++scene_loads_;
        lookup_.forget();
        sensitivity_.forget();
        timeline_.scene_opened();
        controls_->scene_opened();
    }
    timeline_.observe();
    if (save_failure_.empty()) {
        if (const auto why = engine_.prefs().unsaved())
            save_failure_ = *why;
    }
    if (frame_shown_)
        frame_shown_();
}

bool RouteDriver::button_ready(const std::string& name) const {
    GameObject* object = find(name);
    if (!object || !object->active_in_hierarchy())
        return false;
    const Button* button = object->get_component<Button>();
    return !button || button->interactable();
}

bool RouteDriver::tap(const std::string& name) {
    GameObject* object = find(name);
    if (!object || !object->get_component<RectTransform>() || !object->active_in_hierarchy())
        return false;
    return controls_->press(*object);
}

bool RouteDriver::tap_step(const RouteStep& step) {
    if (step.optional && !shown(step.target))
        return true;
    return button_ready(step.target) && tap(step.target);
}

bool RouteDriver::type_step(const RouteStep& step) {
    if (!typed_) {
        if (!button_ready(step.target) || !tap(step.target))
            return false;
        typed_ = true;
        return false;
    }
    // The field may hold text already (the level field shows the stored night): typed after it, 5
    // would make 35. Unless it shows all of it selected, which typing replaces, it is erased first,
    // a character a frame, as the keyboard's backspace does.
    GameObject* field = find(step.target);
    const InputField* input = field ? field->get_component<InputField>() : nullptr;
    if (input && !input->text().empty() && !input->all_selected()) {
        controls_->erase();
        return false;
    }
    controls_->type(step.text);
    return true;
}

void RouteDriver::let_go() {
    controls_->walk(glm::vec2(0.0f));
    controls_->release_look();
}

bool RouteDriver::walk_step(const RouteStep& step) {
    // `until_hidden` counts once the thing was there during the walk and then went.
    if (!step.until_hidden.empty() && shown(step.until_hidden))
        until_seen_ = true;
    if ((!step.until_shown.empty() && shown(step.until_shown)) ||
        (until_seen_ && !shown(step.until_hidden))) {
        controls_->walk(glm::vec2(0.0f));
        return true;
    }
    GameObject* nurse = find("player");
    if (!nurse)
        return false;
    const glm::vec3 here = nurse->position();
    const double now = scene_time_;
    if (glm::distance(here, last_progress_place_) > 0.1f) {
        last_progress_place_ = here;
        last_progress_time_ = now;
    }
    // Held where she stands: pushed on and gone nowhere, whether the stick is still offered or not.
    if (step.until_stopped && walk_pushed_ && now - last_progress_time_ > stopped_after) {
        controls_->walk(glm::vec2(0.0f));
        return true;
    }
    if (!shown("jsContainer")) {
        controls_->walk(glm::vec2(0.0f));
        return false;  // the controls are down: a ride or a conversation holds her
    }
    glm::vec3 goal;
    if (step.point) {
        goal = glm::vec3(step.point->x, here.y, step.point->y);
    } else {
        GameObject* target = find(step.target);
        if (!target)
            return false;
        goal = target->position();
    }
    if (glm::distance(flat(here), flat(goal)) <= std::max(step.near, controls_->walk_precision())) {
        controls_->walk(glm::vec2(0.0f));
        return true;
    }
    if (path_.empty() || now - last_progress_time_ > no_progress_limit) {
        path_ = engine_.scene()->system<NavigationWorld>().find_path(here, goal);
        // No path on the mesh (the goal just off it, say): head straight for it.
        if (path_.size() < 2)
            path_ = {here, goal};
        path_.back() = goal;
        corner_ = 1;
        last_progress_time_ = now;
        last_progress_place_ = here;
    }
    while (corner_ + 1 < path_.size() && glm::distance(flat(here), flat(path_[corner_])) < corner_reached)
        ++corner_;
    const glm::vec2 to_corner = flat(path_[corner_]) - flat(here);
    const float distance = glm::length(to_corner);
    if (distance < 1e-4f)
        return false;
    // Full push on the way, gentler on the last metre so she stops on the point.
    const float push = corner_ + 1 == path_.size() ? std::clamp(distance, 0.3f, 1.0f) : 1.0f;
    if (!walk_pushed_) {
        // Headway counts from the first push, not from a wait for the controls before it.
        walk_pushed_ = true;
        last_progress_time_ = now;
        last_progress_place_ = here;
    }
    controls_->walk(to_corner / distance * push);
    return false;
}

std::string RouteDriver::seen_by_look_ray() const {
    GameObject* camera = find("MainCamera_player");
    if (!camera)
        return "";
    auto hit = engine_.scene()->system<PhysicsWorld>().raycast(camera->position(), camera->forward(),
                                                               look_ray_length);
    if (!hit || !hit->object)
        return "";
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << hit->object->name() << " " << hit->distance << " m away";
    return out.str();
}

bool RouteDriver::look_ray_hits(const std::string& name) const {
    GameObject* camera = find("MainCamera_player");
    if (!camera)
        return false;
    auto hit = engine_.scene()->system<PhysicsWorld>().raycast(camera->position(), camera->forward(),
                                                               look_ray_length);
    for (GameObject* o = hit ? hit->object : nullptr; o; o = o->parent()) {
        if (o->name() == name)
            return true;
    }
    return false;
}

glm::vec3 RouteDriver::aim_point(const GameObject& target, const glm::vec3& eye) const {
    // A wide thing (a curtain, a door) is aimed at where it is nearest, inside its edges: its middle
    // can be out of reach when the near part is not.
    if (const auto* box = target.get_component<BoxCollider>()) {
        const glm::vec3 local = target.inverse_transform_point(eye);
        const glm::vec3 half = box->size() * 0.5f * 0.8f;
        return target.transform_point(glm::clamp(local, box->center() - half, box->center() + half));
    }
    const Collider* collider = target.get_component<Collider>();
    return collider ? collider->world_center() : target.position();
}

bool RouteDriver::turn_towards(const std::string& name) {
    GameObject* camera = find("MainCamera_player");
    GameObject* target = find(name);
    GameObject* field = find("touch_screen");
    if (!camera || !target) {
        controls_->release_look();
        return false;
    }
    // The game can take the view the moment the ray meets what it looks for: aimed is aimed.
    if (!field || !field->active_in_hierarchy()) {
        controls_->release_look();
        return look_ray_hits(name);
    }
    const glm::vec3 aim = aim_point(*target, camera->position());
    const glm::vec3 want = glm::normalize(aim - camera->position());
    const glm::vec3 forward = camera->forward();
    const float yaw_now = yaw_degrees(forward);
    const float yaw_error = wrap_degrees(yaw_degrees(want) - yaw_now);
    const float pitch_error = glm::degrees(std::asin(std::clamp(want.y, -1.0f, 1.0f)) -
                                           std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    // The ray on the object's rim can be beyond the reach of the hand; the aim settles on its middle,
    // or as near as the view tips (looking far down or up is limited).
    if (look_ray_hits(name)) {
        const double now = scene_time_;
        if (hit_since_ < 0)
            hit_since_ = now;
        if (std::max(std::abs(yaw_error), std::abs(pitch_error)) < aim_tolerance_degrees ||
            now - hit_since_ >= most_settle_seconds) {
            controls_->release_look();
            return true;
        }
    } else {
        hit_since_ = -1.0;
    }
    // A drag turns her a frame later, so only half the error is taken each frame: no overshoot. How
    // far a pixel turns her is the look sensitivity the player set.
    const float degrees_per_pixel = sensitivity_.degrees_per_pixel(engine_.scene());
    glm::vec2 drag{std::clamp(0.5f * yaw_error / degrees_per_pixel, -most_drag_pixels, most_drag_pixels),
                   std::clamp(0.5f * pitch_error / degrees_per_pixel, -most_drag_pixels, most_drag_pixels)};
    controls_->look(drag);
    return false;
}

bool RouteDriver::look_step(const RouteStep& step) {
    // What she looks at can set a scene off at once: the game takes the view (the look field goes)
    // or the thing seen goes away in the same frame. Either, once she was turning, is the look done.
    const bool free_to_look = shown("touch_screen");
    if (looking_ && (!free_to_look || !find(step.target))) {
        controls_->release_look();
        return true;
    }
    looking_ = looking_ || (free_to_look && find(step.target));
    return turn_towards(step.target);
}

bool RouteDriver::interact_step(const RouteStep& step) {
    const bool aimed = turn_towards(step.target);
    // The prompt names the thing as the player reads it, in the language she plays in.
    const std::string prompt = game::display_names_of(*engine_.scene())
                                   .shown(step.label, engine_.prefs().get_int(game::keys::id_bahasa));
    if (aimed && shown_text("nama_interaksinya") == prompt && button_ready("Button_interak")) {
        controls_->release_look();
        return tap("Button_interak");
    }
    return false;
}

bool RouteDriver::talk_step(const RouteStep&) {
    // A conversation can open a moment after what starts it; the talk waits for the box first.
    const bool open = shown("Panel_bg_dialog");
    talk_opened_ = talk_opened_ || open;
    if (skip_ && button_ready("Button_skip_dialog")) {
        tap("Button_skip_dialog");
        quiet_since_ = -1.0;
        return false;
    }
    if (shown_text("text_enter_next") == "Space >>" && button_ready("Button_next_dialog")) {
        tap("Button_next_dialog");
        quiet_since_ = -1.0;
        return false;
    }
    // A conversation that runs into the ending screen is over with it, box or no box.
    if (talk_opened_ && !shown_text("text_ending_ke_brp").empty())
        return true;
    if (open || !talk_opened_) {
        quiet_since_ = -1.0;
        return false;
    }
    if (quiet_since_ < 0)
        quiet_since_ = scene_time_;
    return scene_time_ - quiet_since_ >= quiet_after_talk;
}

bool RouteDriver::shown(const std::string& name) const {
    GameObject* object = find(name);
    return object && object->active_in_hierarchy();
}

bool RouteDriver::wait_text_step(const RouteStep& step) {
    const std::string shown = shown_text(step.target);
    return step.text.empty() ? !shown.empty() : shown.find(step.text) != std::string::npos;
}

std::string RouteDriver::situation() const {
    std::ostringstream out;
    GameObject* nurse = find("player");
    out << "the nurse stands at " << (nurse ? place(nurse->position()) : std::string("(no nurse)"));
    const std::string seen = seen_by_look_ray();
    out << ", the look ray sees " << (seen.empty() ? std::string("nothing") : seen);
    const std::string prompt = shown_text("nama_interaksinya");
    if (!prompt.empty())
        out << " (prompt '" << prompt << "')";
    out << ", the last task shown is '" << timeline_.last_task() << "'";
    return out.str();
}

bool RouteDriver::play(const Route& route, std::string& error) {
    using K = RouteStep::Kind;
    for (std::size_t i = 0; i < route.steps.size(); ++i) {
        const RouteStep& step = route.steps[i];
        step_started_ = scene_time_;
        path_.clear();
        typed_ = false;
        quiet_since_ = -1.0;
        hit_since_ = -1.0;
        looking_ = false;
        talk_opened_ = false;
        until_seen_ = false;
        walk_pushed_ = false;
        last_progress_time_ = scene_time_;
        if (GameObject* nurse = find("player"))
            last_progress_place_ = nurse->position();
        bool done = false;
        while (!done) {
            const double elapsed = scene_time_ - step_started_;
            switch (step.kind) {
                case K::tap:
                    done = tap_step(step);
                    break;
                case K::type:
                    done = type_step(step);
                    break;
                case K::walk:
                    done = walk_step(step);
                    break;
                case K::look:
                    done = look_step(step);
                    break;
                case K::interact:
                    done = interact_step(step);
                    break;
                case K::talk:
                    done = talk_step(step);
                    break;
                case K::wait_text:
                    done = wait_text_step(step);
                    break;
                case K::wait_shown:
                    done = shown(step.target);
                    break;
                case K::wait:
                    done = elapsed >= step.seconds - dt_ / 2;
                    break;
            }
            const bool too_long = elapsed > step.timeout;
            const bool night_over = timeline_.in_night() && timeline_.night_time() > night_limit;
            if (!done && (too_long || night_over)) {
                let_go();
                error = "night " + std::to_string(route.night) +
                        (night_over ? " has not reached its ending after 20 minutes of scene time"
                                    : " is stuck") +
                        " at step " + std::to_string(i + 1) + " (" + step.describe() + "): " + situation();
                return false;
            }
            frame();
            if (!save_failure_.empty()) {
                let_go();
                error = "night " + std::to_string(route.night) + ": the game could not save its progress (" +
                        save_failure_ + ")";
                return false;
            }
        }
        let_go();
    }
    return true;
}

}  // namespace velmora::app::autopilot
