/*
 * Turns layer numbers into mask bits; layer 33 wraps to bit 1.
 */
#pragma once

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

}  // namespace engine
