#include "engine/render/ViewCone.h"

#include <cmath>

namespace engine {

ViewCone::ViewCone(const Vec3& apex, const Vec3& axis, float halfAngle)
    : apex_(apex), axis_(axis), cos_(std::cos(halfAngle)), sin_(std::sin(halfAngle)) {}

float ViewCone::distance(const Vec3& point) const {
    const Vec3 d = point - apex_;
    const float along = glm::dot(d, axis_);
    const float across = glm::length(d - along * axis_);
    // Behind the apex the nearest point of the cone is the apex itself.
    if (along * cos_ + across * sin_ < 0) return glm::length(d);
    return across * cos_ - along * sin_;
}

}  // namespace engine
