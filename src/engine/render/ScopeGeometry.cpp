/*
 * Builds the triangles of a rifle scope in pixels: a mask with a round hole, then the reticle.
 * build() covers the area outside the circle's bounding square with bands, fills between square
 * and circle with a ring of quads, and adds the lines and posts last. clearSquare() uses the same
 * radius, so the region it reports always matches the hole.
 */
#include "engine/render/ScopeGeometry.h"

#include "engine/render/ScopeOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Segments for each quarter turn. Whole quarters are what put a ray on every corner of the square.
constexpr int kSegmentsPerSide = 24;

void quad(std::vector<Vertex>& v, std::vector<std::uint32_t>& idx, Vec2 a, Vec2 b, const Vec4& color) {
    // Empty or inverted rectangles are dropped, so build() can pass bands without checking them.
    // At radius 1 on a 1920x1080 screen the bottom band would end at y -540 and vanishes here.
    if (b.x <= a.x || b.y <= a.y) return;
    auto base = static_cast<std::uint32_t>(v.size());
    for (Vec2 p : {a, Vec2(b.x, a.y), b, Vec2(a.x, b.y)})
        v.push_back({Vec3(p, 0), Vec3(0, 0, 1), color, Vec2(0)});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

float radiusPixels(const ScopeOverlay& scope, int width, int height) {
    // A fraction of the shorter side: 0.46 on 1920x1080 gives 496.8 pixels.
    return std::clamp(scope.radius, 0.01f, 1.0f) * static_cast<float>(std::min(width, height));
}

}  // namespace

ScopeGeometry::Square ScopeGeometry::clearSquare(const ScopeOverlay& scope, int width, int height) {
    float r = radiusPixels(scope, width, height);
    // The two spare pixels absorb the rounding of the integer halves, so the circle stays inside.
    // A radius of 496.8 gives size 996 at (462, 42).
    int size = static_cast<int>(std::ceil(2 * r)) + 2;
    return {width / 2 - size / 2, height / 2 - size / 2, size};
}

void ScopeGeometry::build(const ScopeOverlay& scope, int width, int height, std::vector<Vertex>& vertices,
                          std::vector<std::uint32_t>& indices, Reach reach) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    Vec2 c(w * 0.5f, h * 0.5f);
    float r = radiusPixels(scope, width, height);
    Vec4 mask = scope.maskColor.rgba();

    // Outside the circle's square: four plain bands.
    Vec2 lo(0), hi(w, h);
    if (reach == Reach::ClearSquare) {
        Square sq = clearSquare(scope, width, height);
        lo = Vec2(static_cast<float>(sq.x), static_cast<float>(sq.y));
        hi = lo + Vec2(static_cast<float>(sq.size));
    }
    // Bottom and top bands run the full width; the left and right ones fill only the height
    // between them, so none overlap.
    quad(vertices, indices, lo, {hi.x, c.y - r}, mask);
    quad(vertices, indices, {lo.x, c.y + r}, hi, mask);
    quad(vertices, indices, {lo.x, c.y - r}, {c.x - r, c.y + r}, mask);
    quad(vertices, indices, {c.x + r, c.y - r}, {hi.x, c.y + r}, mask);

    // Inside the square: rays from the centre cut circle-to-square quads; the corners are rays too,
    // so each piece of the square's edge between two rays is straight.
    const int n = 4 * kSegmentsPerSide;
    for (int i = 0; i < n; ++i) {
        // Starts at 45 degrees, a corner. With 96 steps of 3.75 degrees, the other corners fall on
        // i = 24, 48 and 72.
        float a0 =
            std::numbers::pi_v<float> * 0.25f + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
        float a1 =
            std::numbers::pi_v<float> * 0.25f + 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / n;
        Vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        Vec2 inner0 = c + d0 * r, inner1 = c + d1 * r;
        // Dividing by the larger component stretches the ray to the square's edge: at 45 degrees
        // both are 0.707, so the length is 1.414 r and the point is the corner (r, r) from the
        // centre.
        Vec2 outer0 = c + d0 * (r / std::max(std::abs(d0.x), std::abs(d0.y)));
        Vec2 outer1 = c + d1 * (r / std::max(std::abs(d1.x), std::abs(d1.y)));
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vec2 p : {inner0, inner1, outer1, outer0}) {
            vertices.push_back({Vec3(p, 0), Vec3(0, 0, 1), mask, Vec2(0)});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // Reticle: a fine cross through the centre, thick posts from the rim towards it.
    Vec4 ink = scope.reticleColor.rgba();
    // Half widths from here on, as each bar is laid to both sides of the centre line. The fine
    // line is at least one pixel wide, and a post is never thinner than it.
    float fine = std::max(1.0f, scope.lineWidth) * 0.5f;
    float post = std::max(fine, scope.postWidth * 0.5f);
    // With a postGap of 0.35 and a radius of 496.8, the posts stop about 174 pixels from the
    // centre; at 1 they have no length and quad() drops them.
    float gap = std::clamp(scope.postGap, 0.0f, 1.0f) * r;
    quad(vertices, indices, {c.x - r, c.y - fine}, {c.x + r, c.y + fine}, ink);
    quad(vertices, indices, {c.x - fine, c.y - r}, {c.x + fine, c.y + r}, ink);
    quad(vertices, indices, {c.x - r, c.y - post}, {c.x - gap, c.y + post}, ink);
    quad(vertices, indices, {c.x + gap, c.y - post}, {c.x + r, c.y + post}, ink);
    quad(vertices, indices, {c.x - post, c.y - r}, {c.x + post, c.y - gap}, ink);
    quad(vertices, indices, {c.x - post, c.y + gap}, {c.x + post, c.y + r}, ink);
}

}  // namespace engine
