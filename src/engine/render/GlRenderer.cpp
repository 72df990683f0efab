#include "engine/render/GlRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/BillboardGeometry.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/ContactShadowGeometry.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ScopeGeometry.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/render/Terrain.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {
namespace {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The part `visible` of the viewport `vp` that can still show (the scope's square), in normalised
// device coordinates: x0, y0, x1, y1.
Vec4 ndcRect(const PixelRect& vp, const PixelRect& visible) {
    if (visible.w <= 0 || visible.h <= 0) return {-1, -1, 1, 1};
    auto ndc = [](int p, int origin, int size) {
        return 2.0f * static_cast<float>(p - origin) / static_cast<float>(size) - 1.0f;
    };
    return {ndc(visible.x, vp.x, vp.w), ndc(visible.y, vp.y, vp.h), ndc(visible.x + visible.w, vp.x, vp.w),
            ndc(visible.y + visible.h, vp.y, vp.h)};
}

// Narrows a view-projection to the part `visible` of its viewport: what lies outside it is culled like
// what lies off screen.
Mat4 narrowedTo(const Mat4& viewProj, const Vec4& visible) {
    const float x0 = visible.x, y0 = visible.y, x1 = visible.z, y1 = visible.w;
    Mat4 s(1);
    s[0][0] = 2.0f / (x1 - x0);
    s[1][1] = 2.0f / (y1 - y0);
    s[3][0] = -(x0 + x1) / (x1 - x0);
    s[3][1] = -(y0 + y1) / (y1 - y0);
    return s * viewProj;
}

// What the scope's circle (inside its clear square, a pixel or more past the circle) lets a camera see,
// when the circle sits at the middle of the camera's view.
std::optional<ViewCone> scopeCone(const Camera& camera, const PixelRect& vp,
                                  const ScopeGeometry::Square& sq) {
    const float half = 0.5f * static_cast<float>(sq.size);
    const float dx =
        static_cast<float>(sq.x) + half - (static_cast<float>(vp.x) + 0.5f * static_cast<float>(vp.w));
    const float dy =
        static_cast<float>(sq.y) + half - (static_cast<float>(vp.y) + 0.5f * static_cast<float>(vp.h));
    if (std::abs(dx) > 1.0f || std::abs(dy) > 1.0f || vp.w <= 0 || vp.h <= 0) return std::nullopt;
    // Tangents per pixel across and up: the same unless the screen is stretched over the surface.
    const float tanUp = std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const float perPixel = std::max(tanUp * camera.aspect() / (0.5f * static_cast<float>(vp.w)),
                                    tanUp / (0.5f * static_cast<float>(vp.h)));
    const float halfAngle = std::atan((half + 1.0f) * perPixel);
    if (halfAngle >= glm::radians(80.0f)) return std::nullopt;
    return ViewCone(camera.transform().position(), camera.transform().forward(), halfAngle);
}

// Rounds the edges, not the size, so that neighbouring views meet. Views from 0 to 100.5 and from
// 100.5 to 201 become 0..101 and 101..201; rounding both widths to 101 would make them overlap by
// a pixel.
PixelRect pixels(const Vec4& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.z)) - x0,
            static_cast<int>(std::lround(r.y + r.w)) - y0};
}

// A camera's rect on the surface drawn to: the game's screen, stretched over the surface when the
// screen is held at another size (a replay of another window's run).
PixelRect onSurface(const Camera& c, int width, int height) {
    const Vec4 r = c.pixelRect();
    const float sx = static_cast<float>(width) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(height) / static_cast<float>(Screen::height());
    return pixels({r.x * sx, r.y * sy, r.z * sx, r.w * sy});
}

// Whether a camera paints every pixel of `area` itself (a solid clear, or the sky behind everything):
// what was drawn there before it cannot show.
bool paintsOver(const Camera& c, const PixelRect& area) {
    if (c.clearFlags != CameraClearFlags::SolidColor && c.clearFlags != CameraClearFlags::Sky) return false;
    PixelRect r = pixels(c.pixelRect());
    return r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w && r.y + r.h >= area.y + area.h;
}

// The cameras in drawing order, less those a later one paints over entirely (a cut-scene camera
// in front of the player's view): their pixels would all be lost, and on a software rasteriser a
// camera costs a whole scene.
std::vector<const Camera*> camerasToDraw(const RenderRegistry& registry) {
    std::vector<const Camera*> cameras;
    for (const Camera* c : registry.all<Camera>()) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<const Camera*> drawn;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        PixelRect area = pixels(cameras[i]->pixelRect());
        bool hidden = std::any_of(cameras.begin() + static_cast<std::ptrdiff_t>(i) + 1, cameras.end(),
                                  [&](const Camera* later) { return paintsOver(*later, area); });
        if (!hidden) drawn.push_back(cameras[i]);
    }
    return drawn;
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() = default;

void GlRenderer::init() {
    // Shaders are built when first drawn with (each logs when it does not build): the first scene, a
    // splash card, needs none of them, and the window shows sooner.
    stream_ = std::make_unique<GlGeometry>();
    contactMaterial_ = std::make_shared<Material>();
    contactMaterial_->shader = ShaderKind::Unlit;
    contactMaterial_->blend = BlendMode::Alpha;
}

void GlRenderer::renderFrame(const RenderRegistry& registry, int width, int height, FrameStats& stats) {
    SceneLighting lighting = SceneLighting::gather(registry);

    const ScopeOverlay* scope = nullptr;
    for (const ScopeOverlay* s : registry.all<ScopeOverlay>()) {
        if (s->visible && s->isActiveAndEnabled()) {
            scope = s;
            break;
        }
    }
    std::vector<const Camera*> cameras = camerasToDraw(registry);
    parts_.beginFrame();

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    // Clearing a 720p frame is not free on a software rasteriser; skip it when the first camera
    // paints every pixel anyway (and clears the depth itself). Under the scope the cameras draw only
    // its square: the clear paints the mask around it, cheaper than shading the mask there.
    if (scope) {
        glClearColor(scope->maskColor.r, scope->maskColor.g, scope->maskColor.b, scope->maskColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cameras.empty() || !paintsOver(*cameras.front(), {0, 0, Screen::width(), Screen::height()})) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* c : cameras) drawCamera(*c, registry, lighting, scope, width, height, stats);

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    if (scope) drawScope(*scope, width, height, stats);

    // Meshes and textures nobody holds any more go now and then, not every frame (and with their scene).
    if (++frame_ % 120 == 0) releaseUnused();
    stats.gpuMeshes = static_cast<int>(meshes_.size());
    stats.gpuTextures = static_cast<int>(textures_.size());
}

void GlRenderer::releaseUnused() {
    meshes_.collect();
    textures_.collect();
}

void GlRenderer::collect(const Camera& camera, const Mat4& cullViewProj, const std::optional<ViewCone>& cone,
                         const RenderRegistry& registry, FrameStats& stats) {
    opaque_.clear();
    transparent_.clear();
    runs_.clear();
    Vec3 camPos = camera.transform().position();
    auto planes = frustumPlanes(cullViewProj);
    auto visible = [&](const Vec3& c, float r) {
        return sphereVisible(planes, c, r) && (!cone || cone->sphereVisible(c, r));
    };
    auto inside = [&](const Vec3& c, float r) {
        return sphereInside(planes, c, r) && (!cone || cone->sphereInside(c, r));
    };
    for (const MeshRenderer* mr : registry.all<MeshRenderer>()) {
        if (!mr->isActiveAndEnabled() || !camera.cullingMask.contains(mr->gameObject().layer())) continue;
        const auto& mesh = mr->mesh();
        if (!mesh || mesh->empty()) continue;
        Vec3 c = mr->worldBoundsCenter();
        float radius = mr->worldBoundsRadius();
        if (!visible(c, radius)) {
            ++stats.renderersCulled;
            continue;
        }
        const GlGeometry* g = meshes_.get(mesh);
        if (!g) continue;
        const Material* m = mr->sharedMaterial().get();
        Item item{g,
                  m,
                  mr->transform().localToWorldMatrix(),
                  0,
                  static_cast<std::int64_t>(mesh->triangleCount()),
                  c,
                  radius};
        // A merged mesh across the edge of the view draws only its pieces in view.
        if (!mesh->pieces().empty() && !inside(c, radius)) {
            item.pieces = runs_.select(*mesh, item.model, glm::abs(mr->transform().lossyScale()), visible);
            if (item.pieces.count == 0) {
                ++stats.renderersCulled;
                continue;
            }
            item.triangles = item.pieces.triangles;
        }
        float distance = glm::length(c - camPos);
        item.snow = snowLayers_.contains(mr->gameObject().layer());
        item.mesh = mesh.get();
        if (m->transparent()) {
            item.distance = distance;
            transparent_.push_back(item);
        } else {
            // Nearest surface first, so the depth test rejects hidden pixels before they are shaded.
            item.distance = std::max(0.0f, distance - radius);
            opaque_.push_back(item);
        }
        ++stats.renderersDrawn;
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

unsigned GlRenderer::surfaceFlags(const Item& item, const SceneLighting& lighting, GLuint texture) const {
    const Material& m = *item.material;
    unsigned flags = 0;
    if (m.shader == ShaderKind::Lit) {
        flags |= GlSurfaceShaders::kLit;
        if (item.radius >= 0 && lighting.spotReaches(item.center, item.radius))
            flags |= GlSurfaceShaders::kSpot;
        // Opaque surfaces nearer than the shadows reach; item.distance is their nearest point.
        if (m.blend == BlendMode::Opaque && item.distance < shadowDistance_) flags |= shadowFlags_;
    }
    if (m.shader == ShaderKind::Particle) {
        flags |= GlSurfaceShaders::kParticle;
        // Smoke and dust take the scene's light ("_Lit" 1); sparks and flashes glow on their own.
        if (m.getFloat("_Lit") > 0) flags |= GlSurfaceShaders::kLit;
    }
    if (texture) flags |= GlSurfaceShaders::kTexture;
    return flags;
}

void GlRenderer::batchParts(const SceneLighting& lighting, const Vec3& eye) {
    parts_.clear();
    keys_.clear();
    keyParts_.clear();
    partKeys_.assign(opaque_.size(), -1);
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const Item& item = opaque_[i];
        if (!item.mesh || item.pieces.count > 0 || !GlPartBatches::fits(*item.mesh)) continue;
        const GLuint tex = textures_.get(item.material->texture);
        const GlPartBatches::Key key{surfaceFlags(item, lighting, tex), tex, item.snow};
        auto it = std::find(keys_.begin(), keys_.end(), key);
        if (it == keys_.end()) {
            keys_.push_back(key);
            keyParts_.push_back(0);
            it = keys_.end() - 1;
        }
        partKeys_[i] = static_cast<int>(it - keys_.begin());
        ++keyParts_[static_cast<std::size_t>(partKeys_[i])];
    }
    // A part alone draws as it would unbatched.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const int key = partKeys_[i];
        Item item = opaque_[i];
        if (key < 0 || keyParts_[static_cast<std::size_t>(key)] < 2) {
            opaque_[kept++] = item;
            continue;
        }
        const Color t = item.material->tint();
        const std::size_t batch = parts_.add(keys_[static_cast<std::size_t>(key)], *item.mesh, item.model,
                                             Vec4(t.r, t.g, t.b, t.a));
        if (parts_.partCount(batch) > 1) continue;
        item.batch = static_cast<int>(batch);
        item.model = Mat4(1);
        opaque_[kept++] = item;
    }
    opaque_.resize(kept);
    parts_.upload(eye);
    for (Item& item : opaque_) {
        if (item.batch >= 0) item.triangles = parts_.triangles(static_cast<std::size_t>(item.batch));
    }
}

void GlRenderer::drawItem(const Item& item, const SceneLighting& lighting, FrameStats& stats) {
    const Material& m = *item.material;
    GLuint tex = textures_.get(m.texture);
    const GlSurfaceShaders::Uniforms* u = surfaces_.use(surfaceFlags(item, lighting, tex));
    if (!u) return;

    if (m.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        bool additive = m.blend == BlendMode::Additive;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // Added light fades to nothing in fog rather than to the fog colour.
        surfaces_.setFogColor(additive ? Vec3(0) : lighting.fogColor);
    }
    glUniformMatrix4fv(u->model, 1, GL_FALSE, glm::value_ptr(item.model));
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(u->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    // A batch's parts carry their tints in their vertex colours.
    Color t = item.batch >= 0 ? Color{} : m.tint();
    glUniform4f(u->tint, t.r, t.g, t.b, t.a);
    if (tex) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    // A mirrored object turns its faces inside out; flip the winding rule for it.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    if (item.batch >= 0) {
        parts_.draw(static_cast<std::size_t>(item.batch));
    } else if (item.pieces.count > 0) {
        runs_.draw(*item.geometry, item.pieces);
    } else {
        item.geometry->draw();
    }
    ++stats.drawCalls;
    stats.triangles += item.triangles;
}

GlSurfaceShaders::Shadow GlRenderer::prepareShadows(const Camera& camera, const Vec4& visible,
                                                    const RenderRegistry& registry,
                                                    const SceneLighting& lighting, FrameStats& stats) {
    shadowFlags_ = 0;
    shadowDistance_ = 0;
    GlSurfaceShaders::Shadow shadow;
    if (!shadows_.render(camera, visible, registry, lighting, meshes_, stats)) return shadow;
    const ShadowFit& fit = shadows_.fit();
    const GlShadowPass::Settings& settings = shadows_.current();
    shadowFlags_ = GlSurfaceShaders::kShadow | (settings.soft ? GlSurfaceShaders::kShadowSoft : 0u);
    shadowDistance_ = fit.distance;
    shadow.textureMatrix = fit.textureMatrix();
    shadow.fadeStart = fit.distance * 0.9f;
    shadow.fadeEnd = fit.distance;
    shadow.normalOffset = fit.texelSize * 1.5f;
    shadow.texel = 1.0f / static_cast<float>(settings.resolution);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    glActiveTexture(GL_TEXTURE0);
    return shadow;
}

void GlRenderer::drawCamera(const Camera& camera, const RenderRegistry& registry,
                            const SceneLighting& lighting, const ScopeOverlay* scope, int width, int height,
                            FrameStats& stats) {
    PixelRect vp = onSurface(camera, width, height);
    if (vp.w <= 0 || vp.h <= 0) return;
    int sx0 = vp.x, sy0 = vp.y, sx1 = vp.x + vp.w, sy1 = vp.y + vp.h;
    if (scope) {
        // The scope hides everything outside its circle: do not pay for those pixels.
        ScopeGeometry::Square sq = ScopeGeometry::clearSquare(*scope, width, height);
        sx0 = std::max(sx0, sq.x);
        sy0 = std::max(sy0, sq.y);
        sx1 = std::min(sx1, sq.x + sq.size);
        sy1 = std::min(sy1, sq.y + sq.size);
        if (sx1 <= sx0 || sy1 <= sy0) return;
    }
    const Vec4 visible = ndcRect(vp, {sx0, sy0, sx1 - sx0, sy1 - sy0});
    // Before the camera's own viewport: the shadow pass draws into its map with its own.
    GlSurfaceShaders::Shadow shadow = prepareShadows(camera, visible, registry, lighting, stats);
    glViewport(vp.x, vp.y, vp.w, vp.h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx0, sy0, sx1 - sx0, sy1 - sy0);
    ++stats.camerasDrawn;

    bool skyPass = camera.clearFlags == CameraClearFlags::Sky && lighting.sky;
    GLbitfield clear = 0;
    switch (camera.clearFlags) {
        case CameraClearFlags::Sky:
            clear = skyPass ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::SolidColor:
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::DepthOnly:
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    if (clear) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glDepthMask(GL_TRUE);
        glClear(clear);
    }

    Mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    snowLayers_ = lighting.snowLayers;
    std::optional<ViewCone> cone;
    if (scope) cone = scopeCone(camera, vp, ScopeGeometry::clearSquare(*scope, width, height));
    collect(camera, narrowedTo(viewProj, visible), cone, registry, stats);
    batchParts(lighting, camera.transform().position());
    surfaces_.beginCamera(viewProj, camera.transform().position(), lighting, shadow);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (const Item& item : opaque_) {
        surfaces_.setSnow(item.snow);
        drawItem(item, lighting, stats);
    }
    glFrontFace(GL_CW);

    // After the opaque pass the depth test leaves the sky only the pixels nothing covers.
    if (skyPass) {
        sky_.draw(camera, *lighting.sky, lighting, stats);
        surfaces_.programChanged();
    }

    // Water and glass stay as they are under snow, as do lines and particles.
    surfaces_.setSnow(false);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (camera.shadows && shadowFlags_ == 0) drawContactShadows(camera, registry, lighting, stats);
    for (const Item& item : transparent_) drawItem(item, lighting, stats);
    drawStreams(camera, registry, lighting, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Runs once per camera because the geometry is built from the camera's position and axes. Particle
// systems come first, then lines, in registry order and not sorted by distance against the
// transparent meshes.
void GlRenderer::drawStreams(const Camera& camera, const RenderRegistry& registry,
                             const SceneLighting& lighting, FrameStats& stats) {
    Vec3 camRight = camera.transform().right(), camUp = camera.transform().up();
    Vec3 camPos = camera.transform().position();
    for (const ParticleSystem* ps : registry.all<ParticleSystem>()) {
        if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        if (!camera.cullingMask.contains(ps->gameObject().layer())) continue;
        // The vectors are emptied but keep their capacity, which saves allocations from one stream
        // to the next.
        streamVertices_.clear();
        streamIndices_.clear();
        if (ps->velocityStretch > 0) {
            BillboardGeometry::streaks(*ps, camPos, camRight, camUp, streamVertices_, streamIndices_);
        } else {
            BillboardGeometry::particles(*ps, camRight, camUp, streamVertices_, streamIndices_);
        }
        drawStream(*ps->sharedMaterial(), lighting, stats);
    }
    for (const LineRenderer* lr : registry.all<LineRenderer>()) {
        // A line needs two points to have a segment.
        if (!lr->isActiveAndEnabled() || lr->positionCount() < 2) continue;
        if (!camera.cullingMask.contains(lr->gameObject().layer())) continue;
        streamVertices_.clear();
        streamIndices_.clear();
        BillboardGeometry::line(*lr, camPos, streamVertices_, streamIndices_);
        drawStream(*lr->sharedMaterial(), lighting, stats);
    }
}

void GlRenderer::drawStream(const Material& material, const SceneLighting& lighting, FrameStats& stats) {
    if (streamIndices_.empty()) return;
    // All streams share this geometry, so each must be drawn before the next is uploaded.
    stream_->upload(streamVertices_, streamIndices_, true);
    // An opaque material writes depth even in this late pass. The mask is turned off again below,
    // as the rest of the pass expects.
    glDepthMask(material.blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    // The identity matrix means the streamed vertices are taken as world positions.
    Item item{stream_.get(), &material, Mat4(1), 0, static_cast<std::int64_t>(streamIndices_.size() / 3)};
    drawItem(item, lighting, stats);
    glDepthMask(GL_FALSE);
}

void GlRenderer::drawContactShadows(const Camera& camera, const RenderRegistry& registry,
                                    const SceneLighting& lighting, FrameStats& stats) {
    contactShadows_.clear();
    for (ContactShadow* s : registry.all<ContactShadow>()) {
        if (camera.cullingMask.contains(s->gameObject().layer())) contactShadows_.push_back(s);
    }
    if (contactShadows_.empty()) return;
    streamVertices_.clear();
    streamIndices_.clear();
    ContactShadowGeometry::build(contactShadows_, registry.all<Terrain>(), streamVertices_, streamIndices_);
    // Pulled towards the camera: the patch lies just above the ground it darkens.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    drawStream(*contactMaterial_, lighting, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::drawScope(const ScopeOverlay& scope, int width, int height, FrameStats& stats) {
    streamVertices_.clear();
    streamIndices_.clear();
    ScopeGeometry::build(scope, width, height, streamVertices_, streamIndices_,
                         ScopeGeometry::Reach::ClearSquare);
    stream_->upload(streamVertices_, streamIndices_, true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (!flatTried_) {
        flatTried_ = true;
        flatOk_ = flat_.build("flat", shaders::kFlatVertex, shaders::kVertexColourFragment);
    }
    if (!flatOk_) return;
    flat_.use();
    glUniform2f(flat_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    stream_->draw();
    ++stats.drawCalls;
    stats.triangles += static_cast<std::int64_t>(streamIndices_.size() / 3);
}

// Needs the current context and a finished frame. A size of zero or less gives an empty image.
FrameImage GlRenderer::readPixels(int width, int height) const {
    FrameImage img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::vector<std::uint8_t> raw(img.rgba.size());
    // Rows are then packed without padding, matching the row size used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer's contents are undefined after a swap, so read before swapping.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // Blending leaves partial alpha behind; a picture of the screen is opaque.
    for (std::size_t i = 3; i < raw.size(); i += 4) raw[i] = 255;
    // GL rows start at the bottom.
    std::size_t row = static_cast<std::size_t>(width) * 4;
    // Copies the rows in reverse: with height 3, output row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y) {
        std::copy_n(raw.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    img.rgba.data() + static_cast<std::size_t>(y) * row);
    }
    return img;
}

}  // namespace engine
