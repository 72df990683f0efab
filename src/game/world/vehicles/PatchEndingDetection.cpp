/*
 * Waits for a collider tagged Vehicle, then walks up from the trigger and hands the piece two
 * levels up to the CreatingNewPatch three levels up. That root moves the piece it was given the
 * time before, not this one.
 */
#include "game/world/vehicles/PatchEndingDetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/world/vehicles/CreatingNewPatch.h"

namespace game {

namespace {

// Gives null when the chain ends early, and t itself for zero levels.
engine::Transform* ancestor(engine::Transform& t, int levels) {
    engine::Transform* at = &t;
    for (int i = 0; i < levels && at; ++i) at = at->parent();
    return at;
}

}  // namespace

void PatchEndingDetection::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Vehicle")) return;
    engine::log::debug("ColliderName: " + other.gameObject().name());
    engine::log::debug("EnterHere.....");
    engine::Transform* piece = ancestor(transform(), 2);
    engine::Transform* root = ancestor(transform(), 3);
    auto* road = root ? root->gameObject().getComponent<CreatingNewPatch>() : nullptr;
    if (!road) {
        engine::log::errorf("PatchEndingDetection: '{}' is not three levels below a CreatingNewPatch",
                            gameObject().name());
        return;
    }
    // piece cannot be null here, because a root three levels up means there is a parent at two.
    road->CreatingPatch(&piece->gameObject());
}

void PatchEndingDetection::reflect(engine::Reflection<PatchEndingDetection>&) {}

RIDGELINE_COMPONENT(PatchEndingDetection, "PatchEndingDetection");

}  // namespace game
