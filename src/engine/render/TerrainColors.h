#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <utility>
#include <vector>

namespace engine {

// Ground colours by height between stops, with a colour of its own where the ground gets steep.
struct TerrainColors {
    std::vector<std::pair<float, Vec4>> stops{{-2.0f, {0.55f, 0.5f, 0.35f, 1}},
                                              {1.0f, {0.33f, 0.5f, 0.22f, 1}}};
    Vec4 steepColor{0.45f, 0.42f, 0.38f, 1};
    float steepness = 0.8f;  // normal.y below this counts as steep

    Vec4 at(float height, float normalY) const;
    // {"stops": [[height, colour], ...], "steep": colour, "steepness": 0.8}
    void read(const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
