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
// Flat 2D shapes in pixels: the scope mask and reticle.
extern const char* const kFlatVertex;
// The pixel stage of the sky and of flat shapes: the interpolated vertex colour as it stands.
extern const char* const kVertexColourFragment;
// ImGui draw lists.
extern const char* const kImGuiVertex;
extern const char* const kImGuiFragment;

}  // namespace engine::shaders
