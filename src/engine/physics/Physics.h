/*
 * Gives components static access to the scene queries, with defaults that reach kInfinity and
 * search the default query layers. The casts return the nearest hit or, in the All forms, the
 * nearest hit of each collider sorted by distance; overlapSphere returns colliders without hit
 * data.
 */
#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The queries of the current world's physics, for components. With no physics installed they
// find nothing (and log that once).
class Physics {
public:
    static constexpr float kInfinity = PhysicsWorld::kInfinity;
    static LayerMask defaultQueryLayers() { return PhysicsWorld::defaultQueryLayers(); }

    // `direction` need not be a unit vector: PhysicsWorld normalises it, so (0, 0, 5) with
    // maxDistance 10 reaches 10 units, not 50. A zero or non-finite direction, or a distance that
    // is not above zero, finds nothing.
    static std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = kInfinity,
                                             LayerMask mask = defaultQueryLayers(),
                                             QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity,
                                              LayerMask mask = defaultQueryLayers(),
                                              QueryTriggers triggers = QueryTriggers::Default);
    // A radius of zero or less casts a plain ray; an infinite or NaN radius finds nothing.
    static std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kInfinity,
                                                LayerMask mask = defaultQueryLayers(),
                                                QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<RaycastHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                 float maxDistance = kInfinity,
                                                 LayerMask mask = defaultQueryLayers(),
                                                 QueryTriggers triggers = QueryTriggers::Default);
    // QueryTriggers::Default leaves triggers out here, while the casts include them.
    static std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                                LayerMask mask = defaultQueryLayers(),
                                                QueryTriggers triggers = QueryTriggers::Default);
    // The distance comes from the two points, so equal points find nothing.
    static std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to,
                                              LayerMask mask = defaultQueryLayers(),
                                              QueryTriggers triggers = QueryTriggers::Default);
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static Vec3 gravity();

private:
    static PhysicsWorld* world();
};

}  // namespace engine
