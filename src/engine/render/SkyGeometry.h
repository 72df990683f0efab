#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The sky as geometry around the camera, so that a software rasteriser only interpolates colours:
// a dome of unit directions with rings packed near the horizon (where the gradient changes), a
// sun disc with a soft halo, and a field of stars. Directions are +Y up, +Z forward.
class SkyGeometry {
public:
    static std::shared_ptr<Mesh> dome(int segments);
    // A fan around `toSun`: opaque out to `radius` (radians), fading to transparent at `haloRadius`.
    static std::shared_ptr<Mesh> sun(const Vec3& toSun, float radius, float haloRadius, const Vec4& color);
    // Small quads just above the horizon and up, brightness in the vertex alpha; same seed, same sky.
    static std::shared_ptr<Mesh> stars(int count, float size, unsigned seed);
};

}  // namespace engine
