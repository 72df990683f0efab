/*
 * Turns particles and line points into world-space triangles that face the camera. particles and
 * streaks size and orient one quad per particle and pass it to a shared helper, while line builds
 * a connected strip itself. All of them append to the caller's vertex and index vectors without
 * clearing them, so several systems can share one pair of buffers. Indices are therefore offset by
 * the vertex count found on entry.
 */
#include "engine/render/BillboardGeometry.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace engine {
namespace {

// A quad about `center` spanning `along` and `across` (half extents), uv 0..1 from corner to corner.
void quad(const Vec3& center, const Vec3& across, const Vec3& along, const Vec4& color,
          std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& c : corners) {
        vertices.push_back({center + across * c.x + along * c.y, Vec3(0, 1, 0), color,
                            Vec2(c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f)});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. With 8 vertices already
    // present the indices are 8, 9, 10 and 8, 10, 11.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

void BillboardGeometry::particles(const ParticleSystem& system, const Vec3& camRight, const Vec3& camUp,
                                  std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    for (const Particle& p : system.particles()) {
        float half = system.sizeAt(p) * 0.5f;
        quad(system.worldPosition(p), camRight * half, camUp * half, system.colorAt(p).rgba(), vertices,
             indices);
    }
}

void BillboardGeometry::streaks(const ParticleSystem& system, const Vec3& cameraPosition,
                                const Vec3& camRight, const Vec3& camUp, std::vector<Vertex>& vertices,
                                std::vector<std::uint32_t>& indices) {
    for (const Particle& p : system.particles()) {
        Vec3 center = system.worldPosition(p);
        Vec3 velocity = system.worldVelocity(p);
        float half = system.sizeAt(p) * 0.5f;
        Vec4 color = system.colorAt(p).rgba();
        float speed = glm::length(velocity);
        // Perpendicular to both the motion and the line to the camera, so the quad turns about its
        // motion to face the viewer. Its length is speed times distance times the sine of the
        // angle between them.
        Vec3 across = speed > 1e-4f ? glm::cross(velocity, cameraPosition - center) : Vec3(0);
        // Scaling the limit by speed and distance makes the test below one of angle, not of size.
        // It must include equality: a particle at rest gives zero on both sides and has to take
        // the square, or the divisions further down would be by zero.
        float acrossLength = glm::length(across);
        // Seen end on (or standing still) a streak has no length to show.
        if (acrossLength <= 1e-4f * speed * std::max(glm::length(cameraPosition - center), 1e-3f)) {
            quad(center, camRight * half, camUp * half, color, vertices, indices);
            continue;
        }
        // A half extent, so half the travel is added to half the size. Size 0.2, speed 10 and a
        // stretch of 0.1 give 0.1 + 0.5 = 0.6, a streak 1.2 long.
        Vec3 along = velocity / speed * (half + 0.5f * speed * system.velocityStretch);
        quad(center, across / acrossLength * half, along, color, vertices, indices);
    }
}

void BillboardGeometry::line(const LineRenderer& line, const Vec3& cameraPosition,
                             std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) {
    int n = line.positionCount();
    // A single point has no direction, and n - 1 is a divisor below.
    if (n < 2) return;
    std::vector<Vec3> pts(static_cast<std::size_t>(n));
    std::vector<float> along(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        auto k = static_cast<std::size_t>(i);
        pts[k] = line.worldPoint(i);
        if (i > 0) along[k] = along[k - 1] + glm::length(pts[k] - pts[k - 1]);
    }
    float total = along.back();
    auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t last = pts.size() - 1;
    for (int i = 0; i < n; ++i) {
        auto k = static_cast<std::size_t>(i);
        // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1. When all points coincide the index
        // sets t instead, which avoids dividing by zero.
        float t = total > 1e-6f ? along[k] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        // Runs from the previous point to the next, so both segments at a joint share one edge;
        // the end points use their single neighbour.
        Vec3 tangent = pts[std::min(k + 1, last)] - pts[k > 0 ? k - 1 : 0];
        Vec3 side = glm::cross(tangent, cameraPosition - pts[k]);
        float len = glm::length(side);
        // The cross product vanishes when the line points at the camera or the neighbours
        // coincide, so a fixed direction replaces it.
        side = len > 1e-6f ? side / len : Vec3(0, 1, 0);
        float half = math::lerp(line.startWidth, line.endWidth, t) * 0.5f;
        Vec4 color = Color::lerp(line.startColor, line.endColor, t).rgba();
        vertices.push_back({pts[k] - side * half, Vec3(0, 1, 0), color, Vec2(t, 0)});
        vertices.push_back({pts[k] + side * half, Vec3(0, 1, 0), color, Vec2(t, 1)});
    }
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(n); ++i) {
        // Point i owns vertices 2i and 2i + 1, one on each side. The first segment of an empty
        // buffer gives 0, 2, 3 and 0, 3, 1.
        std::uint32_t a = base + 2 * i;
        indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
}

}  // namespace engine
