/*
 * Builds the sky's meshes around the origin, with directions on the unit sphere used directly as
 * positions. Each builder fills the vertex list with normals pointing back towards the centre,
 * adds the indices, and calls changed() once both are complete. The sun and the stars are laid out
 * in a plane across their direction, for which basis() supplies the two axes.
 */
#include "engine/render/SkyGeometry.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Two unit vectors across `axis`.
void basis(const Vec3& axis, Vec3& u, Vec3& v) {
    // The helper must not be nearly parallel to the axis, or the cross product shrinks towards
    // zero and cannot be normalised. Close to straight up or down, X takes over from Y.
    Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    // Already of unit length, as axis and u are perpendicular unit vectors.
    v = glm::cross(axis, u);
}

}  // namespace

std::shared_ptr<Mesh> SkyGeometry::dome(int segments) {
    auto m = std::make_shared<Mesh>();
    // Elevations in degrees: dense around the horizon, sparse overhead and underfoot.
    const float rings[] = {-90, -40, -15, -6, -2, 0, 2, 5, 9, 15, 24, 36, 52, 70, 90};
    const int ringCount = static_cast<int>(std::size(rings));
    segments = std::max(6, segments);
    for (int r = 0; r < ringCount; ++r) {
        float lat = glm::radians(rings[r]);
        // The last column repeats the first, so each ring has segments + 1 vertices: 24 segments
        // give 25. The index helper below uses the same stride.
        for (int s = 0; s <= segments; ++s) {
            float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            m->vertices.push_back({d, -d, Vec4(1), Vec2(0)});
        }
    }
    auto at = [&](int s, int r) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    // Seen from inside: these wind so that the inside faces the camera. The slivers that collapse
    // onto a pole are left out.
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3& pa = m->vertices[a].position;
        Vec3 n = glm::cross(m->vertices[b].position - pa, m->vertices[c].position - pa);
        // The cross product's length is twice the triangle's area. At a pole one triangle of each
        // quad has two corners in the same place and is dropped, while the other closes the cap.
        if (glm::length(n) > 1e-6f) m->indices.insert(m->indices.end(), {a, b, c});
    };
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < segments; ++s) {
            add(at(s, r), at(s + 1, r + 1), at(s + 1, r));
            add(at(s, r), at(s, r + 1), at(s + 1, r + 1));
        }
    }
    m->changed();
    return m;
}

std::shared_ptr<Mesh> SkyGeometry::sun(const Vec3& toSun, float radius, float haloRadius, const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    Vec3 axis = glm::normalize(toSun);
    Vec3 u, v;
    basis(axis, u, v);
    const int n = 24;
    // Vertex 0 is the centre, 1 to 24 the edge of the disc and 25 to 48 the edge of the halo; the
    // index arithmetic below depends on this order.
    m->vertices.push_back({axis, -axis, color, Vec2(0)});
    for (int ring = 0; ring < 2; ++ring) {
        float angle = ring == 0 ? radius : haloRadius;
        // The outer ring keeps the colour and drops only the alpha, so the halo fades without
        // darkening.
        Vec4 c = ring == 0 ? color : Vec4(Vec3(color), 0.0f);
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / n;
            // Tilts the axis by the given angle, which keeps every rim point on the unit sphere.
            Vec3 d = std::cos(angle) * axis + std::sin(angle) * (std::cos(a) * u + std::sin(a) * v);
            m->vertices.push_back({d, -axis, c, Vec2(0)});
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
        // The modulo joins the last slice to the first: after 23 comes 0.
        std::uint32_t next = (i + 1) % n;
        m->indices.insert(m->indices.end(), {0, 1 + i, 1 + next});
        m->indices.insert(m->indices.end(), {1 + i, 1 + n + i, 1 + n + next});
        m->indices.insert(m->indices.end(), {1 + i, 1 + n + next, 1 + next});
    }
    m->changed();
    return m;
}

std::shared_ptr<Mesh> SkyGeometry::stars(int count, float size, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // Uniform over the upper half of the sphere.
        float y = unit(rng) * 0.98f + 0.02f;
        float lon = unit(rng) * 2 * kPi;
        // The height is drawn evenly and the circle's radius follows from it, which spreads stars
        // evenly by area; an evenly drawn elevation angle would crowd them overhead.
        float r = std::sqrt(1 - y * y);
        Vec3 d(r * std::sin(lon), y, r * std::cos(lon));
        Vec3 u, v;
        basis(d, u, v);
        // Multiplying two draws favours low values, so bright stars are rare: the range is 0.35 to
        // 1 but the average about 0.51.
        float brightness = 0.35f + 0.65f * unit(rng) * unit(rng);
        // Half the side of the quad, between 0.6 and 1.4 times size.
        float s = size * (0.6f + 0.8f * unit(rng));
        auto base = static_cast<std::uint32_t>(m->vertices.size());
        for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            m->vertices.push_back({d + (u * c.x + v * c.y) * s, -d, Vec4(1, 1, 1, brightness), Vec2(0)});
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->changed();
    return m;
}

}  // namespace engine
