#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class ScopeOverlay;

// The scope in pixels (origin bottom left): an opaque mask from the circle out to the screen edges,
// and the reticle. Only the square around the circle still needs the scene drawn.
class ScopeGeometry {
public:
    struct Square {
        int x = 0, y = 0, size = 0;
    };

    static Square clearSquare(const ScopeOverlay& scope, int width, int height);
    static void build(const ScopeOverlay& scope, int width, int height, std::vector<Vertex>& vertices,
                      std::vector<std::uint32_t>& indices);
};

}  // namespace engine
