#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A set of the 32 layers, one bit each.
using LayerMask = std::int32_t;

/// Layers sort objects for cameras, casts and collisions. The content names them.
namespace Layer {

inline constexpr int Count = 32;
inline constexpr LayerMask Everything = -1;

constexpr LayerMask Bit(int layer) { return layer < 0 || layer >= Count ? 0 : static_cast<LayerMask>(1u << layer); }
constexpr bool InMask(int layer, LayerMask mask) { return (mask & Bit(layer)) != 0; }
constexpr LayerMask Mask(std::initializer_list<int> layers) {
    LayerMask mask = 0;
    for (int layer : layers) mask |= Bit(layer);
    return mask;
}

void SetName(int layer, std::string_view name);
/// -1 when no layer has that name.
int ByName(std::string_view name);

}  // namespace Layer
