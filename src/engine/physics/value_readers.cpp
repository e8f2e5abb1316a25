// Scene-file readers for the sizes of colliders, controllers and agents.

#include "engine/physics/value_readers.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"

namespace velmora::physics_detail {

// Parses a JSON value into a temporary, checks its range and only then writes the caller's
// variable, so a refused value leaves the old one as it was. Success returns an empty string,
// failure a text that includes the offending value.
std::string read_positive(float& out, const nlohmann::json& value) {
    float read = 0.0f;
    if (auto error = field_detail::assign_float(read, value); !error.empty())
        return error;
    if (!positive(read))
        return "expected a number greater than 0, got " + value.dump();
    out = read;
    return {};
}

std::string read_non_negative(float& out, const nlohmann::json& value) {
    float read = 0.0f;
    if (auto error = field_detail::assign_float(read, value); !error.empty())
        return error;
    if (!non_negative(read))
        return "expected a number of at least 0, got " + value.dump();
    out = read;
    return {};
}

std::string read_positive_size(glm::vec3& out, const nlohmann::json& value) {
    glm::vec3 read{0.0f};
    if (auto error = field_detail::assign_vec(&read[0], 3, value); !error.empty())
        return error;
    // One bad component refuses all three: (1, 0, 2) fails on y. Infinity fails the upper bound,
    // NaN both comparisons.
    if (!positive_size(read))
        return "expected three sizes greater than 0, got " + value.dump();
    out = read;
    return {};
}

}  // namespace velmora::physics_detail
