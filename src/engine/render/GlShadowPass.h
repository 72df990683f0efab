#pragma once

#include "engine/render/GlGeometry.h"
#include "engine/render/GlPieceRuns.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShadowCasterLog.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMapTiles.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class GlMeshCache;
class MeshRenderer;
class RenderRegistry;
struct FrameStats;
struct SceneLighting;

// The sun's (or moon's) shadow map for one camera: the brightest directional light's depth over the
// part of the view the quality setting reaches, drawn from every opaque renderer that casts shadows.
// The map is kept from frame to frame while the box it covers holds the view: only the tiles of it
// that a caster moved, came or went in, or that the view newly reaches, are drawn again.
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

    // Brings the map up to date for the camera, of whose viewport only `visible` (normalised device
    // coordinates: x0, y0, x1, y1) can show; false when it gets no shadows (quality off, no directional
    // light, the camera does not take them) and the map is not to be used. Leaves the default
    // framebuffer bound.
    bool render(const Camera& camera, const Vec4& visible, const RenderRegistry& registry,
                const SceneLighting& lighting, GlMeshCache& meshes, FrameStats& stats);
    const ShadowFit& fit() const { return fit_; }
    const Settings& current() const { return settings_; }
    GLuint texture() const { return texture_; }

private:
    struct Caster {
        const MeshRenderer* renderer;
        Mat4 model;
        ShadowMapTiles::Rect tiles;
    };

    bool ensureTarget(int resolution);
    // Where the view can sample the map: the corners of the visible part of its slice, in texels.
    std::vector<Vec2> footprint(const Camera& camera, const Vec4& visible, const ShadowFit& fit,
                                bool& inside) const;
    // Every caster in the box as it is now; those that changed since the last frame make tiles stale.
    void gatherCasters(const Camera& camera, const RenderRegistry& registry);
    bool casts(const Vec3& centre, float radius) const;
    ShadowMapTiles::Rect texelTiles(const Vec3& centre, float radius) const;
    void drawStale(const std::vector<ShadowMapTiles::Rect>& stale, GlMeshCache& meshes, FrameStats& stats);
    // Adds a small caster, placed in the map on the CPU, to the rect's one streamed draw; false when it
    // has no CPU copy of its vertices.
    bool stream(const Caster& caster, const Mesh& mesh);
    void drawStream(GLint mvp, FrameStats& stats);

    GlProgram depth_;
    bool programTried_ = false;
    bool programOk_ = false;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
    Settings settings_;
    ShadowFit fit_;
    const Camera* camera_ = nullptr;  // whose view the kept map is for
    ShadowMapTiles tiles_;
    ShadowCasterLog log_;
    std::vector<Caster> casters_;
    GlPieceRuns runs_;
    std::unique_ptr<GlGeometry> stream_;
    std::vector<Vertex> streamVertices_;
    std::vector<std::uint32_t> streamIndices_;
    int streamed_ = 0;  // casters in the stream
};

}  // namespace engine
