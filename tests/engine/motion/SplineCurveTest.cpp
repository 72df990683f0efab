/*
 * Builds curves from waypoint lists and checks the queries that take or return a distance along
 * the curve. Linear paths have exact answers, while Catmull-Rom ones are checked through their
 * waypoints, bounds on their length and even spacing. A curve can be rebuilt in place with other
 * points.
 */
#include "engine/motion/SplineCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::PathCurve;
using engine::SplineCurve;
using engine::Vec3;

// Three sides of 10 make 30 when open; the closing side brings it to 40.
const std::vector<Vec3> kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};

TEST(SplineCurveTest, LinearPathMeasuresItsSidesAndTheClosingOne) {
    SplineCurve open;
    open.build(kSquare, false, PathCurve::Linear);
    EXPECT_NEAR(open.length(), 30.0f, 1e-4);
    EXPECT_NEAR(open.waypointDistance(2), 20.0f, 1e-4);
    // Distance 15 is 5 into the second side, hence (10, 0, 5) heading along +z. On the closed
    // path, 35 is 5 into the closing side, heading back along -z.
    Vec3 p = open.pointAt(15);
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(open.tangentAt(15).z, 1, 1e-4);
    EXPECT_EQ(open.pointAt(-3), kSquare.front()) << "clamped to the ends";
    EXPECT_EQ(open.pointAt(99), kSquare.back());

    SplineCurve closed;
    closed.build(kSquare, true, PathCurve::Linear);
    EXPECT_TRUE(closed.wraps());
    EXPECT_NEAR(closed.length(), 40.0f, 1e-4);
    EXPECT_NEAR(closed.pointAt(35).z, 5, 1e-4);
    EXPECT_NEAR(closed.tangentAt(35).z, -1, 1e-4);
}

TEST(SplineCurveTest, CatmullRomPassesThroughEveryWaypointAndIsLongerThanTheChords) {
    for (bool closed : {false, true}) {
        SplineCurve c;
        c.build(kSquare, closed, PathCurve::CatmullRom);
        for (int i = 0; i < c.waypointCount(); ++i) {
            Vec3 p = c.pointAt(c.waypointDistance(i));
            EXPECT_NEAR(glm::distance(p, kSquare[static_cast<std::size_t>(i)]), 0, 1e-3) << i << closed;
        }
        EXPECT_GT(c.length(), closed ? 40.0f : 30.0f);
        EXPECT_LT(c.length(), closed ? 48.0f : 36.0f);
    }
}

TEST(SplineCurveTest, EqualDistancesCoverEqualGroundOnACurve) {
    SplineCurve c;
    c.build({{0, 0, 0}, {5, 0, 8}, {12, 0, 0}, {20, 0, 6}}, false, PathCurve::CatmullRom);
    // Short steps, so that chord and arc agree; the curve bends sharply at the second point.
    float step = c.length() / 200;
    for (int i = 0; i < 200; ++i) {
        float chord = glm::distance(c.pointAt(step * i), c.pointAt(step * (i + 1)));
        EXPECT_NEAR(chord, step, step * 0.01f) << i;
    }
}

TEST(SplineCurveTest, FewerThanTwoPointsIsNoPath) {
    SplineCurve c;
    c.build({{1, 2, 3}}, false, PathCurve::CatmullRom);
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(c.length(), 0.0f);
    EXPECT_EQ(c.pointAt(5), Vec3(1, 2, 3));
    // Asking for a closed path is ignored here: the length is 4, not 8 for there and back.
    c.build({{0, 0, 0}, {4, 0, 0}}, true, PathCurve::Linear);
    EXPECT_FALSE(c.wraps()) << "two points make no loop";
    EXPECT_NEAR(c.length(), 4, 1e-5);
}

}  // namespace
