/*
 * Collects the lights and atmosphere in force into one plain struct for the frame's drawing to
 * read. Values are layered: the struct's defaults, then the last RenderSettings in the registry,
 * then the last AtmosphereOverride. The lights, sun and sky are raw pointers that keep nothing
 * alive, so a result must not outlast the components it was gathered from.
 */
#include "engine/render/SceneLighting.h"

#include "engine/core/GameObject.h"
#include "engine/render/AtmosphereOverride.h"
#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

SceneLighting SceneLighting::gather(const RenderRegistry& registry) {
    SceneLighting s;
    const auto& settingsList = registry.all<RenderSettings>();
    if (!settingsList.empty()) {
        const RenderSettings& rs = *settingsList.back();
        s.ambient = rs.ambientLight.rgb();
        if (rs.fog) {
            s.fogColor = rs.fogColor.rgb();
            // A negative density would make exp(-density * distance) grow with distance.
            s.fogDensity = std::max(0.0f, rs.fogDensity);
        }
        s.snow = Vec4(rs.snowColor.rgb(), std::clamp(rs.snowCover, 0.0f, 1.0f));
        s.snowLayers = rs.snowLayers;
        s.sky = rs.skyMaterial.get();
        s.sun = rs.sun.get();
    }
    const auto& overrides = registry.all<AtmosphereOverride>();
    if (!overrides.empty()) {
        const AtmosphereOverride& o = *overrides.back();
        s.ambient = o.ambientLight.rgb();
        // An override without fog switches the scene's fog off rather than letting it through;
        // snow and sun stay as the settings gave them.
        s.fogColor = o.fog ? o.fogColor.rgb() : Vec3(0);
        s.fogDensity = o.fog ? std::max(0.0f, o.fogDensity) : 0.0f;
        // An override with no sky of its own keeps the scene's.
        if (o.skyMaterial) s.sky = o.skyMaterial.get();
    }
    std::vector<const Light*> directional;
    for (const Light* l : registry.all<Light>()) {
        if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
        switch (l->type) {
            case LightType::Directional:
                directional.push_back(l);
                break;
            case LightType::Point:
                s.points.push_back(l);
                break;
            case LightType::Spot:
                s.spots.push_back(l);
                break;
        }
    }
    // Brightest first by intensity alone, colour ignored; being stable, it keeps equal lights in
    // registry order. Intensities 0.5, 2 and 1 leave 2 and 1 in the two slots.
    std::stable_sort(directional.begin(), directional.end(),
                     [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
    for (const Light* l : directional) {
        if (s.dirCount == kMaxDirectional) break;
        s.dirToLight[s.dirCount] = -l->transform().forward();
        s.dirColor[s.dirCount] = l->color.rgb() * l->intensity;
        ++s.dirCount;
    }
    // A sun that is unset or switched off gives way to the brightest directional light, if there
    // is one.
    if ((!s.sun || !s.sun->isActiveAndEnabled()) && !directional.empty()) s.sun = directional[0];
    return s;
}

// Compares spheres and ignores the cone's direction, so it may say yes for a spot facing away but
// misses none in range. With range 10 and radius 2, a centre 11.9 away is reached and one 12 away
// is not.
bool SceneLighting::spotReaches(const Vec3& center, float radius) const {
    return std::any_of(spots.begin(), spots.end(), [&](const Light* l) {
        return glm::length(l->transform().position() - center) < l->range + radius;
    });
}

std::vector<const Light*> SceneLighting::nearest(std::vector<const Light*> lights, const Vec3& point,
                                                 std::size_t most) {
    // Distance to the edge of the light's range, negative inside it: a light 30 away with range 25
    // scores 5 and beats one 10 away with range 2, which scores 8.
    auto reach = [&](const Light* l) { return glm::length(l->transform().position() - point) - l->range; };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    if (lights.size() > most) lights.resize(most);
    return lights;
}

}  // namespace engine
