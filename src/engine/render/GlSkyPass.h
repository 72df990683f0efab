#pragma once

#include "engine/render/FrameStats.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/GlProgram.h"

#include <memory>

namespace engine {

class Camera;
class Material;
struct SceneLighting;

// Draws a sky material behind the opaque scene: the gradient dome, then the sun and, when the
// material has "_Stars", the stars, blended. Material colours: "_TopColor", "_HorizonColor",
// "_GroundColor", "_SunColor" (else the sun light's); numbers: "_SunSize" (radians), "_Exponent",
// "_Stars" (0..1).
// Its shaders and meshes are made on the first draw: a scene without a sky never pays for them.
class GlSkyPass {
public:
    void draw(const Camera& camera, const Material& sky, const SceneLighting& lighting, FrameStats& stats);

private:
    // False (logged) when the sky shader does not build; tried once.
    bool ready();

    bool tried_ = false;
    bool ok_ = false;
    GlProgram dome_, overlay_;
    std::unique_ptr<GlGeometry> domeMesh_, starMesh_, sunMesh_;
    std::int64_t domeTriangles_ = 0, starTriangles_ = 0;
};

}  // namespace engine
