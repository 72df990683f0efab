/*
 * Hands one contact event to both colliders, a's side first and then b's. Each side passes it to
 * the components of the collider's object and then to those of its body's object. Callbacks may
 * destroy what is being visited, so objects and components are held through handles and checked
 * again along the way.
 */
#include "engine/physics/ContactEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <functional>
#include <vector>

namespace engine::detail {
namespace {

void notifyObject(GameObject& go, const std::function<void(Component&)>& call) {
    if (!go.alive() || !go.activeInHierarchy()) return;
    // Calls go over a copy of handles, because a callback may add or remove components and upset a
    // loop over the live list.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(go.components().size());
    for (const auto& c : go.components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers) {
        if (Component* c = r.get()) call(*c);
    }
}

void notify(Collider& self, const std::function<void(Component&)>& call) {
    // Both handles are taken before the first call, since that call may destroy the collider or
    // its body.
    Ref<GameObject> own(&self.gameObject());
    Rigidbody* body = self.attachedRigidbody();
    Ref<GameObject> bodyObject(body ? &body->gameObject() : nullptr);
    notifyObject(*own, call);
    // A body on the collider's own object is skipped here, or its components would be called
    // twice.
    if (bodyObject && bodyObject != own.get()) notifyObject(*bodyObject, call);
}

Collision collisionWith(Collider& other, const Vec3& point, const Vec3& normal,
                        const Vec3& relativeVelocity) {
    return {&other, &other.gameObject(), other.attachedRigidbody(), point, normal, relativeVelocity};
}

}  // namespace

void deliver(const ContactEvent& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) return;
    switch (e.kind) {
        case ContactEvent::Kind::TriggerEnter:
            notify(*a, [&](Component& c) { c.onTriggerEnter(*b); });
            // The callbacks on a's side may have destroyed either collider, so both are checked
            // again.
            if (e.a && e.b) notify(*b, [&](Component& c) { c.onTriggerEnter(*a); });
            break;
        case ContactEvent::Kind::TriggerExit:
            notify(*a, [&](Component& c) { c.onTriggerExit(*b); });
            if (e.a && e.b) notify(*b, [&](Component& c) { c.onTriggerExit(*a); });
            break;
        case ContactEvent::Kind::CollisionEnter: {
            Collision seenByA = collisionWith(*b, e.point, e.normal, e.relativeVelocity);
            // The same contact from the other side: a normal of (0, 1, 0) for a is (0, -1, 0) for
            // b.
            Collision seenByB = collisionWith(*a, e.point, -e.normal, -e.relativeVelocity);
            notify(*a, [&](Component& c) { c.onCollisionEnter(seenByA); });
            if (e.a && e.b) notify(*b, [&](Component& c) { c.onCollisionEnter(seenByB); });
            break;
        }
    }
}

}  // namespace engine::detail
