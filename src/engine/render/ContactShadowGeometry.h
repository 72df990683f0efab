#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class ContactShadow;
class Terrain;

// The contact shadows' patches as one stream of triangles in world space: black, their alpha
// falling from the centre's strength to nothing at the rim, each laid on the ground under its
// actor (on a terrain's slope when the actor stands on that terrain, else level at its feet).
struct ContactShadowGeometry {
    static constexpr int kRimVertices = 16;
    // The core's share of the radius, and of the centre's darkness at its edge.
    static constexpr float kCore = 0.55f;
    static constexpr float kCoreShare = 0.8f;
    // How far above the ground the patch lies, against z-fighting.
    static constexpr float kLift = 0.03f;

    // Where the ground is under a point: on the terrain when the point is within `snap` of it.
    struct Ground {
        Vec3 point{0};
        Vec3 normal{0, 1, 0};
    };
    static Ground groundUnder(const Vec3& foot, const std::vector<Terrain*>& terrains, float snap = 0.6f);

    static void build(const std::vector<ContactShadow*>& shadows, const std::vector<Terrain*>& terrains,
                      std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
};

}  // namespace engine
