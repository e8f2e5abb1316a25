// Layers are named.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Layers are named; each has a fixed index so a layer mask is one bit per layer.
namespace layers {
inline constexpr int default_layer = 0;
inline constexpr int ignore_raycast = 2;
inline constexpr int ui = 5;
inline constexpr int tangan = 8;
inline constexpr int barang = 9;
inline constexpr int hantu = 10;
}  // namespace layers

using LayerMask = std::uint32_t;

std::optional<int> layer_from_name(std::string_view name);
std::string layer_name(int layer);
constexpr LayerMask layer_bit(int layer) {
    return LayerMask{1} << layer;
}
// Every layer but "Ignore Raycast": what a ray sees unless told otherwise.
constexpr LayerMask default_raycast_mask = ~layer_bit(layers::ignore_raycast);

bool is_known_tag(std::string_view tag);

}  // namespace velmora
