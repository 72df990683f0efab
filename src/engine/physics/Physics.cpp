/*
 * Forwards static calls to the physics world of the current World, so a component needs no pointer
 * to it. Each call looks the world up afresh through world() and, when that gives null, returns an
 * empty result or does nothing; gravity() alone has a value to fall back on.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Null when there is no current World as well as when it holds no PhysicsWorld. The static flag
// lasts as long as the process and is shared by all callers, so the first failing call uses up the
// message, whichever function it came from.
PhysicsWorld* Physics::world() {
    World* w = World::currentOrNull();
    PhysicsWorld* physics = w ? PhysicsWorld::of(*w) : nullptr;
    if (!physics) {
        static bool told = false;
        if (!told) log::error("physics query with no physics world installed; nothing is found");
        told = true;
    }
    return physics;
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->raycast(origin, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->raycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->sphereCast(origin, radius, direction, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->sphereCastAll(origin, radius, direction, maxDistance, mask, triggers)
             : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& centre, float radius, LayerMask mask,
                                              QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->overlapSphere(centre, radius, mask, triggers) : std::vector<Collider*>{};
}

std::optional<RaycastHit> Physics::linecast(const Vec3& from, const Vec3& to, LayerMask mask,
                                            QueryTriggers triggers) {
    PhysicsWorld* p = world();
    return p ? p->linecast(from, to, mask, triggers) : std::nullopt;
}

// Without a physics world the request is dropped, not kept for one installed later.
void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* p = world()) p->ignoreCollision(a, b, ignore);
}

// The fallback comes from default-built settings, so a caller gets (0, -9.81, 0) and not a zero
// vector, which could not be normalised into a down direction.
Vec3 Physics::gravity() {
    PhysicsWorld* p = world();
    return p ? p->gravity() : PhysicsSettings{}.gravity;
}

}  // namespace engine
