/*
 * Turns contact shadows into one batch of triangles. For each active shadow with some strength,
 * build finds the ground below its offset point with groundUnder, lays an ellipse along the
 * actor's heading there, and appends a centre vertex and two rings to the caller's buffers.
 * Nothing is cleared, so the buffers may already hold other vertices.
 */
#include "engine/render/ContactShadowGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Terrain.h"

#include <algorithm>
#include <cmath>

namespace engine {

ContactShadowGeometry::Ground ContactShadowGeometry::groundUnder(const Vec3& foot,
                                                                 const std::vector<Terrain*>& terrains,
                                                                 float snap) {
    // The first terrain that fits wins, so list order decides where terrains overlap.
    for (const Terrain* t : terrains) {
        const Transform& tt = t->transform();
        const Vec3 local = tt.inverseTransformPoint(foot);
        const HeightField& h = t->heightField;
        // The height field is centred on the terrain's origin: a width of 100 covers local x from
        // -50 to 50.
        if (std::abs(local.x) > h.width * 0.5f || std::abs(local.z) > h.length * 0.5f) continue;
        const Vec3 onGround = tt.transformPoint({local.x, h.heightAt(local.x, local.z), local.z});
        if (std::abs(onGround.y - foot.y) > snap) continue;
        return {onGround, glm::normalize(tt.rotation() * h.normalAt(local.x, local.z))};
    }
    return {foot, {0, 1, 0}};
}

void ContactShadowGeometry::build(const std::vector<ContactShadow*>& shadows,
                                  const std::vector<Terrain*>& terrains, std::vector<Vertex>& vertices,
                                  std::vector<std::uint32_t>& indices) {
    for (const ContactShadow* s : shadows) {
        if (!s->isActiveAndEnabled() || s->strength <= 0) continue;
        const Transform& t = s->transform();
        const Ground g = groundUnder(t.transformPoint({s->offset.x, 0, s->offset.y}), terrains);
        // The actor's heading laid on the ground; its side is square to it.
        Vec3 along = t.forward() - g.normal * glm::dot(t.forward(), g.normal);
        // A heading parallel to the normal leaves almost nothing after projection and could not be
        // normalised, so the side vector gives the direction instead.
        if (glm::length(along) < 1e-3f) along = glm::cross(t.right(), g.normal);
        along = glm::normalize(along);
        const Vec3 across = glm::cross(g.normal, along);
        const Vec3 centre = g.point + g.normal * kLift;
        const Vec2 half = glm::max(s->size, Vec2(0.01f)) * 0.5f;
        const float strength = std::min(s->strength, 1.0f);

        // A dark core under the feet that thins out over the outer half.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const auto n = static_cast<std::uint32_t>(kRimVertices);
        // Each shadow adds 33 vertices: the centre, 16 at the core's edge and 16 at the rim. At
        // strength 0.5 their alphas are 0.5, 0.4 and 0.
        vertices.push_back({centre, g.normal, {0, 0, 0, strength}, {0.5f, 0.5f}});
        for (float ring : {kCore, 1.0f}) {
            const float alpha = ring < 1.0f ? strength * kCoreShare : 0.0f;
            for (std::uint32_t i = 0; i < n; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
                const Vec3 p =
                    centre + (across * (std::cos(a) * half.x) + along * (std::sin(a) * half.y)) * ring;
                vertices.push_back({p, g.normal, {0, 0, 0, alpha}, {0, 0}});
            }
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            // The modulo closes the ring: at i = 15 the next vertex is the ring's first again.
            // Adding n reaches the rim vertex at the same angle.
            const std::uint32_t inner = first + 1 + i, innerNext = first + 1 + (i + 1) % n;
            indices.insert(indices.end(), {first, innerNext, inner});
            indices.insert(indices.end(), {inner, innerNext, innerNext + n, inner, innerNext + n, inner + n});
        }
    }
}

}  // namespace engine
