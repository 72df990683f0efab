/*
 * Enlists each shadow with its world when enabled and delists it when disabled, and names its
 * three tunable fields for reflection.
 */
#include "engine/render/ContactShadow.h"

#include "engine/core/Reflection.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void ContactShadow::onEnable() {
    enlist(this, world());
}

void ContactShadow::onDisable() {
    delist(this, world());
}

void ContactShadow::reflect(Reflection<ContactShadow>& r) {
    r.field("size", &ContactShadow::size)
        .field("offset", &ContactShadow::offset)
        .field("strength", &ContactShadow::strength);
}

}  // namespace engine
