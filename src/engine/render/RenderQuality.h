#pragma once

namespace engine {

// Sun and moon shadows: none (actors get a contact darkening instead), a small hard-edged map, or a
// large one with soft edges that reaches further.
enum class ShadowQuality { Off, Low, High };

// How much the renderer draws, set from the player's quality option: `drawDistance` scales every
// camera's far plane, `particleDensity` what particle systems emit and hold. Both are shares, 1 in full.
struct RenderQuality {
    float drawDistance = 1.0f;
    float particleDensity = 1.0f;
    ShadowQuality shadows = ShadowQuality::High;

    static RenderQuality& current();
};

}  // namespace engine
