#pragma once

namespace engine::shaders {

// Mesh surfaces. Compiled with LIT (ambient, directional and point lights per vertex), LIT and SPOT
// (spot lights per pixel on top), PARTICLE (round soft billboards), TEXTURE, or none of them (unlit);
// with LIT, SHADOW takes the first directional light out of the vertex light and adds it per pixel
// where the shadow map sees it (SHADOW_SOFT: four taps). Fog is per vertex.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
// Depth from the light into the shadow map.
extern const char* const kShadowDepthVertex;
extern const char* const kShadowDepthFragment;
// The sky dome, sun and stars, drawn on the far plane behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Flat 2D shapes in pixels: the scope mask and reticle.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
// ImGui draw lists.
extern const char* const kImGuiVertex;
extern const char* const kImGuiFragment;

}  // namespace engine::shaders
