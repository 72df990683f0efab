/*
 * Checks generated sky meshes by their geometry alone, without drawing them. Each test builds a
 * mesh and reads its vertices, and for the dome its indices too. The viewer is taken to stand at
 * the origin: the dome is held to the unit sphere around it, the sun to angles from its direction,
 * and the stars to their count, height and seed.
 */
#include "engine/render/SkyGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(SkyGeometry, TheDomeWrapsTheWholeViewAndFacesInwards) {
    auto dome = SkyGeometry::dome(24);
    float lowest = 1, highest = -1;
    for (const Vertex& v : dome->vertices) {
        ASSERT_NEAR(glm::length(v.position), 1.0f, 1e-5f);
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    EXPECT_NEAR(lowest, -1, 1e-5f);
    EXPECT_NEAR(highest, 1, 1e-5f);
    // Seen from its centre every triangle winds the way front faces do (cross product towards the viewer).
    for (std::size_t i = 0; i + 2 < dome->indices.size(); i += 3) {
        const Vec3& a = dome->vertices[dome->indices[i]].position;
        const Vec3& b = dome->vertices[dome->indices[i + 1]].position;
        const Vec3& c = dome->vertices[dome->indices[i + 2]].position;
        // The centroid points outwards from the origin, so a negative dot product means the normal
        // points back at the viewer.
        Vec3 n = glm::cross(b - a, c - a);
        ASSERT_LT(glm::dot(n, (a + b + c) / 3.0f), 0.0f);
    }
}

TEST(SkyGeometry, TheSunSitsOnItsDirectionAndItsHaloFadesOut) {
    Vec3 toSun = glm::normalize(Vec3(1, 1, 0));
    auto sun = SkyGeometry::sun(toSun, 0.05f, 0.25f, {1, 0.9f, 0.8f, 1});
    EXPECT_LT(glm::length(sun->vertices[0].position - toSun), 1e-6f);
    int faded = 0;
    for (const Vertex& v : sun->vertices) {
        // Rounding can push the dot product just past 1, where acos gives NaN, so it is clamped
        // first.
        float angle = std::acos(std::clamp(glm::dot(glm::normalize(v.position), toSun), -1.0f, 1.0f));
        EXPECT_LE(angle, 0.25f + 1e-4f);
        if (v.color.a == 0) {
            ++faded;
            EXPECT_NEAR(angle, 0.25f, 1e-4f);
        }
    }
    EXPECT_GT(faded, 8);
}

TEST(SkyGeometry, StarsAreAboveTheHorizonAndRepeatWithTheirSeed) {
    auto a = SkyGeometry::stars(200, 0.003f, 5);
    auto b = SkyGeometry::stars(200, 0.003f, 5);
    auto c = SkyGeometry::stars(200, 0.003f, 6);
    // Four vertices per star give 200 * 4 = 800. Stopping on a mismatch keeps index 17 of this
    // mesh in range.
    ASSERT_EQ(a->vertices.size(), 800u);
    EXPECT_EQ(a->vertices[17].position, b->vertices[17].position);
    EXPECT_NE(a->vertices[17].position, c->vertices[17].position);
    for (const Vertex& v : a->vertices) EXPECT_GT(v.position.y, 0.0f);
}

}  // namespace
