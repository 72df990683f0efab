#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/render/FrameImage.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlPartBatches.h"
#include "engine/render/GlPieceRuns.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowPass.h"
#include "engine/render/GlSkyPass.h"
#include "engine/render/GlSurfaceShaders.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/ViewCone.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class ContactShadow;
class Material;
class RenderRegistry;
class ScopeOverlay;
struct SceneLighting;

// Draws the 3D part of a frame: every enabled camera by depth (opaque front to back, small parts that
// look alike in one call, the sky, then transparent back to front, particles and lines), then the scope
// mask when one is visible; under the scope only what its circle can show.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void init();
    void renderFrame(const RenderRegistry& registry, int width, int height, FrameStats& stats);
    FrameImage readPixels(int width, int height) const;
    // The GL texture of a Texture (0 for none), shared with the UI's sprites.
    GLuint texture(const std::shared_ptr<Texture>& t) { return textures_.get(t); }
    // Frees the GPU copies of meshes and textures nobody holds any more.
    void releaseUnused();

private:
    struct Item {
        const GlGeometry* geometry;
        const Material* material;
        Mat4 model;
        float distance;
        std::int64_t triangles;
        Vec3 center{0};
        float radius = -1;           // negative: no bounds (streamed geometry)
        GlPieceRuns::Span pieces{};  // of a merged mesh across the edge of the view: the pieces in it
        bool snow = false;           // the scene's snow covers its upward faces
        const Mesh* mesh = nullptr;  // of a renderer (not of streamed geometry)
        int batch = -1;              // drawn as this batch of small parts instead
    };

    void drawCamera(const Camera& camera, const RenderRegistry& registry, const SceneLighting& lighting,
                    const ScopeOverlay* scope, int width, int height, FrameStats& stats);
    void collect(const Camera& camera, const Mat4& cullViewProj, const std::optional<ViewCone>& cone,
                 const RenderRegistry& registry, FrameStats& stats);
    // Gathers the small opaque parts of the sorted opaque items into batches, each drawn where its
    // nearest part was.
    void batchParts(const SceneLighting& lighting, const Vec3& eye);
    unsigned surfaceFlags(const Item& item, const SceneLighting& lighting, GLuint texture) const;
    void drawItem(const Item& item, const SceneLighting& lighting, FrameStats& stats);
    // Brings the camera's shadow map up to date for the part `visible` of its viewport (normalised device
    // coordinates) and binds it for the surface shaders; an empty one when it has none.
    GlSurfaceShaders::Shadow prepareShadows(const Camera& camera, const Vec4& visible,
                                            const RenderRegistry& registry, const SceneLighting& lighting,
                                            FrameStats& stats);
    void drawStreams(const Camera& camera, const RenderRegistry& registry, const SceneLighting& lighting,
                     FrameStats& stats);
    void drawStream(const Material& material, const SceneLighting& lighting, FrameStats& stats);
    // The dark patches under actors, for views without the sun's shadows.
    void drawContactShadows(const Camera& camera, const RenderRegistry& registry,
                            const SceneLighting& lighting, FrameStats& stats);
    void drawScope(const ScopeOverlay& scope, int width, int height, FrameStats& stats);

    GlSurfaceShaders surfaces_;
    GlSkyPass sky_;
    GlShadowPass shadows_;
    std::shared_ptr<Material> contactMaterial_;
    std::vector<ContactShadow*> contactShadows_;
    unsigned shadowFlags_ = 0;  // the surface variant flags of shadowed items for this camera
    float shadowDistance_ = 0;
    LayerMask snowLayers_ = LayerMask::all();  // the frame's, for collect()
    GlProgram flat_;
    bool flatTried_ = false;
    bool flatOk_ = false;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    std::unique_ptr<GlGeometry> stream_;
    std::vector<Vertex> streamVertices_;
    std::vector<std::uint32_t> streamIndices_;
    std::vector<Item> opaque_, transparent_;
    GlPieceRuns runs_;
    GlPartBatches parts_;
    std::vector<int> partKeys_;  // per opaque item: its batch key's index, or -1
    std::vector<GlPartBatches::Key> keys_;
    std::vector<int> keyParts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
