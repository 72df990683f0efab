/*
 * Enables a collider wired in the scene when something enters this object's trigger. Nothing here
 * disables it again, so further entries repeat the same call.
 */
#include "game/level/mechanics/EdgeClimbTriggerActivate.h"

#include "engine/physics/Collider.h"

namespace game {

void EdgeClimbTriggerActivate::onTriggerEnter(engine::Collider& /*other*/) {
    if (engine::Collider* trigger = triggerToActivate.get()) trigger->setEnabled(true);
}

void EdgeClimbTriggerActivate::reflect(engine::Reflection<EdgeClimbTriggerActivate>& r) {
    r.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}

RIDGELINE_COMPONENT(EdgeClimbTriggerActivate, "EdgeClimbTriggerActivate");

}  // namespace game
