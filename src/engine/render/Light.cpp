/*
 * Enlists the light with its world while the component is enabled, delists it on disable, and
 * exposes its fields to reflection, with `type` under the key "lightType".
 */
#include "engine/render/Light.h"

#include "engine/core/Reflection.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Light::onEnable() {
    enlist(this, world());
}
void Light::onDisable() {
    delist(this, world());
}

void Light::reflect(Reflection<Light>& r) {
    r.field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
}

}  // namespace engine
