#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace engine {

template <typename T>
class Reflection;

class World;

// A scene's lighting and atmosphere: flat ambient colour, the sky, exponential fog and snow cover.
// One per scene; the most recently enabled one is in force.
class RenderSettings : public Component {
public:
    Color ambientLight{0.4f, 0.42f, 0.45f, 1};
    std::shared_ptr<Material> skyMaterial;  // a "sky" shader material; none draws the camera's background
    bool fog = false;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    float fogDensity = 0.01f;  // exp(-density * distance)
    float snowCover = 0;       // 0..1: how white the upward faces turn
    Color snowColor{0.93f, 0.95f, 0.98f, 1};
    LayerMask snowLayers = LayerMask::all();  // the layers whose upward faces the snow covers
    Ref<Light> sun;           // gives the sky its sun; the brightest directional light when unset
    std::string environment;  // a preset of data/sky.json applied on wake

    // The settings in force in this world, or null when the scene has none.
    static RenderSettings* active(World& world);
    // The settings in force, made on an object of their own when the scene has none.
    static RenderSettings& ensure(World& world);
    // Applies a preset of data/sky.json: sky, ambient, fog, snow and the sun's colour and intensity.
    bool applyEnvironment(const std::string& name);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<RenderSettings>& r);
};

}  // namespace engine
