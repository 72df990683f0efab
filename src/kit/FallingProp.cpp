/*
 * Counts damage against a held prop and, once its hit points run out, hands its rigid body over to
 * physics. The prop stays in the world afterwards and ignores later hits.
 */
#include "kit/FallingProp.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

void FallingProp::ApplyDamage(float damage) {
    takeHit(Hit{.amount = damage});
}

void FallingProp::takeHit(const Hit& hit) {
    if (fallen_) return;
    hitPoints -= hit.amount;
    if (hitPoints > 0.0f) return;
    fallen_ = true;
    // The body may sit on a parent object. With none found, the prop is still marked fallen but
    // nothing moves.
    if (auto* body = gameObject().getComponentInParent<engine::Rigidbody>()) {
        body->useGravity = true;
        body->setKinematic(false);
        body->wakeUp();
    }
}

void FallingProp::reflect(engine::Reflection<FallingProp>& r) {
    r.field("hitPoints", &FallingProp::hitPoints);
}

RIDGELINE_COMPONENT(FallingProp, "FallingProp");

}  // namespace kit
