// Walks its object over the scene's navigation mesh to a destination.

#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/value_readers.h"

namespace velmora {

namespace {
// The agent walks a hair past its stopping distance, so that "remaining <= stopping" holds once
// it has stopped.
constexpr float arrive_slack = 1e-4f;
// Farthest an agent walks from where it stands onto the mesh.
constexpr float walk_on_distance = 1.0f;
// Closer than this, a point is where the agent stands.
constexpr float same_place = 0.02f;

// With three fixed decimals, places that round alike give the same text, so report_once logs a
// single line for an agent that waits at one spot.
std::string text(const glm::vec3& v) {
    std::ostringstream out;
    out.precision(3);
    out << std::fixed << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}
}  // namespace

// The radius and height read here play no part in step; NavigationWorld::settings_for_agents takes
// them when it sizes the mesh.
void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& type) {
    type.custom_field("speed", &NavMeshAgent::read_speed, kind_of<float>)
        .custom_field("angular_speed", &NavMeshAgent::read_angular_speed, kind_of<float>)
        .custom_field("stopping_distance", &NavMeshAgent::read_stopping_distance, kind_of<float>)
        .custom_field("radius", &NavMeshAgent::read_radius, kind_of<float>)
        .custom_field("height", &NavMeshAgent::read_height, kind_of<float>);
}

std::string NavMeshAgent::read_speed(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_non_negative(speed_, value);
}
std::string NavMeshAgent::read_angular_speed(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_non_negative(angular_speed_, value);
}
std::string NavMeshAgent::read_stopping_distance(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_non_negative(stopping_distance_, value);
}
std::string NavMeshAgent::read_radius(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(radius_, value);
}
std::string NavMeshAgent::read_height(const nlohmann::json& value, BindContext&) {
    return physics_detail::read_positive(height_, value);
}

// Writes a line at each call, unlike NavigationWorld::report_once, which follow_object uses
// because it can fail frame after frame.
void NavMeshAgent::refuse(const std::string& what) const {
    scene().engine().log().write("NavMeshAgent on '" + game_object().name() + "': " + what);
}

// Zero is accepted: step then returns before walking and the path is kept.
void NavMeshAgent::set_speed(float speed) {
    if (!physics_detail::non_negative(speed)) {
        refuse("ignored the speed " + std::to_string(speed) + "; it must be at least 0");
        return;
    }
    speed_ = speed;
}

// With zero, write_object leaves the object's rotation alone while the agent still walks.
void NavMeshAgent::set_angular_speed(float degrees_per_second) {
    if (!physics_detail::non_negative(degrees_per_second)) {
        refuse("ignored the angular speed " + std::to_string(degrees_per_second) + "; it must be at least 0");
        return;
    }
    angular_speed_ = degrees_per_second;
}

void NavMeshAgent::set_stopping_distance(float distance) {
    if (!physics_detail::non_negative(distance)) {
        refuse("ignored the stopping distance " + std::to_string(distance) + "; it must be at least 0");
        return;
    }
    stopping_distance_ = distance;
}

// Looks the system up without making it, so callers test for null; on_loaded and on_enable use
// system() instead.
NavigationWorld* NavMeshAgent::world() const {
    return scene().find_system<NavigationWorld>();
}

// The scene's navigation is made before it finishes loading, so that it builds its mesh then.
void NavMeshAgent::on_loaded() {
    scene().system<NavigationWorld>();
}

void NavMeshAgent::on_enable() {
    scene().system<NavigationWorld>().add(*this);
    // Placed on the mesh at its first step or destination, from wherever its object is then.
    placed_ = false;
}

void NavMeshAgent::on_disable() {
    if (auto* navigation = world())
        navigation->remove(*this);
    // Enabled again, it starts afresh from where its object is then.
    placed_ = false;
    reset_path();
}

// Compares the object's transform serial with the one stored after the agent's own last write.
// Equal serials mean position_ still holds; otherwise, or when not yet placed, the place is taken
// anew from the object. Both step and set_destination begin here, since they work from position_.
bool NavMeshAgent::follow_object() {
    GameObject& object = game_object();
    if (placed_ && object.transform_serial() == written_transform_)
        return true;
    auto* navigation = world();
    const auto on_mesh = navigation ? navigation->nearest_point(object.position()) : std::nullopt;
    // Stored even when the look-up fails; placed_ is then false, so the next call tries again
    // although the object has not moved.
    written_transform_ = object.transform_serial();
    if (!on_mesh) {
        placed_ = false;
        if (navigation) {
            navigation->report_once("NavMeshAgent on '" + object.name() + "': " + text(object.position()) +
                                    " is not on the navigation mesh; the agent waits");
        }
        return false;
    }
    // Must be read before placed_ is set below: it tells a move of a placed agent, whose path is
    // planned again, from a first placing.
    const bool moved = placed_;
    // An object standing just off the mesh (at a bedside, say) walks onto it as the first leg of its
    // way instead of jumping; one further off is put on it.
    const glm::vec3 at = object.position();
    // Sideways distance and height are judged apart. An object 0.6 aside and 0.1 above its mesh
    // point keeps its place; one 1.5 aside, or 0.6 above, takes the mesh point. Only position_
    // changes here; the object itself is moved by write_object when the agent walks.
    const float off = glm::length(glm::vec2(at.x - on_mesh->x, at.z - on_mesh->z));
    position_ = off <= walk_on_distance && std::abs(at.y - on_mesh->y) <= 0.5f ? at : *on_mesh;
    placed_ = true;
    if (moved && has_path())
        plan_from_here();
    return true;
}

bool NavMeshAgent::set_destination(const glm::vec3& destination) {
    if (!physics_detail::finite(destination)) {
        refuse("ignored a destination that is not a finite point");
        return false;
    }
    if (!is_active_and_enabled()) {
        refuse("ignored a destination while the agent is disabled or its object inactive");
        return false;
    }
    // Brings position_ up to date first, because plan_from_here routes from it. A refusal up to
    // this point leaves destination_ as it was.
    if (!follow_object())
        return false;
    destination_ = destination;
    plan_from_here();
    return has_path();
}

// Empties the old path before asking for a route, so a failed plan leaves the agent without a
// path, not on its way to the former destination.
void NavMeshAgent::plan_from_here() {
    corners_.clear();
    next_ = 0;
    partial_ = false;
    auto* navigation = world();
    const auto route = navigation ? navigation->route(position_, destination_) : std::nullopt;
    if (!route) {
        refuse("no way to " + text(destination_) + ": it is nowhere near the navigation mesh");
        return;
    }
    // An agent standing 0.6 from the first corner starts with next_ at 0 and walks to it; one
    // within 0.02 starts at 1. The emptiness test has to come first, as front() needs an element.
    corners_ = route->corners;
    // The first corner is the agent's place on the mesh: where it stands, or where it walks on.
    next_ = corners_.empty() || glm::distance(position_, corners_.front()) > same_place ? 0 : 1;
    partial_ = route->partial;
    if (partial_ && !corners_.empty()) {
        refuse(text(destination_) + " cannot be reached; it stops at the nearest reachable point " +
               text(corners_.back()));
    }
}

// destination_ is kept. next_ goes back to 0 together with the corners, which makes has_path
// false.
void NavMeshAgent::reset_path() {
    corners_.clear();
    next_ = 0;
    partial_ = false;
}

// Unlike follow_object, this puts the agent exactly on the mesh point however near it was. A
// failed warp changes neither place nor path.
bool NavMeshAgent::warp(const glm::vec3& position) {
    auto* navigation = world();
    const auto on_mesh =
        navigation && physics_detail::finite(position) ? navigation->nearest_point(position) : std::nullopt;
    if (!on_mesh) {
        refuse("cannot warp to " + text(position) + ": it is not on the navigation mesh");
        return false;
    }
    reset_path();
    position_ = *on_mesh;
    placed_ = true;
    game_object().set_position(position_);
    // Read after set_position; an older serial would make the next follow_object take the warp for
    // a move by something else.
    written_transform_ = game_object().transform_serial();
    return true;
}

// Adds the leg to the next corner and the legs after it: from (0, 0, 0) with (3, 0, 0) and (3, 0,
// 4) ahead, 3 + 4 = 7. has_path guarantees that next_ is a valid index.
float NavMeshAgent::remaining_distance() const {
    if (!has_path())
        return 0.0f;
    float total = glm::distance(position_, corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        total += glm::distance(corners_[i - 1], corners_[i]);
    return total;
}

std::vector<glm::vec3> NavMeshAgent::path_corners() const {
    if (!has_path())
        return {};
    std::vector<glm::vec3> ahead{position_};
    ahead.insert(ahead.end(), corners_.begin() + static_cast<long>(next_), corners_.end());
    return ahead;
}

void NavMeshAgent::step(float dt) {
    // follow_object runs first so that even a stopped agent takes up its object's new place. The
    // negated comparison also turns away a dt that is not a number.
    if (!follow_object() || !has_path() || stopped_ || speed_ <= 0.0f || !(dt > 0.0f))
        return;
    const float remaining = remaining_distance();
    if (remaining <= arrive_slack) {
        reset_path();  // already there
        return;
    }
    // The path is kept here, so has_path stays true and a smaller stopping distance lets the agent
    // walk on.
    if (remaining <= stopping_distance_)
        return;
    // The smallest of three limits. At speed 1 and dt 0.1, with 0.55 left and a stopping distance
    // of 0.5, it is 0.0501, leaving 0.4999. With no stopping distance, the last limit ends the
    // walk at the final corner.
    float budget = std::min({speed_ * dt, remaining - stopping_distance_ + arrive_slack, remaining});
    const glm::vec3 start = position_;
    // One frame may pass several corners: a budget of 0.5 over legs of 0.2 and 1 reaches the first
    // corner, then goes 0.3 along the second leg.
    while (budget > 0.0f && has_path()) {
        const glm::vec3 leg = corners_[next_] - position_;
        const float length = glm::length(leg);
        // A leg of zero length lands here too, so the division below has a length above zero.
        if (length <= budget) {
            position_ = corners_[next_];
            budget -= length;
            ++next_;
        } else {
            position_ += leg / length * budget;
            budget = 0.0f;
        }
    }
    // The heading is the straight line over the whole frame, even when the agent rounded a corner
    // in it.
    write_object(position_ - start, dt);
    if (!has_path())
        reset_path();
}

void NavMeshAgent::write_object(const glm::vec3& heading, float dt) {
    GameObject& object = game_object();
    object.set_position(position_);
    const glm::vec2 flat(heading.x, heading.z);
    // A purely vertical move has no direction on the ground, so the rotation is left as it is.
    if (angular_speed_ > 0.0f && glm::length(flat) > 1e-6f) {
        // Turn about the vertical towards the way it walks (forward is +z), no faster than allowed.
        const glm::vec3 forward = object.forward();
        const float current = std::atan2(forward.x, forward.z);
        // flat.y holds the world z.
        const float wanted = std::atan2(flat.x, flat.y);
        // Wraps the difference to the shorter way round: from 170 to -170 degrees is -340, which
        // becomes 20.
        float turn = std::remainder(wanted - current, glm::two_pi<float>());
        // At 360 degrees per second and a dt of 0.05, the turn is at most 18 degrees.
        const float most = glm::radians(angular_speed_) * dt;
        turn = std::clamp(turn, -most, most);
        // Builds the rotation from the vertical angle alone, so any tilt of the object is dropped.
        object.set_rotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    written_transform_ = object.transform_serial();
}

VELMORA_COMPONENT(NavMeshAgent);

}  // namespace velmora
