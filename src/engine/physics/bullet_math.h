// Broadphase groups.
#pragma once

#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora::physics_detail {

inline btVector3 to_bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion to_bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 to_glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat to_glm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform pose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(to_bt(rotation), to_bt(position));
}
inline btTransform pose(const glm::vec3& position) {
    return btTransform(btQuaternion::getIdentity(), to_bt(position));
}

inline bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Broadphase groups. Colliders never pair with one another in the broadphase (their mask names only
// queries), so moving one costs no pair bookkeeping; every query states which groups it wants.
namespace groups {
inline constexpr int solid = 1 << 0;
inline constexpr int trigger = 1 << 1;
inline constexpr int query = 1 << 5;
}  // namespace groups

}  // namespace velmora::physics_detail
