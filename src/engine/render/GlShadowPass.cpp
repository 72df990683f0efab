#include "engine/render/GlShadowPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Frustum.h"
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

// Whether a caster's shadow can fall in the view: its sphere swept away from the light as far as the
// shadow of something standing on the ground, at most its diameter tall, reaches.
bool shadowFallsInView(const FrustumPlanes& view, const Vec3& c, float r, const Vec3& awayFromLight) {
    const float sinElevation = std::max(0.2f, -awayFromLight.y);
    const Vec3 end = c + awayFromLight * std::min(ShadowFit::kCasterReach, 2 * r / sinElevation);
    for (const Vec4& p : view) {
        if (std::max(glm::dot(Vec3(p), c), glm::dot(Vec3(p), end)) + p.w < -r) return false;
    }
    return true;
}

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

bool GlShadowPass::render(const Camera& camera, const RenderRegistry& registry, const SceneLighting& lighting,
                          GlMeshCache& meshes, FrameStats& stats) {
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
    fit_ = ShadowFit::fit(viewer, lighting.dirToLight[0], settings_.baseDistance, settings_.resolution);
    // The view as far as shadows reach: casters whose shadow misses it are left out.
    const FrustumPlanes view =
        frustumPlanes(glm::perspective(std::atan(viewer.tanHalfFov) * 2, viewer.aspect,
                                       std::max(1e-4f, viewer.nearPlane), fit_.distance) *
                      camera.viewMatrix());
    const Vec3 awayFromLight = -glm::normalize(lighting.dirToLight[0]);
    // Narrower than two texels, a caster leaves no shadow that shows.
    const float smallest = fit_.texelSize;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides: many low-poly parts are open shells or single quads. The slope offset keeps lit
    // faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.use();
    runs_.clear();
    const GLint mvp = depth_.uniform("uLightMvp");
    for (const MeshRenderer* mr : registry.all<MeshRenderer>()) {
        if (!mr->castShadows || !mr->isActiveAndEnabled()) continue;
        if (!camera.cullingMask.contains(mr->gameObject().layer())) continue;
        const auto& mesh = mr->mesh();
        if (!mesh || mesh->empty() || mr->sharedMaterial()->transparent()) continue;
        auto casts = [&](const Vec3& c, float r) {
            return r >= smallest && sphereInBox(fit_.viewProj, c, r) &&
                   shadowFallsInView(view, c, r, awayFromLight);
        };
        if (!casts(mr->worldBoundsCenter(), mr->worldBoundsRadius())) continue;
        const GlGeometry* g = meshes.get(mesh);
        if (!g) continue;
        const Mat4 model = mr->transform().localToWorldMatrix();
        // Of a merged mesh only the pieces whose shadow can show.
        GlPieceRuns::Span pieces;
        if (!mesh->pieces().empty()) {
            pieces = runs_.select(*mesh, model, glm::abs(mr->transform().lossyScale()), casts);
            if (pieces.count == 0) continue;
        }
        Mat4 m = fit_.viewProj * model;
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
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
