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

    // How far the mask reaches: to the screen's edges, or only to the clear square's when everything
    // outside that square was already cleared to the mask colour (a clear costs far less than shading).
    enum class Reach { Screen, ClearSquare };

    static Square clearSquare(const ScopeOverlay& scope, int width, int height);
    static void build(const ScopeOverlay& scope, int width, int height, std::vector<Vertex>& vertices,
                      std::vector<std::uint32_t>& indices, Reach reach = Reach::Screen);
};

}  // namespace engine
