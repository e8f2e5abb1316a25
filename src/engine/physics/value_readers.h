// Scene-file readers for the sizes of colliders, controllers and agents.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace velmora::physics_detail {

// Scene-file readers for the sizes of colliders, controllers and agents: a value the engine cannot
// use is refused at load, with what was expected.
std::string read_positive(float& out, const nlohmann::json& value);
std::string read_non_negative(float& out, const nlohmann::json& value);
std::string read_positive_size(glm::vec3& out, const nlohmann::json& value);

// The same rules for values set at run time.
inline bool positive(float value) {
    return value > 0.0f && value < 1e30f;
}
inline bool non_negative(float value) {
    return value >= 0.0f && value < 1e30f;
}
inline bool positive_size(const glm::vec3& size) {
    return positive(size.x) && positive(size.y) && positive(size.z);
}

}  // namespace velmora::physics_detail
