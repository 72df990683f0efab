/*
 * Turns waypoints into cubic segments and maps distance along them to points and directions.
 * build() makes one cubic per segment, then sums short chords into a running length table. Queries
 * go through locate(), which searches that table for the segment and parameter, and then evaluate
 * the cubic there. The cubics and the table must match the points, so build() replaces all of them
 * together.
 */
#include "engine/motion/SplineCurve.h"

#include <algorithm>

namespace engine {

void SplineCurve::build(std::vector<Vec3> points, bool closed, PathCurve curve) {
    points_ = std::move(points);
    closed_ = closed;
    curve_ = curve;
    table_.clear();
    cubics_.clear();
    // With fewer than two points the table stays empty, so length() is 0 and the queries take
    // their fallback branches.
    if (!valid()) return;
    // Mirroring the neighbour of each end gives an open curve a natural slope there.
    Vec3 before = 2.0f * points_.front() - points_[1];
    Vec3 after = 2.0f * points_.back() - points_[points_.size() - 2];
    for (int s = 0; s < segmentCount(); ++s) {
        // Segment s runs from p1 to p2; p0 and p3 only shape the slopes at its ends.
        const Vec3& p0 = control(s - 1, before, after);
        const Vec3& p1 = control(s, before, after);
        const Vec3& p2 = control(s + 1, before, after);
        const Vec3& p3 = control(s + 2, before, after);
        if (curve_ == PathCurve::Linear) {
            cubics_.push_back({p1, p2 - p1, Vec3(0), Vec3(0)});
        } else {
            cubics_.push_back({p1, 0.5f * (p2 - p0), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
                               0.5f * (3.0f * p1 - p0 - 3.0f * p2 + p3)});
        }
    }
    // Each segment starts at a multiple of kSamplesPerSegment: three segments give 97 entries,
    // with waypoint 2 at entry 64.
    table_.reserve(cubics_.size() * kSamplesPerSegment + 1);
    table_.push_back(0.0f);
    for (int s = 0; s < segmentCount(); ++s) {
        Vec3 prev = evaluate(s, 0.0f);
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vec3 p = evaluate(s, static_cast<float>(k) / kSamplesPerSegment);
            table_.push_back(table_.back() + glm::distance(prev, p));
            prev = p;
        }
    }
}

int SplineCurve::segmentCount() const {
    int n = static_cast<int>(points_.size());
    return wraps() ? n : n - 1;
}

const Vec3& SplineCurve::control(int i, const Vec3& before, const Vec3& after) const {
    int n = static_cast<int>(points_.size());
    // Adding n keeps the remainder from going negative: with n = 4, i = -1 gives 3.
    if (wraps()) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
    if (i < 0) return before;
    if (i >= n) return after;
    return points_[static_cast<std::size_t>(i)];
}

Vec3 SplineCurve::evaluate(int s, float u) const {
    const Cubic& k = cubics_[static_cast<std::size_t>(s)];
    return k.a + u * (k.b + u * (k.c + u * k.d));
}

Vec3 SplineCurve::derivative(int s, float u) const {
    const Cubic& k = cubics_[static_cast<std::size_t>(s)];
    return k.b + u * (2.0f * k.c + 3.0f * u * k.d);
}

float SplineCurve::waypointDistance(int i) const {
    if (!valid()) return 0.0f;
    if (i >= waypointCount()) return length();
    return table_[static_cast<std::size_t>(std::max(0, i)) * kSamplesPerSegment];
}

// Needs a valid curve, which the callers check. On a straight 64-unit segment the entries are 2
// apart, so distance 5 falls between entries 2 and 3 with f = 0.5, giving u = 2.5 / 32.
void SplineCurve::locate(float distance, int& segment, float& u) const {
    distance = std::clamp(distance, 0.0f, length());
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    // Entry 0 is 0, so hi is at least 1; at the full length upper_bound returns end() and the min
    // brings it back to the last entry.
    std::size_t hi = std::min<std::size_t>(static_cast<std::size_t>(it - table_.begin()), table_.size() - 1);
    std::size_t lo = hi - 1;
    float span = table_[hi] - table_[lo];
    float f = span > 0 ? (distance - table_[lo]) / span : 0.0f;
    segment = static_cast<int>(lo / kSamplesPerSegment);
    float u0 = static_cast<float>(lo % kSamplesPerSegment) / kSamplesPerSegment;
    u = u0 + f / kSamplesPerSegment;
    if (curve_ == PathCurve::Linear) return;
    // The curve's speed changes inside a sample; one Newton step on the chord length evens it out.
    float along = glm::distance(evaluate(segment, u0), evaluate(segment, u));
    float speed = glm::length(derivative(segment, u));
    // Skipped where the curve nearly stands still, since the division would blow up; the clamp
    // keeps u inside its sample.
    if (speed > 1e-6f)
        u = std::clamp(u + (distance - table_[lo] - along) / speed, u0, u0 + 1.0f / kSamplesPerSegment);
}

Vec3 SplineCurve::pointAt(float distance) const {
    if (!valid()) return points_.empty() ? Vec3(0) : points_.front();
    int s = 0;
    float u = 0;
    locate(distance, s, u);
    return evaluate(s, u);
}

Vec3 SplineCurve::tangentAt(float distance) const {
    Vec3 point;
    Vec3 tangent;
    sample(distance, point, tangent);
    return tangent;
}

void SplineCurve::sample(float distance, Vec3& point, Vec3& tangent) const {
    if (!valid()) {
        point = points_.empty() ? Vec3(0) : points_.front();
        tangent = kForward;
        return;
    }
    int s = 0;
    float u = 0;
    locate(distance, s, u);
    point = evaluate(s, u);
    Vec3 d = derivative(s, u);
    float len = glm::length(d);
    // Coinciding waypoints can give a zero derivative, which has no direction.
    tangent = len > 1e-6f ? d / len : kForward;
}

}  // namespace engine
