// Walks its object over the scene's navigation mesh to a destination.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

class BindContext;
class NavigationWorld;

// Walks its object over the scene's navigation mesh to a destination, at `speed` units per second
// of scaled time, turning to face the way at `angular_speed` degrees per second, and stopping
// `stopping_distance` short of the end. A disabled agent does nothing and drops its path. The agent
// starts from wherever its object is: standing just off the mesh (at a bedside) it walks onto it
// first. Moving the object by hand moves the agent too; a path it was on is planned again from there.
class NavMeshAgent : public Component {
public:
    static void describe(TypeBuilder<NavMeshAgent>& type);

    // Plans the way there; false (with a log line) when the agent is disabled, off the mesh or the
    // point is nowhere near the mesh. An unreachable point sends it to the nearest reachable one
    // and says so in the log.
    bool set_destination(const glm::vec3& destination);
    const glm::vec3& destination() const { return destination_; }
    // What is left of the way, along the path; 0 without a path.
    float remaining_distance() const;
    // Whether it holds a way it has not finished.
    bool has_path() const { return next_ < corners_.size(); }
    // Whether the way it holds ends short of the destination, which cannot be reached.
    bool path_partial() const { return partial_ && has_path(); }
    void reset_path();
    // Puts the agent (and its object) at the point of the mesh nearest `position`, dropping its path.
    bool warp(const glm::vec3& position);
    // The way ahead: the agent's place, then the corners still to come.
    std::vector<glm::vec3> path_corners() const;

    float speed() const { return speed_; }
    float angular_speed() const { return angular_speed_; }
    float stopping_distance() const { return stopping_distance_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    bool is_stopped() const { return stopped_; }
    // Negative or non-finite values are logged and ignored.
    void set_speed(float speed);
    void set_angular_speed(float degrees_per_second);
    void set_stopping_distance(float distance);
    // A stopped agent keeps its path and stands still.
    void set_stopped(bool stopped) { stopped_ = stopped; }

    // One frame of walking (called by the navigation world).
    void step(float dt);

protected:
    void on_loaded() override;
    void on_enable() override;
    void on_disable() override;

private:
    NavigationWorld* world() const;
    // Takes the object's place as the agent's if something else moved it; false when off the mesh.
    bool follow_object();
    void plan_from_here();
    void write_object(const glm::vec3& heading, float dt);
    void refuse(const std::string& what) const;
    std::string read_speed(const nlohmann::json& value, BindContext& context);
    std::string read_angular_speed(const nlohmann::json& value, BindContext& context);
    std::string read_stopping_distance(const nlohmann::json& value, BindContext& context);
    std::string read_radius(const nlohmann::json& value, BindContext& context);
    std::string read_height(const nlohmann::json& value, BindContext& context);

    float speed_ = 1.0f;
    float angular_speed_ = 360.0f;
    float stopping_distance_ = 0.0f;
    float radius_ = 0.3f;
    float height_ = 1.7f;
    bool stopped_ = false;

    glm::vec3 destination_{0.0f};
    glm::vec3 position_{0.0f};
    bool placed_ = false;
    std::uint64_t written_transform_ = 0;
    std::vector<glm::vec3> corners_;
    std::size_t next_ = 0;
    bool partial_ = false;
};

}  // namespace velmora
