/*
 * Keeps one collider's Bullet shape, pose and flags in line with its component and transforms.
 * shapePose works from the stored position, rotation, scale and center, so refreshShape and the
 * pose fields must be up to date before it is called.
 */
#include "engine/physics/ColliderEntry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

ColliderEntry::ColliderEntry(PhysicsWorld& o, Collider& c) : owner(o), collider(c) {
    // Lets code that gets only the Bullet object find its way back to this entry.
    object.setUserPointer(this);
    object.setUserIndex(kUserIndex);
    layer = c.gameObject().layer();
    trigger = c.isTrigger;
    center = c.center;
}

int ColliderEntry::group() const {
    return static_cast<int>(math::layerBit(layer));
}

// Triggers and concave shapes keep an object of their own, even under a dynamic body.
bool ColliderEntry::wantsCompound() const {
    return body && body->dynamic() && !trigger && shape && !shape->concave();
}

btTransform ColliderEntry::shapePose() const {
    Vec3 origin = shape ? shape->origin() : Vec3(0.0f);
    return toBt(position + rotation * (scale * (center + origin)), rotation);
}

btTransform ColliderEntry::poseInBodyFrame() const {
    const Transform& bodyTransform = body->rigidbody.transform();
    Vec3 p = center + (shape ? shape->origin() : Vec3(0.0f));
    Quat r(1.0f, 0.0f, 0.0f, 0.0f);
    // Each step lifts the pose into the parent's space: p.x = 1 under scale 2 and local position 1
    // becomes 3. The loop stops below the body, whose scale is applied at the end.
    for (const Transform* t = &collider.transform(); t && t != &bodyTransform; t = t->parent()) {
        p = t->localRotation() * (t->localScale() * p) + t->localPosition();
        r = t->localRotation() * r;
    }
    return toBt(bodyTransform.lossyScale() * p, r);
}

bool ColliderEntry::refreshShape(const Vec3& worldScale) {
    Collider::ShapeKey now = collider.shapeKey();
    // A failed build counts as built too, so bad parameters are logged once and not at every sync.
    if (built && now == key && worldScale == scale) return false;
    built = true;
    key = now;
    scale = worldScale;
    shape = collider.buildShape(worldScale);
    object.setCollisionShape(shape ? &shape->shape() : nullptr);
    return true;
}

void ColliderEntry::applyFlags(bool kinematic) {
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // Forced, because setActivationState would not leave DISABLE_DEACTIVATION when a kinematic
    // object turns static.
    object.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

}  // namespace engine::detail
