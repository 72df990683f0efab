#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// 32 physics layers as bits. Level data writes a number or a list of layer indexes.
struct LayerMask {
    std::uint32_t bits = 0xffffffffu;

    static LayerMask none() { return {0u}; }
    static LayerMask all() { return {0xffffffffu}; }
    static LayerMask of(std::initializer_list<int> layers) {
        LayerMask m{0u};
        for (int l : layers) m.bits |= 1u << static_cast<unsigned>(l);
        return m;
    }
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    LayerMask without(int layer) const { return {bits & ~(1u << static_cast<unsigned>(layer))}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
