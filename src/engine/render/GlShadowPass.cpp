#include "engine/render/GlShadowPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SceneLighting.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool sphereInBox(const Mat4& viewProj, const Vec3& c, float r) {
    // The box is orthographic: its planes are the clip volume's in the world, and the world's metres
    // map linearly onto it, so a sphere is tested by its centre with the radius scaled per axis.
    Vec4 p = viewProj * Vec4(c, 1);
    for (int axis = 0; axis < 3; ++axis) {
        float scale = glm::length(Vec3(viewProj[0][axis], viewProj[1][axis], viewProj[2][axis]));
        if (std::abs(p[axis]) > 1 + r * scale) return false;
    }
    return true;
}

// How far beyond a receiver's own point its lookups reach, in texels: the offset off its face (1.5),
// the soft taps (0.75) and the filter's neighbour (1).
constexpr float kSampleReach = 4.0f;
// Casters this small (animals' and people's parts, mostly) are placed on the CPU and drawn together:
// llvmpipe's cost per draw call is more than their vertices'.
constexpr std::size_t kStreamedVertices = 256;
// Slack for the rounding of the view's corners: the box is fitted round them exactly.
constexpr float kCornerSlack = 1e-3f;

}  // namespace

GlShadowPass::Settings GlShadowPass::settings(ShadowQuality quality) {
    switch (quality) {
        case ShadowQuality::Off:
            return {};
        case ShadowQuality::Low:
            return {1024, 60.0f, false};
        case ShadowQuality::High:
            return {2048, 80.0f, true};
    }
    return {};
}

GlShadowPass::~GlShadowPass() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlShadowPass::ensureTarget(int resolution) {
    if (!programTried_) {
        programTried_ = true;
        programOk_ = depth_.build("shadow depth", shaders::kShadowDepthVertex, shaders::kShadowDepthFragment);
    }
    if (!programOk_) return false;
    if (size_ == resolution && framebuffer_) return true;
    camera_ = nullptr;  // what the old map held is gone
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Filtered comparisons: each lookup blends four texels' verdicts, which softens the stair steps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[4] = {1, 1, 1, 1};  // outside the map: in the light
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size_ = complete ? resolution : 0;
    return complete;
}

bool GlShadowPass::render(const Camera& camera, const Vec4& visible, const RenderRegistry& registry,
                          const SceneLighting& lighting, GlMeshCache& meshes, FrameStats& stats) {
    settings_ = settings(RenderQuality::current().shadows);
    if (settings_.resolution == 0 || !camera.shadows || lighting.dirCount == 0) return false;
    if (!ensureTarget(settings_.resolution)) return false;

    const Transform& t = camera.transform();
    ShadowViewer viewer;
    viewer.position = t.position();
    viewer.forward = t.forward();
    viewer.up = t.up();
    viewer.right = t.right();
    viewer.tanHalfFov = std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    viewer.aspect = camera.aspect();
    viewer.nearPlane = camera.nearClipPlane;
    viewer.farPlane = camera.farClipPlane * RenderQuality::current().drawDistance;
    const ShadowFit wanted =
        ShadowFit::fit(viewer, lighting.dirToLight[0], settings_.baseDistance, settings_.resolution);
    // The kept box serves while the view stays inside it; a new one starts with nothing drawn.
    bool inside = false;
    std::vector<Vec2> seen;
    if (camera_ == &camera && fit_.sameGrid(wanted)) seen = footprint(camera, visible, fit_, inside);
    if (!inside) {
        fit_ = wanted;
        camera_ = &camera;
        tiles_.reset(size_);
        log_.clear();
        seen = footprint(camera, visible, fit_, inside);
    }
    tiles_.need(seen, kSampleReach);
    gatherCasters(camera, registry);
    const std::vector<ShadowMapTiles::Rect> stale = tiles_.takeStale();
    if (!stale.empty()) drawStale(stale, meshes, stats);
    return true;
}

std::vector<Vec2> GlShadowPass::footprint(const Camera& camera, const Vec4& visible, const ShadowFit& fit,
                                          bool& inside) const {
    const float tanY = std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    const float tanX = tanY * camera.aspect();
    const Mat4 viewToWorld = glm::inverse(camera.viewMatrix());
    const float size = static_cast<float>(fit.resolution);
    const float slack = kCornerSlack * size;
    std::vector<Vec2> corners;
    inside = true;
    for (float depth : {std::max(1e-4f, camera.nearClipPlane), fit.distance}) {
        for (float x : {visible.x, visible.z}) {
            for (float y : {visible.y, visible.w}) {
                const Vec4 view(x * tanX * depth, y * tanY * depth, -depth, 1);
                const Vec3 m = fit.toTexels(Vec3(viewToWorld * view));
                inside = inside && m.x >= -slack && m.x <= size + slack && m.y >= -slack &&
                         m.y <= size + slack && std::abs(m.z) <= 1 + kCornerSlack;
                corners.emplace_back(m.x, m.y);
            }
        }
    }
    return corners;
}

void GlShadowPass::gatherCasters(const Camera& camera, const RenderRegistry& registry) {
    casters_.clear();
    for (const MeshRenderer* mr : registry.all<MeshRenderer>()) {
        if (!mr->castShadows || !mr->isActiveAndEnabled()) continue;
        if (!camera.cullingMask.contains(mr->gameObject().layer())) continue;
        const auto& mesh = mr->mesh();
        if (!mesh || mesh->empty() || mr->sharedMaterial()->transparent()) continue;
        const Vec3 c = mr->worldBoundsCenter();
        const float r = mr->worldBoundsRadius();
        if (!casts(c, r)) continue;
        Caster caster{mr, mr->transform().localToWorldMatrix(), texelTiles(c, r)};
        log_.note(mr, {caster.model, mesh, mesh->version(), caster.tiles}, tiles_);
        casters_.push_back(caster);
    }
    log_.sweep(tiles_);
}

bool GlShadowPass::casts(const Vec3& c, float r) const {
    // Narrower than two texels, a caster leaves no shadow that shows.
    return r >= fit_.texelSize && sphereInBox(fit_.viewProj, c, r);
}

ShadowMapTiles::Rect GlShadowPass::texelTiles(const Vec3& c, float r) const {
    const Vec3 at = fit_.toTexels(c);
    const float reach = r / fit_.texelSize + 1;
    return tiles_.tilesOf(at.x - reach, at.y - reach, at.x + reach, at.y + reach);
}

void GlShadowPass::drawStale(const std::vector<ShadowMapTiles::Rect>& stale, GlMeshCache& meshes,
                             FrameStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Both sides: many low-poly parts are open shells or single quads. The slope offset keeps lit
    // faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.use();
    runs_.clear();
    const GLint mvp = depth_.uniform("uLightMvp");
    constexpr int kTile = ShadowMapTiles::kTile;
    for (const ShadowMapTiles::Rect& rect : stale) {
        // Casters are drawn whole; the scissor keeps them out of the tiles round the rect, which hold
        // the same depth already.
        glScissor(rect.x0 * kTile, rect.y0 * kTile, (rect.x1 - rect.x0) * kTile, (rect.y1 - rect.y0) * kTile);
        glClear(GL_DEPTH_BUFFER_BIT);
        auto castsHere = [&](const Vec3& c, float r) {
            return casts(c, r) && texelTiles(c, r).overlaps(rect);
        };
        for (const Caster& caster : casters_) {
            if (!caster.tiles.overlaps(rect)) continue;
            const auto& mesh = caster.renderer->mesh();
            if (mesh->pieces().empty() && mesh->vertices.size() <= kStreamedVertices && stream(caster, *mesh))
                continue;
            const GlGeometry* g = meshes.get(mesh);
            if (!g) continue;
            // Of a merged mesh only the pieces in the rect.
            GlPieceRuns::Span pieces;
            if (!mesh->pieces().empty()) {
                pieces = runs_.select(*mesh, caster.model,
                                      glm::abs(caster.renderer->transform().lossyScale()), castsHere);
                if (pieces.count == 0) continue;
            }
            const Mat4 m = fit_.viewProj * caster.model;
            glUniformMatrix4fv(mvp, 1, GL_FALSE, glm::value_ptr(m));
            if (pieces.count > 0) {
                runs_.draw(*g, pieces);
            } else {
                g->draw();
            }
            ++stats.drawCalls;
            ++stats.shadowCasters;
            stats.triangles +=
                pieces.count > 0 ? pieces.triangles : static_cast<std::int64_t>(mesh->triangleCount());
        }
        drawStream(mvp, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlShadowPass::stream(const Caster& caster, const Mesh& mesh) {
    if (mesh.vertices.empty()) return false;
    // The map's box is orthographic: clip w stays 1, so the placed positions are drawn as they are.
    const Mat4 m = fit_.viewProj * caster.model;
    const auto base = static_cast<std::uint32_t>(streamVertices_.size());
    for (const Vertex& v : mesh.vertices) {
        Vertex placed;
        placed.position = Vec3(m * Vec4(v.position, 1));
        streamVertices_.push_back(placed);
    }
    for (std::uint32_t i : mesh.indices) streamIndices_.push_back(base + i);
    ++streamed_;
    return true;
}

void GlShadowPass::drawStream(GLint mvp, FrameStats& stats) {
    if (streamIndices_.empty()) return;
    if (!stream_) stream_ = std::make_unique<GlGeometry>();
    stream_->upload(streamVertices_, streamIndices_, true);
    const Mat4 identity(1);
    glUniformMatrix4fv(mvp, 1, GL_FALSE, glm::value_ptr(identity));
    stream_->draw();
    ++stats.drawCalls;
    stats.shadowCasters += streamed_;
    stats.triangles += static_cast<std::int64_t>(streamIndices_.size() / 3);
    streamVertices_.clear();
    streamIndices_.clear();
    streamed_ = 0;
}

}  // namespace engine
