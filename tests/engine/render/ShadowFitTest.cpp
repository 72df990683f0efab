/*
 * Fits the sun's shadow box to made-up viewers and checks it through the matrices it returns.
 * Corners of the view are projected into the box to show that they lie inside, and one world point
 * is projected through two slightly different fits to show how the box moves. Both tests use the
 * same sun direction, a shadow distance of 80 and a 2048 texel map.
 */
#include "engine/render/ShadowFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace engine;

// Builds an orthonormal view basis: yaw 0 and pitch 0 look along +z with +x to the right, and a
// positive pitch looks down. The pitch must stay short of 90 degrees, where the cross product for
// right vanishes.
ShadowViewer looking(float yawDegrees, float pitchDegrees, float fovDegrees) {
    ShadowViewer v;
    v.position = {12, 30, -40};
    const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
    v.forward = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    v.right = glm::normalize(glm::cross(Vec3(0, 1, 0), v.forward));
    v.up = glm::cross(v.forward, v.right);
    v.tanHalfFov = std::tan(glm::radians(fovDegrees) * 0.5f);
    v.nearPlane = 0.2f;
    v.farPlane = 1200;
    return v;
}

const Vec3 kToSun = glm::normalize(Vec3(0.4f, 0.7f, -0.5f));

TEST(ShadowFit, TheBoxHoldsTheWholeViewAsFarAsShadowsReachAndTheScopeReachesFurther) {
    struct Case {
        float fov, yaw, pitch;
    };
    const Case cases[] = {{60, 0, 5}, {60, 135, 20}, {10, 40, 2}, {10, 250, 10}, {20, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("fov " + std::to_string(c.fov) + " yaw " + std::to_string(c.yaw));
        const ShadowViewer v = looking(c.yaw, c.pitch, c.fov);
        const ShadowFit fit = ShadowFit::fit(v, kToSun, 80, 2048);
        // A narrower view reaches further, in inverse proportion to the tangent of its half angle.
        EXPECT_NEAR(fit.distance, 80 * ShadowFit::kReferenceTanHalfFov / v.tanHalfFov, 0.5f);
        const float tanX = v.tanHalfFov * v.aspect;
        for (float depth : {v.nearPlane, fit.distance * 0.5f, fit.distance}) {
            for (float sx : {-1.0f, 1.0f}) {
                for (float sy : {-1.0f, 1.0f}) {
                    Vec3 p = v.position + v.forward * depth + v.right * (sx * tanX * depth) +
                             v.up * (sy * v.tanHalfFov * depth);
                    Vec4 clip = fit.viewProj * Vec4(p, 1);
                    // The clip coordinates are compared without dividing by w, as suits the
                    // parallel projection of a sun.
                    EXPECT_LE(std::abs(clip.x), 1.001f);
                    EXPECT_LE(std::abs(clip.y), 1.001f);
                    EXPECT_LE(std::abs(clip.z), 1.001f);
                }
            }
        }
        // A caster above the view towards the sun is still in the box, nearer the light.
        Vec3 ahead = v.position + v.forward * (fit.distance * 0.5f);
        Vec4 ground = fit.viewProj * Vec4(ahead, 1);
        Vec4 above = fit.viewProj * Vec4(ahead + kToSun * (ShadowFit::kCasterReach * 0.9f), 1);
        EXPECT_GE(above.z, -1.0f);
        EXPECT_LT(above.z, ground.z);
    }
    // tan 30° / tan 5° is about 6.6, so a 10 degree view should reach well over 5.5 times as far
    // as a 60 degree one.
    EXPECT_GT(ShadowFit::fit(looking(0, 2, 10), kToSun, 80, 2048).distance,
              5.5f * ShadowFit::fit(looking(0, 2, 60), kToSun, 80, 2048).distance);
}

TEST(ShadowFit, TurningTheViewKeepsTheBoxSizeAndMovesItInWholeTexels) {
    const ShadowFit a = ShadowFit::fit(looking(30, 5, 10), kToSun, 80, 2048);
    const ShadowFit b = ShadowFit::fit(looking(30.7f, 5.2f, 10), kToSun, 80, 2048);
    EXPECT_FLOAT_EQ(a.radius, b.radius);
    // The same world point lands on the same place within a texel in both maps.
    const Vec3 p{100, 0, 250};
    // Texture coordinates times the map's 2048 texels give positions in texels, so the shift below
    // is in texels too.
    const Vec2 ta = Vec2(a.textureMatrix() * Vec4(p, 1)) * 2048.0f;
    const Vec2 tb = Vec2(b.textureMatrix() * Vec4(p, 1)) * 2048.0f;
    const Vec2 shift = ta - tb;
    EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
    // A shift of zero would also pass the whole-number checks.
    EXPECT_GT(glm::length(shift), 1.0f) << "the view turned: the box moved";
}

}  // namespace
