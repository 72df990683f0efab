#pragma once

#include <cstdint>

namespace engine {

// What the last frame cost the GPU side, for the overlay and the benchmarks.
struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int camerasDrawn = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
    int shadowCasters = 0;  // drawn into shadow maps (their draw calls count above too)
    int gpuMeshes = 0;      // meshes and textures with a copy on the GPU
    int gpuTextures = 0;

    void reset() { *this = FrameStats{}; }
};

}  // namespace engine
