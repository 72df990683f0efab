#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

template <typename T>
class Reflection;

// Weather of a place or a moment (an overcast storm, a fog bank): while enabled, its sky, ambient light
// and fog stand in for those of the scene's RenderSettings, whatever code writes into those meanwhile.
// The most recently enabled one is in force; snow cover and the sun stay the settings' own.
class AtmosphereOverride : public Component {
public:
    std::shared_ptr<Material> skyMaterial;  // none keeps the settings' sky
    Color ambientLight{0.4f, 0.42f, 0.45f, 1};
    bool fog = true;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    float fogDensity = 0.01f;

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<AtmosphereOverride>& r);
};

}  // namespace engine
