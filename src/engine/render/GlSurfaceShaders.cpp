/*
 * Builds surface shader variants on demand and keeps their uniforms current with as few GL calls
 * as it can. beginCamera only stores the camera's state and advances a counter; use picks the
 * variant, binds it if needed and uploads when that variant has not yet seen this counter value.
 * Snow is tracked apart, so switching it between draws costs one uniform instead of a full upload.
 */
#include "engine/render/GlSurfaceShaders.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Lengths of the uniform arrays sent in upload; unused entries go out as zeros beside the real
// count.
constexpr int kMaxPoint = 4;
constexpr int kMaxSpot = 2;

}  // namespace

// Advancing camera_ makes every variant stale, as each remembers the value it was last uploaded
// for; that starts at 0, while the first camera is 1. The lighting is kept by pointer, so it must
// outlive every use made for this camera. Clearing current_ forces the next use to bind its
// program.
void GlSurfaceShaders::beginCamera(const Mat4& viewProj, const Vec3& cameraPos, const SceneLighting& lighting,
                                   const Shadow& shadow) {
    ++camera_;
    shadow_ = shadow;
    viewProj_ = viewProj;
    cameraPos_ = cameraPos;
    lighting_ = &lighting;
    snow_ = true;
    current_ = nullptr;
}

void GlSurfaceShaders::setSnow(bool on) {
    snow_ = on;
}

// The six flag bits index the 64 slots directly, so lit with texture, 1 + 8, is slot 9. A variant
// that fails to build keeps its slot, marked as failed, and later calls return null without
// compiling again.
GlSurfaceShaders::Variant* GlSurfaceShaders::build(unsigned flags) {
    auto& slot = variants_[flags & 63u];
    if (slot) return slot->failed ? nullptr : slot.get();
    slot = std::make_unique<Variant>();
    std::string defines;
    if (flags & kLit) defines += "#define LIT 1\n";
    if (flags & kSpot) defines += "#define SPOT 1\n";
    if (flags & kParticle) defines += "#define PARTICLE 1\n";
    if (flags & kTexture) defines += "#define TEXTURE 1\n";
    if (flags & kShadow) defines += "#define SHADOW 1\n";
    if (flags & kShadowSoft) defines += "#define SHADOW_SOFT 1\n";
    std::string name = "surface/" + std::to_string(flags);
    if (!slot->program.build(name.c_str(), shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines)) {
        slot->failed = true;
        return nullptr;
    }
    GlProgram& p = slot->program;
    Uniforms& u = slot->u;
    u.model = p.uniform("uModel");
    u.normalMatrix = p.uniform("uNormalMatrix");
    u.viewProj = p.uniform("uViewProj");
    u.tint = p.uniform("uTint");
    u.cameraPos = p.uniform("uCameraPos");
    u.fogDensity = p.uniform("uFogDensity");
    u.fogColor = p.uniform("uFogColor");
    u.ambient = p.uniform("uAmbient");
    u.dirCount = p.uniform("uDirCount");
    u.dirToLight = p.uniform("uDirToLight");
    u.dirColor = p.uniform("uDirColor");
    u.snow = p.uniform("uSnow");
    u.pointCount = p.uniform("uPointCount");
    u.pointPos = p.uniform("uPointPos");
    u.pointColor = p.uniform("uPointColor");
    u.spotCount = p.uniform("uSpotCount");
    u.spotPos = p.uniform("uSpotPos");
    u.spotColor = p.uniform("uSpotColor");
    u.spotDir = p.uniform("uSpotDir");
    u.texture = p.uniform("uTexture");
    u.shadowMatrix = p.uniform("uShadowMatrix");
    u.shadowFade = p.uniform("uShadowFade");
    u.shadowMap = p.uniform("uShadowMap");
    u.shadowTexel = p.uniform("uShadowTexel");
    return slot.get();
}

const GlSurfaceShaders::Uniforms* GlSurfaceShaders::use(unsigned flags) {
    Variant* v = build(flags);
    if (!v) return nullptr;
    if (current_ != v) {
        v->program.use();
        current_ = v;
    }
    // Built ahead of the first camera: nothing to send yet.
    if (!lighting_) return &v->u;
    // Uniform values stay with their program, so a variant that comes back under the same camera
    // needs no second upload.
    if (v->boundCamera != camera_) {
        upload(*v, flags);
        // Same camera, but setSnow changed since this variant last drew: only the snow vector is
        // sent, as zeros when snow is off. Unlit variants skip this, since upload gives them no
        // snow either.
        v->boundCamera = camera_;
    } else if ((flags & kLit) && v->boundSnow != snow_) {
        Vec4 snow = snow_ ? lighting_->snow : Vec4(0);
        glUniform4fv(v->u.snow, 1, glm::value_ptr(snow));
        v->boundSnow = snow_;
    }
    return &v->u;
}

// Changes the bound variant alone, and the colour lasts until that variant's upload for a later
// camera. A caller that wants the scene's fog back sooner must set it again.
void GlSurfaceShaders::setFogColor(const Vec3& color) {
    if (current_) glUniform3fv(current_->u.fogColor, 1, glm::value_ptr(color));
}

// Writes to the bound program, so use binds the variant first. Unlit variants stop after fog and
// texture unit, and those without spot lights stop after the point lights.
void GlSurfaceShaders::upload(Variant& v, unsigned flags) {
    const Uniforms& u = v.u;
    const SceneLighting& l = *lighting_;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(cameraPos_));
    glUniform1f(u.fogDensity, l.fogDensity);
    glUniform3fv(u.fogColor, 1, glm::value_ptr(l.fogColor));
    glUniform1i(u.texture, 0);
    if (!(flags & kLit)) return;
    glUniform3fv(u.ambient, 1, glm::value_ptr(l.ambient));
    glUniform1i(u.dirCount, l.dirCount);
    glUniform3fv(u.dirToLight, SceneLighting::kMaxDirectional, glm::value_ptr(l.dirToLight[0]));
    glUniform3fv(u.dirColor, SceneLighting::kMaxDirectional, glm::value_ptr(l.dirColor[0]));
    Vec4 snow = snow_ ? l.snow : Vec4(0);
    glUniform4fv(u.snow, 1, glm::value_ptr(snow));
    v.boundSnow = snow_;
    if (flags & kShadow) {
        glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow_.textureMatrix));
        // The floor prevents a division by zero when the fade has no length. The inverse is sent:
        // fading from 40 to 50 metres gives 0.1 per metre.
        float fadeLength = std::max(0.01f, shadow_.fadeEnd - shadow_.fadeStart);
        glUniform3f(u.shadowFade, shadow_.fadeStart, 1.0f / fadeLength, shadow_.normalOffset);
        glUniform1i(u.shadowMap, 1);
        glUniform2f(u.shadowTexel, shadow_.texel, shadow_.texel);
    }

    // Picks lights by distance from the camera, not from the object drawn, so one upload serves
    // every draw of this variant under the camera. The fixed arrays below rely on getting at most
    // kMaxPoint back.
    auto points = SceneLighting::nearest(l.points, cameraPos_, kMaxPoint);
    Vec4 pos[kMaxPoint]{};
    Vec3 color[kMaxPoint]{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Position and range share one vector, with the range kept above zero.
        pos[i] = Vec4(points[i]->transform().position(), std::max(0.01f, points[i]->range));
        color[i] = points[i]->color.rgb() * points[i]->intensity;
    }
    glUniform1i(u.pointCount, static_cast<GLint>(points.size()));
    glUniform4fv(u.pointPos, kMaxPoint, glm::value_ptr(pos[0]));
    glUniform3fv(u.pointColor, kMaxPoint, glm::value_ptr(color[0]));
    if (!(flags & kSpot)) return;
    auto spots = SceneLighting::nearest(l.spots, cameraPos_, kMaxSpot);
    Vec4 spotPos[kMaxSpot]{}, spotDir[kMaxSpot]{};
    Vec3 spotColor[kMaxSpot]{};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Light* s = spots[i];
        spotPos[i] = Vec4(s->transform().position(), std::max(0.01f, s->range));
        spotColor[i] = s->color.rgb() * s->intensity;
        // spotAngle is the full cone, so it is halved: 30 degrees gives a half angle of 15 and a
        // cosine of about 0.966. The clamp keeps the half angle between 0.5 and 89.5 degrees, so
        // the cosine stays positive.
        float halfAngle = glm::radians(std::clamp(s->spotAngle, 1.0f, 179.0f) * 0.5f);
        spotDir[i] = Vec4(s->transform().forward(), std::cos(halfAngle));
    }
    glUniform1i(u.spotCount, static_cast<GLint>(spots.size()));
    glUniform4fv(u.spotPos, kMaxSpot, glm::value_ptr(spotPos[0]));
    glUniform3fv(u.spotColor, kMaxSpot, glm::value_ptr(spotColor[0]));
    glUniform4fv(u.spotDir, kMaxSpot, glm::value_ptr(spotDir[0]));
}

}  // namespace engine
