#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a round opening at the middle of a view lets the eye see: a cone about the view's axis. The
// scope's circle hides all but such a cone, much narrower in the corners than the view's square.
class ViewCone {
public:
    // From `apex` along the unit `axis`, opening by `halfAngle` radians (below a right angle).
    ViewCone(const Vec3& apex, const Vec3& axis, float halfAngle);

    // Whether a sphere is at least partly inside.
    bool sphereVisible(const Vec3& centre, float radius) const { return distance(centre) <= radius; }
    // Whether a sphere is wholly inside.
    bool sphereInside(const Vec3& centre, float radius) const { return distance(centre) <= -radius; }

private:
    // From the cone's surface, negative inside.
    float distance(const Vec3& point) const;

    Vec3 apex_;
    Vec3 axis_;
    float cos_;
    float sin_;
};

}  // namespace engine
