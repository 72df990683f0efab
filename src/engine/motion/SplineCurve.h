#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class PathCurve { CatmullRom, Linear };
RIDGELINE_ENUM_NAMES(PathCurve, {"CatmullRom", 0}, {"Linear", 1})

// A curve through waypoints, measured by arc length so that movers keep a steady speed. Open curves
// run from the first to the last point; closed ones come back to the first.
class SplineCurve {
public:
    void build(std::vector<Vec3> points, bool closed, PathCurve curve);

    bool valid() const { return points_.size() >= 2; }
    const std::vector<Vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    // Two points make no loop: a closed curve needs three.
    bool wraps() const { return closed_ && points_.size() >= 3; }
    PathCurve curve() const { return curve_; }
    float length() const { return table_.empty() ? 0.0f : table_.back(); }
    int waypointCount() const { return static_cast<int>(points_.size()); }
    // Distance along the curve at waypoint i; on a closed curve the end (length) is waypoint 0 again.
    float waypointDistance(int i) const;
    Vec3 pointAt(float distance) const;
    // Unit direction of travel at that distance.
    Vec3 tangentAt(float distance) const;
    // Both at once, for movers.
    void sample(float distance, Vec3& point, Vec3& tangent) const;

private:
    static constexpr int kSamplesPerSegment = 32;

    // One segment as a cubic in its parameter: a + b u + c u^2 + d u^3.
    struct Cubic {
        Vec3 a, b, c, d;
    };

    int segmentCount() const;
    const Vec3& control(int i, const Vec3& before, const Vec3& after) const;
    Vec3 evaluate(int segment, float u) const;
    Vec3 derivative(int segment, float u) const;
    // Segment and parameter at a distance.
    void locate(float distance, int& segment, float& u) const;

    std::vector<Vec3> points_;
    std::vector<Cubic> cubics_;
    bool closed_ = false;
    PathCurve curve_ = PathCurve::CatmullRom;
    std::vector<float> table_;  // arc length at each sample
};

}  // namespace engine
