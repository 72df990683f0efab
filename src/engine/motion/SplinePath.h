#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/motion/SplineCurve.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

// Waypoints in this object's space (or, with no points listed, the world positions of its children
// in order), or a path asset named by `file`. The curve follows the waypoints if they move.
class SplinePath : public Component {
public:
    std::vector<Vec3> points;
    bool closed = false;
    PathCurve curve = PathCurve::CatmullRom;
    std::string file;

    void awake() override;

    // These see the waypoints as they are this frame.
    const SplineCurve& spline();
    float length() { return spline().length(); }
    int waypointCount() { return spline().waypointCount(); }
    float waypointDistance(int i) { return spline().waypointDistance(i); }
    Vec3 pointAt(float distance) { return spline().pointAt(distance); }
    Vec3 tangentAt(float distance) { return spline().tangentAt(distance); }
    void sample(float distance, Vec3& point, Vec3& tangent) { spline().sample(distance, point, tangent); }
    std::vector<Vec3> worldWaypoints() const;
    // Rebuilds now, for changes made earlier in the same frame.
    void rebuild();

    static void reflect(Reflection<SplinePath>& r);

private:
    SplineCurve spline_;
    std::uint64_t checkedFrame_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine
