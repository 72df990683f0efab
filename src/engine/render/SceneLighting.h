#pragma once

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Light;
class Material;
class RenderRegistry;

// The frame's light and atmosphere, gathered once from the registry: the scene's RenderSettings
// (or defaults) under the latest AtmosphereOverride, the two brightest directional lights, and the
// point and spot lights.
struct SceneLighting {
    static constexpr int kMaxDirectional = 2;

    Vec3 ambient{0.4f, 0.42f, 0.45f};
    Vec3 fogColor{0};
    float fogDensity = 0;  // 0: no fog
    Vec4 snow{0};          // colour, amount
    LayerMask snowLayers = LayerMask::all();
    int dirCount = 0;
    Vec3 dirToLight[kMaxDirectional]{};
    Vec3 dirColor[kMaxDirectional]{};
    const Light* sun = nullptr;
    std::vector<const Light*> points;
    std::vector<const Light*> spots;
    const Material* sky = nullptr;

    static SceneLighting gather(const RenderRegistry& registry);
    // Whether some spot light's range reaches a bounding sphere.
    bool spotReaches(const Vec3& center, float radius) const;
    // The lights whose range comes nearest the point, at most `most` of them.
    static std::vector<const Light*> nearest(std::vector<const Light*> lights, const Vec3& point,
                                             std::size_t most);
};

}  // namespace engine
