#pragma once

namespace engine {

// How much the renderer draws, set from the player's quality option: `drawDistance` scales every
// camera's far plane, `particleDensity` what particle systems emit and hold. Both are shares, 1 in full.
struct RenderQuality {
    float drawDistance = 1.0f;
    float particleDensity = 1.0f;

    static RenderQuality& current();
};

}  // namespace engine
