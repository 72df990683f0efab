#pragma once

#include "engine/core/Component.h"
#include "kit/Hit.h"

namespace engine {
class Collider;
}

namespace kit {

// A component that takes damage. The shot, the bullet-time bullet and blasts find this one type on what
// they strike instead of asking for each kind of target; each receiver keeps its own `ApplyDamage`,
// which forwards here.
class DamageReceiver : public engine::Component {
public:
    virtual void takeHit(const Hit& hit) = 0;
    // False once the receiver takes no more hits (a fallen NPC's body part): a corpse is no target.
    virtual bool takesHits() const { return true; }
    // The receiver standing for the whole body: a body part names its owner's, the rest themselves.
    virtual DamageReceiver& wholeBody() { return *this; }
    // Whether `hitCollider` is this target's head; a target that keeps a head-shot mark sets it here.
    virtual bool isHeadshot(engine::Collider* hitCollider);
};

}  // namespace kit
