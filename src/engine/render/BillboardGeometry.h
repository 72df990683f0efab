#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem;
class LineRenderer;

// Camera-facing quads for particles and ribbons for lines, built on the CPU each frame in world space.
class BillboardGeometry {
public:
    // One quad per particle, spanning camRight/camUp; uv 0..1 across each quad.
    static void particles(const ParticleSystem& system, const Vec3& camRight, const Vec3& camUp,
                          std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
    // One quad per particle of a stretched system: as wide as the particle's size, along its motion as
    // long as its size plus velocityStretch seconds of travel, turned about that line to face the camera.
    // A particle that moves along the view or not at all draws as a square.
    static void streaks(const ParticleSystem& system, const Vec3& cameraPosition, const Vec3& camRight,
                        const Vec3& camUp, std::vector<Vertex>& vertices,
                        std::vector<std::uint32_t>& indices);
    // Two vertices per point, widened across the view direction; width and colour follow the
    // distance along the line.
    static void line(const LineRenderer& line, const Vec3& cameraPosition, std::vector<Vertex>& vertices,
                     std::vector<std::uint32_t>& indices);
};

}  // namespace engine
