/*
 * Keeps a world-space curve in step with waypoints that may move. spline() compares the current
 * waypoints with those the curve was built from at most once per frame, and rebuilds only on a
 * difference; later changes in that frame show up in the next one or after rebuild().
 */
#include "engine/motion/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/motion/PathLibrary.h"

namespace engine {

void SplinePath::reflect(Reflection<SplinePath>& r) {
    r.field("points", &SplinePath::points)
        .field("closed", &SplinePath::closed)
        .field("curve", &SplinePath::curve)
        .field("file", &SplinePath::file);
}

void SplinePath::awake() {
    if (file.empty()) return;
    // The values are copied over the component's own, which stay in use when the asset is missing.
    if (auto asset = PathLibrary::find(file)) {
        points = asset->points;
        closed = asset->closed;
        curve = asset->curve;
    }
}

std::vector<Vec3> SplinePath::worldWaypoints() const {
    std::vector<Vec3> out;
    const Transform& t = transform();
    if (!points.empty()) {
        out.reserve(points.size());
        for (const Vec3& p : points) out.push_back(t.transformPoint(p));
    } else {
        for (const Transform* child : t.children()) out.push_back(child->position());
    }
    return out;
}

void SplinePath::rebuild() {
    // Marks the frame as checked, so spline() does not compare again.
    checkedFrame_ = world().clock().frameCount();
    spline_.build(worldWaypoints(), closed, curve);
}

const SplineCurve& SplinePath::spline() {
    std::uint64_t frame = world().clock().frameCount();
    if (frame == checkedFrame_) return spline_;
    checkedFrame_ = frame;
    std::vector<Vec3> now = worldWaypoints();
    if (now != spline_.points() || closed != spline_.closed() || curve != spline_.curve()) {
        spline_.build(std::move(now), closed, curve);
    }
    return spline_;
}

}  // namespace engine
