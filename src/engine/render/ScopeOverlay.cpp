/*
 * Lists the scope with its world's render registry while it is enabled and declares its fields for
 * reflection. In a world without a render system, enabling and disabling it does nothing.
 */
#include "engine/render/ScopeOverlay.h"

#include "engine/core/Reflection.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void ScopeOverlay::onEnable() {
    enlist(this, world());
}
void ScopeOverlay::onDisable() {
    delist(this, world());
}

// The quoted names are independent of the C++ ones, as "SetVisible" for setVisible shows.
void ScopeOverlay::reflect(Reflection<ScopeOverlay>& r) {
    r.field("visible", &ScopeOverlay::visible)
        .field("radius", &ScopeOverlay::radius)
        .field("lineWidth", &ScopeOverlay::lineWidth)
        .field("postWidth", &ScopeOverlay::postWidth)
        .field("postGap", &ScopeOverlay::postGap)
        .field("maskColor", &ScopeOverlay::maskColor)
        .field("reticleColor", &ScopeOverlay::reticleColor)
        .method("SetVisible", &ScopeOverlay::setVisible);
}

}  // namespace engine
