/*
 * Holds the GLSL sources of the renderer as string constants, for the calling code to compile and
 * link in vertex and fragment pairs. Each literal opens with its #version line directly after the
 * bracket, since GLSL lets only blanks and comments stand before it; defines that pick a variant
 * therefore have to go in after that line. A pair meets through its varyings, which have to agree
 * in name and type, so both surface stages need the same defines. The mesh, sky and flat stages
 * read position at attribute 0 and, where they use it, colour at 2.
 */
#include "engine/render/GlShaders.h"

namespace engine::shaders {

// SPOT needs LIT, because n exists only there. The array sizes bound the counts: two directional
// lights, four point lights. Under SHADOW the light with the map has to be index 0, as the loop
// then starts at 1. uShadowMatrix has to be affine and land in 0..1, since w is dropped and the
// pixel stage looks vShadow up undivided. Snow follows the upward part of the normal: none at
// 0.55, half of uSnow.a at 0.7, all of it from 0.85. A point light's w is its range and must not
// be zero; halfway out, att is 0.5 and counts squared, as 0.25.
const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uTint;
uniform vec3 uCameraPos;
uniform float uFogDensity;
uniform vec3 uFogColor;
#ifdef LIT
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirToLight[2];
uniform vec3 uDirColor[2];
uniform vec4 uSnow;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec3 uPointColor[4];
#endif
#ifdef SHADOW
uniform mat4 uShadowMatrix;
// x: where shadows start to fade, y: 1 / the fade's length, z: how far a point moves off its face
uniform vec3 uShadowFade;
out vec3 vShadow;
out vec3 vSun;
out vec3 vFromCamera;
#endif
#ifdef SPOT
out vec3 vNormal;
out vec3 vBase;
out vec3 vWorld;
#endif
out vec4 vColor;
#if defined(TEXTURE) || defined(PARTICLE)
out vec2 vUv;
#endif
#if defined(SPOT) || defined(TEXTURE) || defined(SHADOW)
out float vFog;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#if defined(TEXTURE) || defined(PARTICLE)
    vUv = aUv;
#endif
    vec4 base = aColor * uTint;
#ifdef LIT
    // Lighting per vertex: with flat-shaded low-poly meshes that is lighting per face.
    vec3 n = normalize(uNormalMatrix * aNormal);
    base.rgb = mix(base.rgb, uSnow.rgb, uSnow.a * smoothstep(0.55, 0.85, n.y));
    vec3 light = uAmbient;
    int firstDir = 0;
#ifdef SHADOW
    // The first directional light is the one with the shadow map: it is added per pixel.
    firstDir = 1;
    vSun = base.rgb * uDirColor[0] * max(dot(n, uDirToLight[0]), 0.0);
    // Moved off the face by about a texel, a point does not fall in its own face's shadow.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowFade.z, 1.0)).xyz;
    vFromCamera = world.xyz - uCameraPos;
#endif
    for (int i = firstDir; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, uDirToLight[i]), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPos[i].xyz - world.xyz;
        float d = length(toLight);
        float att = clamp(1.0 - d / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i] * (max(dot(n, toLight / max(d, 1e-4)), 0.0) * att * att);
    }
    vColor = vec4(base.rgb * light, base.a);
#else
    vColor = base;
#endif
#ifdef SPOT
    vNormal = n;
    vBase = base.rgb;
    vWorld = world.xyz;
#endif
    float fog = uFogDensity > 0.0 ? exp(-uFogDensity * length(world.xyz - uCameraPos)) : 1.0;
#if defined(SPOT) || defined(TEXTURE) || defined(SHADOW)
    vFog = fog;
#else
    // Nothing per pixel changes the colour: fog it here and leave the pixel stage a copy.
    vColor.rgb = min(mix(uFogColor, vColor.rgb, fog), vec3(1.0));
#endif
    gl_Position = uViewProj * world;
}
)";

// The order matters: sun and spot light are added first, the texture then tints their sum, and fog
// comes last so that the texture does not tint it. With uShadowFade.x at 50 and y at 0.1, a point
// 55 away has fade 0.5 and keeps half its shadow; from 60 on the sun counts in full. A spot's w in
// uSpotDir is the cosine at the cone's edge, and the light reaches full strength 0.05 above it. A
// particle's alpha factor is 1 in the centre, 0.75 halfway to the rim and 0 from the rim to the
// corners.
const char* const kSurfaceFragment = R"(#version 330 core
in vec4 vColor;
#if defined(TEXTURE) || defined(PARTICLE)
in vec2 vUv;
#endif
#if defined(SPOT) || defined(TEXTURE) || defined(SHADOW)
in float vFog;
#endif
#ifdef SHADOW
in vec3 vShadow;
in vec3 vSun;
in vec3 vFromCamera;
uniform vec3 uShadowFade;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
float sunVisibility() {
#ifdef SHADOW_SOFT
    vec2 o = uShadowTexel * 0.75;
    float v = texture(uShadowMap, vShadow + vec3(-o.x, -o.y, 0.0)) + texture(uShadowMap, vShadow + vec3(o.x, -o.y, 0.0)) +
              texture(uShadowMap, vShadow + vec3(-o.x, o.y, 0.0)) + texture(uShadowMap, vShadow + vec3(o.x, o.y, 0.0));
    return v * 0.25;
#else
    return texture(uShadowMap, vShadow);
#endif
}
#endif
#ifdef SPOT
in vec3 vNormal;
in vec3 vBase;
in vec3 vWorld;
uniform int uSpotCount;
uniform vec4 uSpotPos[2];
uniform vec3 uSpotColor[2];
uniform vec4 uSpotDir[2];
#endif
uniform vec3 uFogColor;
#ifdef TEXTURE
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef SHADOW
    // The fade is per pixel: big ground faces span the whole shadow distance.
    float fade = clamp((length(vFromCamera) - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
    c.rgb += vSun * mix(sunVisibility(), 1.0, fade);
#endif
#ifdef SPOT
    // Spot lights are per pixel: a torch cone must stay round on big ground faces.
    vec3 n = normalize(vNormal);
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 toLight = uSpotPos[i].xyz - vWorld;
        float d = length(toLight);
        vec3 l = toLight / max(d, 1e-4);
        float att = clamp(1.0 - d / uSpotPos[i].w, 0.0, 1.0);
        att *= att * smoothstep(uSpotDir[i].w, uSpotDir[i].w + 0.05, dot(-l, uSpotDir[i].xyz));
        c.rgb += vBase * uSpotColor[i] * max(dot(n, l), 0.0) * att;
    }
#endif
#ifdef PARTICLE
    vec2 p = vUv * 2.0 - 1.0;
    c.a *= clamp(1.0 - dot(p, p), 0.0, 1.0);
#endif
#if defined(SPOT) || defined(TEXTURE) || defined(SHADOW)
#ifdef TEXTURE
    c *= texture(uTexture, vUv);
#endif
    c.rgb = min(mix(uFogColor, c.rgb, vFog), vec3(1.0));
#endif
    fragColor = c;
}
)";

// Depth only, from the light: the shadow map.
const char* const kShadowDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightMvp;
void main() { gl_Position = uLightMvp * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the rasteriser writes the depth by itself and the shadow framebuffer has no
// colour buffer. Writing gl_FragDepth here would replace that depth and lose the polygon offset
// that GlShadowPass sets.
const char* const kShadowDepthFragment = R"(#version 330 core
void main() {}
)";

// Sky geometry sits on the far plane around the camera. DOME shades the gradient per vertex from
// the direction; otherwise (sun, stars) the vertex colour is used, its alpha scaled.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uRadius;
#ifdef DOME
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uExponent;
#else
uniform float uAlpha;
#endif
out vec4 vColor;
void main() {
    vec3 dir = normalize(aPosition);
    vec4 p = uViewProj * vec4(uCameraPos + dir * uRadius, 1.0);
    gl_Position = vec4(p.xy, p.w * 0.999999, p.w);
#ifdef DOME
    float y = dir.y;
    vec3 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, uExponent)) : mix(uHorizon, uGround, sqrt(min(-y * 4.0, 1.0)));
    vColor = vec4(c, 1.0);
#else
    vColor = vec4(aColor.rgb, aColor.a * uAlpha * smoothstep(0.0, 0.12, dir.y + 0.04));
#endif
}
)";

// Maps 0..uScreen onto -1..1: at a width of 800, x = 0 gives -1, 400 gives 0 and 800 gives 1. y is
// not flipped, so it counts up from the bottom edge. The position's z is ignored and all shapes
// share one depth.
const char* const kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Links with any vertex stage that writes a vec4 vColor, as kSkyVertex and kFlatVertex do. Alpha
// goes out unchanged, so the sky's fade near the horizon shows only with blending on.
const char* const kVertexColourFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Attribute 1 is the texture coordinate here, not a normal, so this stage needs its own vertex
// layout. Scaling to clip space and any flip of y are left to uProjection.
const char* const kImGuiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Multiplies all four channels, so a white texel leaves the vertex colour as it is, and a glyph's
// coverage has to be in the texture's alpha: 0.5 there under a vertex alpha of 0.5 gives 0.25.
const char* const kImGuiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace engine::shaders
