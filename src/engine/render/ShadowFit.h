#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a camera sees, for fitting a shadow map to it.
struct ShadowViewer {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
    float tanHalfFov = 0.577f;  // vertical
    float aspect = 16.0f / 9.0f;
    float nearPlane = 0.3f;
    float farPlane = 1000;
};

// A sun's shadow map over the part of a view that gets shadows: an orthographic box along the light
// round the bounding sphere of the view's first `distance` metres. The distance grows with the zoom,
// so a scope at 6x keeps the same shadow detail per screen pixel as the naked eye; the box moves in
// whole texels and keeps its size while the view turns, so shadow edges hold still.
struct ShadowFit {
    // The naked eye's vertical field of view the base distance is given for.
    static constexpr float kReferenceTanHalfFov = 0.57735f;
    // How far above the box casters are still taken in, towards the light.
    static constexpr float kCasterReach = 150.0f;

    Mat4 viewProj{1};  // world to the box's clip space
    Vec3 toLight{0, 1, 0};
    int resolution = 1;  // texels on a side
    Vec3 centre{0};
    float radius = 0;
    float distance = 0;   // shadows end here, measured from the viewer
    float texelSize = 0;  // metres per shadow texel

    static ShadowFit fit(const ShadowViewer& viewer, const Vec3& dirToLight, float baseDistance,
                         int resolution);
    // World to shadow map coordinates: x, y the texel position in 0..1, z the depth to compare.
    Mat4 textureMatrix() const;
    // A world point in the map: x, y in texels, z the box's depth from -1 (nearest the light) to 1.
    Vec3 toTexels(const Vec3& world) const;
    // Whether another fit draws the same map, but for where the box stands.
    bool sameGrid(const ShadowFit& o) const {
        return texelSize == o.texelSize && distance == o.distance && resolution == o.resolution &&
               toLight == o.toLight;
    }
};

}  // namespace engine
