#pragma once

#include <initializer_list>  // engine/core/LayerMask.h uses it without including it

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class World;

namespace detail {
class BodyEntry;
class BulletScene;
class ColliderEntry;
class ColliderPairSet;
class ContactTracker;
class PairFilter;
}  // namespace detail

// The Bullet world of the running scene, as an engine system. Colliders and bodies register
// themselves while they are enabled on active objects.
//
// Each physics step: bring Bullet up to date with the transforms, simulate one fixed step, write
// the dynamic bodies back to their transforms, then deliver trigger and collision entries. Every
// query first brings the moving colliders up to date, so an object a tween moved this frame is
// found where it now is. Colliders without a body are checked before every step; a new one, or one
// seen moving, is also checked before every query until it has rested for a second.
class PhysicsWorld : public System {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Longer queries are cut to this length, which keeps the hit distances precise in float.
    static constexpr float kMaxQueryDistance = 10000.0f;
    // Left out of the default query mask: objects on it are only found when asked for.
    static constexpr int kIgnoreQueriesLayer = 2;
    static LayerMask defaultQueryLayers() { return LayerMask::all().without(kIgnoreQueriesLayer); }

    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* of(World& world);

    void physicsStep(World& world, float dt) override;
    void sceneUnloaded(World& world) override;

    Vec3 gravity() const { return settings_.gravity; }
    void setGravity(const Vec3& g);
    const LayerCollisionMatrix& layerCollisions() const { return settings_.layers; }
    void setLayersCollide(int a, int b, bool collide);
    // Permanent for this pair until one of them is destroyed; an existing contact ends quietly.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isCollisionIgnored(const Collider& a, const Collider& b) const;

    // Directions need not be unit length. A collider that contains the origin is not hit.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kInfinity, LayerMask mask = defaultQueryLayers(),
                                      QueryTriggers triggers = QueryTriggers::Default);
    // Every collider the ray crosses, once each, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = kInfinity, LayerMask mask = defaultQueryLayers(),
                                       QueryTriggers triggers = QueryTriggers::Default);
    std::optional<RaycastHit> sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                         float maxDistance = kInfinity, LayerMask mask = defaultQueryLayers(),
                                         QueryTriggers triggers = QueryTriggers::Default);
    std::vector<RaycastHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                          float maxDistance = kInfinity,
                                          LayerMask mask = defaultQueryLayers(),
                                          QueryTriggers triggers = QueryTriggers::Default);
    // Colliders touching or inside the sphere; triggers only when asked for. Valid until the frame ends.
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                         LayerMask mask = defaultQueryLayers(),
                                         QueryTriggers triggers = QueryTriggers::Default);
    // The first collider on the segment from `from` to `to`.
    std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to,
                                       LayerMask mask = defaultQueryLayers(),
                                       QueryTriggers triggers = QueryTriggers::Default);

    // Queries and steps do this themselves; for code that reads Bullet directly.
    void syncTransforms();
    btDiscreteDynamicsWorld& bulletWorld();
    std::size_t colliderCount() const { return colliders_.size(); }

    // Called by the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void forgetCollider(const Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    // Applies field changes of this body now; its Bullet body (if dynamic) is then current.
    void refreshBody(detail::BodyEntry& body);

private:
    using Entry = detail::ColliderEntry;
    using Body = detail::BodyEntry;

    Body* nearestBody(const Transform& t) const;
    // Changes membership only; the caller places the entry.
    void moveMember(Entry& e, Body* to);
    void attach(Entry& e, Body* body);
    void rebuildBody(Body& b);
    void putStandalone(Entry& e, bool refresh);
    void takeOut(Entry& e);
    bool syncCollider(Entry& e);
    void setHot(Entry& e, bool hot);
    void refreshHotList();
    void applyBodyChanges();
    void prepareQuery();
    void fullSync();
    void afterStep();
    void rebuildScene();
    btCollisionObject* objectOf(Entry& e);
    void refilter(btCollisionObject& o);
    RaycastHit makeHit(const Entry& e, float distance, const Vec3& point, const Vec3& normal) const;
    std::vector<RaycastHit> castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    LayerMask mask, QueryTriggers triggers, bool all);
    std::vector<RaycastHit> castSphere(const Vec3& origin, float radius, const Vec3& direction,
                                       float maxDistance, LayerMask mask, QueryTriggers triggers, bool all);

    PhysicsSettings settings_;
    std::unique_ptr<detail::ColliderPairSet> ignored_;
    std::unique_ptr<detail::PairFilter> filter_;
    std::unique_ptr<detail::BulletScene> scene_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::vector<std::unique_ptr<Entry>> colliders_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const Transform*, Body*> bodyByTransform_;
    std::vector<Entry*> hot_;
    bool hotDirty_ = false;
};

}  // namespace engine
