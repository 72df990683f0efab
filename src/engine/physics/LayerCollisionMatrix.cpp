/*
 * Keeps one 32-bit row per layer and writes each change into both layers' rows, so a lookup needs
 * just one of them. Numbers outside 0..31 collide with nothing and cannot be set.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {
namespace {

bool valid(int layer) {
    return layer >= 0 && layer < LayerCollisionMatrix::kLayers;
}

// Callers check valid() first, since shifting by 32 or more is undefined.
std::uint32_t bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    rows_.fill(0xffffffffu);
}

bool LayerCollisionMatrix::collides(int a, int b) const {
    return valid(a) && valid(b) && (rows_[static_cast<std::size_t>(a)] & bit(b)) != 0;
}

// setCollides(2, 11, false) clears bit 11 of row 2 and bit 2 of row 11.
void LayerCollisionMatrix::setCollides(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        ra |= bit(b);
        rb |= bit(a);
    } else {
        ra &= ~bit(b);
        rb &= ~bit(a);
    }
}

std::uint32_t LayerCollisionMatrix::row(int layer) const {
    return valid(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
