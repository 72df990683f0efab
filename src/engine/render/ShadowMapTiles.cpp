/*
 * Holds two flags for each tile, needed and valid, and turns the needed tiles that are not valid
 * into rects to redraw. reset sizes both arrays, so it comes before the other calls. need rewrites
 * the needed flags from a hull of points, invalidate clears valid flags, and takeStale reads both
 * and marks what it returns as valid, so its caller has to draw each rect it gets.
 */
#include "engine/render/ShadowMapTiles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positive when the path o, a, b turns left, negative when it turns right, zero when the three lie
// on one line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain, counter-clockwise.
std::vector<Vec2> convexHull(std::span<const Vec2> points) {
    std::vector<Vec2> p(points.begin(), points.end());
    std::sort(p.begin(), p.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // One or two points come back as they are; boxMeetsPolygon copes with a point or a segment.
    if (p.size() < 3) return p;
    std::vector<Vec2> hull(2 * p.size());
    std::size_t k = 0;
    for (const Vec2& q : p) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], q) <= 0) --k;
        hull[k++] = q;
    }
    // The last sorted point already ends the lower chain, so the walk back starts one before it.
    // `lower` stops this pass from popping that chain: with 3 points on it, k is 3 and nothing is
    // popped until k reaches 4.
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The walk back ends on the first point again, which is dropped here.
    hull.resize(k - 1);
    return hull;
}

// Whether the box [lo, hi] and the convex polygon overlap: no axis of either separates them.
bool boxMeetsPolygon(const Vec2& lo, const Vec2& hi, const std::vector<Vec2>& polygon) {
    Vec2 pLo(polygon[0]), pHi(polygon[0]);
    for (const Vec2& q : polygon) {
        pLo = glm::min(pLo, q);
        pHi = glm::max(pHi, q);
    }
    // The box's own two axes. Touching counts as meeting, here and in the edge test below.
    if (pHi.x < lo.x || pLo.x > hi.x || pHi.y < lo.y || pLo.y > hi.y) return false;
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    // A single point has no edge to test, so the bounds check above has settled it.
    for (std::size_t i = 0; i < polygon.size() && polygon.size() > 1; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Vec2 axis(b.y - a.y, a.x - b.x);  // the outward normal of a counter-clockwise edge
        const float edge = glm::dot(axis, a);
        float nearest = glm::dot(axis, corners[0]);
        // If even the box corner furthest back along the normal lies beyond the edge, that edge
        // separates the two.
        for (const Vec2& c : corners) nearest = std::min(nearest, glm::dot(axis, c));
        if (nearest > edge) return false;
    }
    return true;
}

}  // namespace

void ShadowMapTiles::reset(int resolution) {
    // Rounds up so a partly filled last tile counts: 100 texels give (100 + 63) / 64 = 2 tiles.
    side_ = std::max(1, (resolution + kTile - 1) / kTile);
    valid_.assign(static_cast<std::size_t>(side_ * side_), false);
    needed_.assign(valid_.size(), false);
}

ShadowMapTiles::Rect ShadowMapTiles::tilesOf(float x0, float y0, float x1, float y1) const {
    auto tile = [&](float texel) {
        return std::clamp(static_cast<int>(std::floor(texel / kTile)), 0, side_ - 1);
    };
    // A rect wholly off the map must leave here, since the clamp would pull it onto the border
    // tiles.
    if (x1 < 0 || y1 < 0 || x0 >= static_cast<float>(side_ * kTile) ||
        y0 >= static_cast<float>(side_ * kTile))
        return {};
    return {tile(x0), tile(y0), tile(x1) + 1, tile(y1) + 1};
}

void ShadowMapTiles::need(std::span<const Vec2> points, float margin) {
    std::fill(needed_.begin(), needed_.end(), false);
    if (points.empty()) return;
    const std::vector<Vec2> hull = convexHull(points);
    for (int y = 0; y < side_; ++y) {
        for (int x = 0; x < side_; ++x) {
            // Growing each tile by the margin stands in for growing the hull.
            const Vec2 lo(static_cast<float>(x * kTile) - margin, static_cast<float>(y * kTile) - margin);
            const Vec2 hi(lo + Vec2(static_cast<float>(kTile) + 2 * margin));
            needed_[index(x, y)] = boxMeetsPolygon(lo, hi, hull);
        }
    }
}

void ShadowMapTiles::invalidate(const Rect& tiles) {
    for (int y = tiles.y0; y < tiles.y1; ++y) {
        for (int x = tiles.x0; x < tiles.x1; ++x) valid_[index(x, y)] = false;
    }
}

std::vector<ShadowMapTiles::Rect> ShadowMapTiles::takeStale() {
    std::vector<Rect> rects;
    for (int band = 0; band < side_; band += kBandRows) {
        // x0 and x1 start inside out, so the rect stays empty if the band has no stale tile.
        Rect r{side_, band, 0, std::min(side_, band + kBandRows)};
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = 0; x < side_; ++x) {
                if (!needed_[index(x, y)] || valid_[index(x, y)]) continue;
                r.x0 = std::min(r.x0, x);
                r.x1 = std::max(r.x1, x + 1);
            }
        }
        if (r.empty()) continue;
        // Only the rows the stale tiles are in.
        while (r.y0 < r.y1) {
            bool stale = false;
            for (int x = r.x0; x < r.x1; ++x) stale |= needed_[index(x, r.y0)] && !valid_[index(x, r.y0)];
            if (stale) break;
            ++r.y0;
        }
        while (r.y1 > r.y0) {
            bool stale = false;
            for (int x = r.x0; x < r.x1; ++x)
                stale |= needed_[index(x, r.y1 - 1)] && !valid_[index(x, r.y1 - 1)];
            if (stale) break;
            --r.y1;
        }
        // Tiles that were not needed become valid too, because the whole rect gets drawn.
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) valid_[index(x, y)] = true;
        }
        rects.push_back(r);
    }
    return rects;
}

}  // namespace engine
