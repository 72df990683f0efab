#pragma once

#include "engine/render/GlPieceRuns.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShadowFit.h"

#include <array>

namespace engine {

class Camera;
class GlMeshCache;
class RenderRegistry;
struct FrameStats;
struct SceneLighting;

// The sun's (or moon's) shadow map for one camera: the brightest directional light's depth over the
// part of the view the quality setting reaches, drawn from every opaque renderer that casts shadows.
class GlShadowPass {
public:
    struct Settings {
        int resolution = 0;
        float baseDistance = 0;  // metres of shadow at the naked eye's field of view
        bool soft = false;       // four filtered taps instead of one
    };
    static Settings settings(ShadowQuality quality);

    GlShadowPass() = default;
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    // Draws the map for the camera; false when it gets no shadows (quality off, no directional light,
    // the camera does not take them) and the previous map is not to be used. Leaves the default
    // framebuffer bound.
    bool render(const Camera& camera, const RenderRegistry& registry, const SceneLighting& lighting,
                GlMeshCache& meshes, FrameStats& stats);
    const ShadowFit& fit() const { return fit_; }
    const Settings& current() const { return settings_; }
    GLuint texture() const { return texture_; }

private:
    bool ensureTarget(int resolution);

    GlProgram depth_;
    bool programTried_ = false;
    bool programOk_ = false;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
    Settings settings_;
    ShadowFit fit_;
    GlPieceRuns runs_;
};

}  // namespace engine
