/*
 * Paints the sky as a dome in one program, then stars and a sun disc blended over it in a second.
 * Each draw first calls ready, which builds programs and fixed meshes once and remembers the
 * outcome. The sun's geometry alone is rebuilt on each draw that has a sun, since its direction,
 * size and colour can change.
 */
#include "engine/render/GlSkyPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkyGeometry.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<GlGeometry> upload(const Mesh& m) {
    auto g = std::make_unique<GlGeometry>();
    g->upload(m.vertices, m.indices, false);
    return g;
}

}  // namespace

bool GlSkyPass::ready() {
    if (tried_) return ok_;
    // Set before the build, so a failure is logged once and later calls return ok_, still false,
    // without compiling again.
    tried_ = true;
    if (!dome_.build("sky dome", shaders::kSkyVertex, shaders::kVertexColourFragment, "#define DOME 1\n") ||
        !overlay_.build("sky overlay", shaders::kSkyVertex, shaders::kVertexColourFragment)) {
        log::error("the sky shader does not build: no sky is drawn");
        return false;
    }
    auto dome = SkyGeometry::dome(32);
    auto stars = SkyGeometry::stars(900, 0.0022f, 1234);
    domeMesh_ = upload(*dome);
    starMesh_ = upload(*stars);
    // The CPU meshes are local to this function, so their triangle counts are kept for the frame
    // statistics.
    domeTriangles_ = static_cast<std::int64_t>(dome->triangleCount());
    starTriangles_ = static_cast<std::int64_t>(stars->triangleCount());
    sunMesh_ = std::make_unique<GlGeometry>();
    ok_ = true;
    return true;
}

void GlSkyPass::draw(const Camera& camera, const Material& sky, const SceneLighting& lighting,
                     FrameStats& stats) {
    if (!ready()) return;
    Mat4 viewProj = camera.projectionMatrix() * camera.viewMatrix();
    Vec3 camPos = camera.transform().position();
    // Halfway to the far plane keeps the dome inside the clip volume; its depth is pinned to the back.
    float radius = std::max(camera.nearClipPlane * 2.0f, camera.farClipPlane * 0.5f);
    // Binds the program before setting its uniforms, because glUniform writes to whichever program
    // is bound; the uniforms particular to the dome or overlay must therefore follow this call.
    auto common = [&](GlProgram& p) {
        p.use();
        glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(p.uniform("uCameraPos"), 1, glm::value_ptr(camPos));
        glUniform1f(p.uniform("uRadius"), radius);
    };
    // With depth writes off, the sky leaves the depth buffer as it found it. Face culling is still
    // disabled on return.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    common(dome_);
    glUniform3fv(dome_.uniform("uTop"), 1, glm::value_ptr(sky.getColor("_TopColor").rgb()));
    glUniform3fv(dome_.uniform("uHorizon"), 1, glm::value_ptr(sky.getColor("_HorizonColor").rgb()));
    glUniform3fv(dome_.uniform("uGround"), 1, glm::value_ptr(sky.getColor("_GroundColor").rgb()));
    glUniform1f(dome_.uniform("uExponent"), std::max(0.05f, sky.getFloat("_Exponent", 0.6f)));
    domeMesh_->draw();
    ++stats.drawCalls;
    stats.triangles += domeTriangles_;

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    common(overlay_);
    float stars = std::clamp(sky.getFloat("_Stars", 0.0f), 0.0f, 1.0f);
    if (stars > 0) {
        glUniform1f(overlay_.uniform("uAlpha"), stars);
        starMesh_->draw();
        ++stats.drawCalls;
        stats.triangles += starTriangles_;
    }
    if (lighting.sun) {
        Color c = sky.hasColor("_SunColor") ? sky.getColor("_SunColor") : lighting.sun->color;
        float size = std::clamp(sky.getFloat("_SunSize", 0.04f), 0.001f, 0.5f);
        // The light shines along its forward axis, so the sun is seen the opposite way. The
        // default size 0.04 gives 0.2 as the next argument.
        auto sun =
            SkyGeometry::sun(-lighting.sun->transform().forward(), size, size * 5.0f, Vec4(c.rgb(), 1));
        sunMesh_->upload(sun->vertices, sun->indices, true);
        // The stars left their own alpha in this same program, so it must be set back to full for
        // the sun.
        glUniform1f(overlay_.uniform("uAlpha"), 1.0f);
        sunMesh_->draw();
        ++stats.drawCalls;
        stats.triangles += static_cast<std::int64_t>(sun->triangleCount());
    }
    glDisable(GL_BLEND);
    // Depth writes must come back on: glClear also obeys this mask.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
