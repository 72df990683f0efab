/*
 * Enlists the component with its world while it is enabled and describes its fields for
 * reflection. The enable and disable hooks mirror each other, so a disabled override does not stay
 * enlisted.
 */
#include "engine/render/AtmosphereOverride.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void AtmosphereOverride::onEnable() {
    enlist(this, world());
}
void AtmosphereOverride::onDisable() {
    delist(this, world());
}

void AtmosphereOverride::reflect(Reflection<AtmosphereOverride>& r) {
    // These strings are independent of the member names.
    r.field("skyMaterial", &AtmosphereOverride::skyMaterial)
        .field("ambientLight", &AtmosphereOverride::ambientLight)
        .field("fog", &AtmosphereOverride::fog)
        .field("fogColor", &AtmosphereOverride::fogColor)
        .field("fogDensity", &AtmosphereOverride::fogDensity);
}

}  // namespace engine
