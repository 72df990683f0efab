/*
 * Finds or creates the world's render settings and copies named environment presets into them.
 * Waking applies the preset named in the scene, and enabling puts the component in the registry,
 * where the lookup finds it.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

RenderSettings* RenderSettings::active(World& world) {
    if (RenderRegistry* r = RenderRegistry::of(world)) {
        const auto& all = r->all<RenderSettings>();
        // The last one enabled wins. If A and then B are enabled, B is active; disabling B brings
        // A back.
        return all.empty() ? nullptr : all.back();
    }
    // Without a render system there is no registry, so the scene is searched and the first match
    // in root order is used.
    for (GameObject* root : world.roots()) {
        if (auto* s = root->getComponentInChildren<RenderSettings>()) return s;
    }
    return nullptr;
}

RenderSettings& RenderSettings::ensure(World& world) {
    if (RenderSettings* s = active(world)) return *s;
    return *world.createObject("RenderSettings")->addComponent<RenderSettings>();
}

// An unknown name changes nothing. Otherwise ambient light, fog and snow cover are always
// overwritten, including values the scene set itself, while the sky and the sun's colour and
// intensity change just where the preset has them.
bool RenderSettings::applyEnvironment(const std::string& name) {
    const Environment* e = EnvironmentLibrary::find(name);
    if (!e) {
        log::warnf("no environment '{}' in sky.json", name);
        return false;
    }
    environment = name;
    if (e->sky) skyMaterial = e->sky;
    ambientLight = e->ambientLight;
    fog = e->fog;
    fogColor = e->fogColor;
    fogDensity = e->fogDensity;
    snowCover = e->snowCover;
    // The sun reference may be empty; the rest of the preset still applies.
    if (Light* s = sun.get()) {
        if (e->sunColor) s->color = *e->sunColor;
        if (e->sunIntensity) s->intensity = *e->sunIntensity;
    }
    return true;
}

void RenderSettings::awake() {
    // References resolve before wake, so the preset can reach the sun.
    if (!environment.empty()) applyEnvironment(environment);
}

void RenderSettings::onEnable() {
    enlist(this, world());
}
void RenderSettings::onDisable() {
    delist(this, world());
}

void RenderSettings::reflect(Reflection<RenderSettings>& r) {
    r.field("ambientLight", &RenderSettings::ambientLight)
        .field("skyMaterial", &RenderSettings::skyMaterial)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("snowCover", &RenderSettings::snowCover)
        .field("snowColor", &RenderSettings::snowColor)
        .field("snowLayers", &RenderSettings::snowLayers)
        .field("sun", &RenderSettings::sun)
        .field("environment", &RenderSettings::environment);
}

}  // namespace engine
