// The triangles the navigation mesh is built from, in world space.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

// The triangles the navigation mesh is built from, in world space. Walkable triangles become floor
// where they face up gently enough; obstacle triangles only take space away.
class NavGeometry {
public:
    void add_box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& half_extents,
                 bool walkable);
    // A capsule along its local y axis, as an eight-sided prism around it.
    void add_capsule(const glm::vec3& center, const glm::quat& rotation, float radius, float half_length,
                     bool walkable);

    bool empty() const { return triangles_.empty(); }
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<bool>& walkable() const { return walkable_; }
    int vertex_count() const { return static_cast<int>(vertices_.size() / 3); }
    int triangle_count() const { return static_cast<int>(walkable_.size()); }
    glm::vec3 lowest() const { return low_; }
    glm::vec3 highest() const { return high_; }

private:
    int add_vertex(const glm::vec3& v);
    // A triangle wound so that it faces away from `inside`, as Recast expects of outer faces.
    void add_triangle(int a, int b, int c, const glm::vec3& inside, bool walkable);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<bool> walkable_;
    glm::vec3 low_{0.0f};
    glm::vec3 high_{0.0f};
};

}  // namespace velmora
