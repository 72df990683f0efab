#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half line; direction is unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
