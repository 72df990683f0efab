/*
 * Builds the scope overlay's triangles for a 1280 by 720 screen and checks them by point probes.
 * Each probe asks whether any triangle contains it, which gives the same answer however the
 * builder splits up the mask. The same probes then run on the build that reaches only to the clear
 * square, and the square itself is checked against the circle.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ScopeGeometry.h"
#include "engine/render/ScopeOverlay.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Takes each triple of indices as a triangle and stops at the first that holds p; empty lists
// cover nothing.
bool covered(const std::vector<Vertex>& v, const std::vector<std::uint32_t>& idx, Vec2 p) {
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        // Mixed signs put p outside. Winding does not matter, and a point on an edge counts as
        // inside.
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(ScopeGeometry, MaskCoversAllButTheCircleAndTheReticleCrossesIt) {
    World world;
    auto* scope = world.createObject("Scope")->addComponent<ScopeOverlay>();
    scope->radius = 0.45f;
    const int w = 1280, h = 720;
    std::vector<Vertex> v;
    std::vector<std::uint32_t> idx;
    ScopeGeometry::build(*scope, w, h, v, idx);
    Vec2 c(640, 360);
    float r = 0.45f * 720;
    struct Probe {
        const char* where;
        Vec2 at;
        bool masked;
    };
    const Probe probes[] = {
        {"screen corner", {2, 2}, true},
        {"top right corner", {1278, 718}, true},
        {"left edge", {3, 360}, true},
        {"just outside the rim, diagonally", c + glm::normalize(Vec2(1, 1)) * (r * 1.03f), true},
        {"just outside the rim, to the right", c + Vec2(r * 1.03f, 0) + Vec2(0, 30), true},
        {"inside the rim, diagonally", c + glm::normalize(Vec2(-1, 1)) * (r * 0.97f), false},
        {"between the crosshairs", c + Vec2(40, 40), false},
        {"on the fine crosshair at the centre", c, true},
        {"on the thick lower post", c + Vec2(0, -r * 0.8f), true},
        {"beside the lower post", c + Vec2(12, -r * 0.8f), false},
    };
    for (const Probe& p : probes) EXPECT_EQ(covered(v, idx, p.at), p.masked) << p.where;
    for (const Vertex& vx : v) EXPECT_EQ(vx.color.a, 1.0f);  // opaque: nothing to blend

    // Reaching only to the clear square (the rest of the screen is cleared to the mask colour).
    v.clear();
    idx.clear();
    ScopeGeometry::build(*scope, w, h, v, idx, ScopeGeometry::Reach::ClearSquare);
    for (const Probe& p : probes) {
        // r is 324, so the limit is 326 pixels from the centre on either axis. The rightward rim
        // probe, 333.72 away, drops out of the mask, while the diagonal one, about 236 on each
        // axis, stays.
        bool outsideSquare = std::abs(p.at.x - c.x) > r + 2 || std::abs(p.at.y - c.y) > r + 2;
        EXPECT_EQ(covered(v, idx, p.at), p.masked && !outsideSquare) << p.where;
    }
    EXPECT_TRUE(covered(v, idx, c + Vec2(r + 0.5f, 0.2f * r))) << "the rim of the square is still masked";

    ScopeGeometry::Square sq = ScopeGeometry::clearSquare(*scope, w, h);
    EXPECT_LE(sq.x, c.x - r);
    EXPECT_LE(sq.y, c.y - r);
    EXPECT_GE(sq.x + sq.size, c.x + r);
    EXPECT_GE(sq.y + sq.size, c.y + r);
    EXPECT_LT(sq.size, w);
}

}  // namespace
