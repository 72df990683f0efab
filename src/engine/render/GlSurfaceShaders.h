#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

struct SceneLighting;

// The variants of the surface shader, each built the first time it is needed. llvmpipe runs both
// sides of a branch, so lighting, spot lights, particles and textures are compiled in or left out
// rather than switched by uniforms. Camera and light uniforms are sent once per camera and variant.
class GlSurfaceShaders {
public:
    enum Flag : unsigned { kLit = 1, kSpot = 2, kParticle = 4, kTexture = 8, kShadow = 16, kShadowSoft = 32 };

    // The camera's shadow map (bound to texture unit 1 by the caller) as the SHADOW variants read it.
    struct Shadow {
        Mat4 textureMatrix{1};
        float fadeStart = 0, fadeEnd = 0;  // metres from the camera
        float normalOffset = 0;            // metres
        float texel = 0;                   // one texel in map coordinates
    };

    struct Uniforms {
        GLint model, normalMatrix, viewProj, tint, cameraPos, fogDensity, fogColor, ambient, dirCount,
            dirToLight, dirColor, snow, pointCount, pointPos, pointColor, spotCount, spotPos, spotColor,
            spotDir, texture, shadowMatrix, shadowFade, shadowMap, shadowTexel;
    };

    // Camera state for the variants used from now on; snow can be switched off per draw.
    void beginCamera(const Mat4& viewProj, const Vec3& cameraPos, const SceneLighting& lighting,
                     const Shadow& shadow);
    void setSnow(bool on);
    // Binds the variant and returns its uniforms; null when it does not build (logged).
    const Uniforms* use(unsigned flags);
    // For additive blending: fog fades light out instead of tinting it.
    void setFogColor(const Vec3& color);
    // Another program was bound in between: the next use binds its variant again.
    void programChanged() { current_ = nullptr; }

private:
    struct Variant {
        GlProgram program;
        Uniforms u{};
        std::uint64_t boundCamera = 0;
        bool boundSnow = false;
        bool failed = false;
    };
    Variant* build(unsigned flags);
    void upload(Variant& v, unsigned flags);

    std::array<std::unique_ptr<Variant>, 64> variants_;
    Variant* current_ = nullptr;
    std::uint64_t camera_ = 0;
    Mat4 viewProj_{1};
    Vec3 cameraPos_{0};
    const SceneLighting* lighting_ = nullptr;
    Shadow shadow_;
    bool snow_ = true;
};

}  // namespace engine
