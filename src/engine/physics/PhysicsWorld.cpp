/*
 * Mirrors colliders and rigid bodies into a Bullet scene, keeps the two in step and answers ray,
 * sweep and overlap queries. A collider stands in the scene as its own object or as a child in the
 * compound of the nearest body up its transform chain; rebuildBody sorts a body's members into the
 * two kinds. physicsStep syncs the transforms, steps Bullet, writes poses back and then delivers
 * contacts. Queries between steps check the bodies and the hot colliders. The two lists own the
 * entries, and a component's entry_ points at its own until removal clears it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ColliderPairSet.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ObjectView.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/RayCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepCollector.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Physics steps a collider without a body may rest before queries stop checking it: one second.
constexpr int kRestScansBeforeCold = 50;

// Removes and destroys `item` in constant time by moving the last element into its place, so list
// order is not kept. Erasing slot 1 of 4 puts the item of slot 3 there and sets its slot to 1.
template <typename T>
void eraseSlot(std::vector<std::unique_ptr<T>>& list, T& item) {
    std::size_t slot = item.slot;
    if (slot + 1 != list.size()) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

// The ray or sweep a query asks for, or nothing when it cannot hit anything.
struct Segment {
    Vec3 direction;
    float length;
};

bool finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The negated comparisons also catch NaN, which fails every `>`. Direction (0, 0, 5) with distance
// 10 gives (0, 0, 1) and length 10; longer distances are cut to kMaxQueryDistance.
std::optional<Segment> segmentOf(const Vec3& origin, const Vec3& direction, float maxDistance) {
    float len = glm::length(direction);
    if (!finite(origin) || !(len > 0.0f) || !std::isfinite(len) || !(maxDistance > 0.0f)) return std::nullopt;
    return Segment{direction / len, std::min(maxDistance, PhysicsWorld::kMaxQueryDistance)};
}

// `byDefault` differs by query: the casts pass true, overlapSphere passes false.
bool includeTriggers(QueryTriggers t, bool byDefault) {
    return t == QueryTriggers::Default ? byDefault : t == QueryTriggers::Collide;
}

}  // namespace

// The order of construction matters: filter_ refers to settings_.layers and *ignored_, and scene_
// takes filter_. Later changes to the layers must therefore edit settings_ in place.
PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(std::move(settings)),
      ignored_(std::make_unique<detail::ColliderPairSet>()),
      filter_(std::make_unique<detail::PairFilter>(settings_.layers, *ignored_)),
      scene_(std::make_unique<detail::BulletScene>(settings_.gravity, *filter_)),
      contacts_(std::make_unique<detail::ContactTracker>()) {}

// Components may outlive this world, so their entry_ is cleared along with taking the objects out
// of the scene.
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : colliders_) {
        if (e->inWorld) scene_->remove(e->object);
        e->collider.entry_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) scene_->remove(*b->body);
        b->rigidbody.entry_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::of(World& world) {
    return world.system<PhysicsWorld>();
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return scene_->world();
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.entry_) return;
    auto owned = std::make_unique<Entry>(*this, c);
    Entry& e = *owned;
    e.slot = colliders_.size();
    colliders_.push_back(std::move(owned));
    c.entry_ = &e;
    const Transform& t = c.transform();
    e.position = t.position();
    e.rotation = t.rotation();
    // The shape comes before attach, which needs it to place the collider. The pose stored above
    // keeps the next sync from seeing a move that did not happen.
    e.refreshShape(t.lossyScale());
    attach(e, nearestBody(t));
    // Code often sets the size right after adding the collider, then asks a query.
    if (!e.body) setHot(e, true);
}

void PhysicsWorld::removeCollider(Collider& c) {
    Entry* e = c.entry_;
    if (!e) return;
    takeOut(*e);
    if (Body* body = e->body) {
        std::erase(body->members, e);
        // Before the shape goes: the compound still points at it.
        if (e->inCompound) rebuildBody(*body);
    }
    contacts_->forget(c);
    // hot_ still holds this pointer; the flag makes refreshHotList build the list anew before it
    // is next read.
    if (e->hot) hotDirty_ = true;
    c.entry_ = nullptr;
    eraseSlot(colliders_, *e);
}

// Separate from removeCollider, so ignored pairs outlast a collider that is taken out and added
// again.
void PhysicsWorld::forgetCollider(const Collider& c) {
    ignored_->forget(c);
}

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.entry_) return;
    auto owned = std::make_unique<Body>(*this, rb);
    Body& b = *owned;
    b.slot = bodies_.size();
    bodies_.push_back(std::move(owned));
    rb.entry_ = &b;
    // Registered before the search below, because nearestBody finds bodies through this map.
    // Colliders under a deeper body keep that one.
    bodyByTransform_[&rb.transform()] = &b;
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>()) {
        Entry* e = c->entry_;
        // moveMember and not attach: the new body is then built once after the loop instead of
        // once per collider.
        if (e && e->body != &b && nearestBody(c->transform()) == &b) moveMember(*e, &b);
    }
    rebuildBody(b);
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
    Body* b = rb.entry_;
    if (!b) return;
    // The velocities live in the Bullet body, which is destroyed below, so they are saved in the
    // component first.
    if (b->body) {
        rb.velocity_ = detail::toVec3(b->body->getLinearVelocity());
        rb.angularVelocity_ = detail::toVec3(b->body->getAngularVelocity());
    }
    if (b->inWorld) {
        scene_->wakeTouching(*b->body);
        scene_->remove(*b->body);
        b->inWorld = false;
    }
    bodyByTransform_.erase(&rb.transform());
    // Taken out of the body because eraseSlot destroys it before the members are attached
    // elsewhere.
    std::vector<Entry*> members = std::move(b->members);
    b->members.clear();
    b->children.clear();
    for (Entry* m : members) {
        // Cleared by hand so that the later moveMember sees no old body and does not touch the
        // destroyed one.
        m->body = nullptr;
        m->inCompound = false;
    }
    rb.entry_ = nullptr;
    eraseSlot(bodies_, *b);
    // The map entry is gone by now, so the search passes this transform and may find a body
    // further up.
    for (Entry* m : members) attach(*m, nearestBody(m->collider.transform()));
}

// The walk starts at the transform itself, so a body on the collider's own object wins over one on
// a parent.
PhysicsWorld::Body* PhysicsWorld::nearestBody(const Transform& t) const {
    if (bodyByTransform_.empty()) return nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        if (auto it = bodyByTransform_.find(p); it != bodyByTransform_.end()) return it->second;
    }
    return nullptr;
}

// Changes membership and rebuilds the body that lost a compound child. The new body is left as it
// was: the caller must rebuild it, or place the collider standalone when `to` is null.
void PhysicsWorld::moveMember(Entry& e, Body* to) {
    Body* from = e.body;
    if (from == to) return;
    bool wasChild = e.inCompound;
    if (from) std::erase(from->members, &e);
    e.body = to;
    e.inCompound = false;
    if (to) to->members.push_back(&e);
    if (from && wasChild) rebuildBody(*from);
}

// Places the collider even when moveMember had nothing to change; a new collider without a body
// gets into the scene this way.
void PhysicsWorld::attach(Entry& e, Body* body) {
    moveMember(e, body);
    if (body) {
        rebuildBody(*body);
    } else {
        putStandalone(e, true);
    }
}

// Brings a body and all its members up to date after a change of membership, shape or kind. The
// body leaves the scene first, so Bullet does not see its compound half changed.
void PhysicsWorld::rebuildBody(Body& b) {
    if (b.inWorld) {
        scene_->remove(*b.body);
        b.inWorld = false;
    }
    b.setDynamic(!b.rigidbody.isKinematic);
    for (Entry* m : b.members) {
        const Transform& t = m->collider.transform();
        m->position = t.position();
        m->rotation = t.rotation();
        m->inCompound = m->wantsCompound();
        if (m->inCompound) {
            // A compound child must not also stand in the scene as its own object, or it would be
            // found twice.
            takeOut(*m);
            m->poseInBody = m->poseInBodyFrame();
        }
        // Members outside the compound stay hot, because they have to be moved along with the
        // body.
        setHot(*m, !m->inCompound);
    }
    b.rebuild(settings_.gravity);
    if (b.body) {
        // The pose is set before adding, so the body enters the scene where its transform is.
        b.pullPose(true);
        scene_->add(*b.body, b.group());
        b.inWorld = true;
        b.body->activate(true);
    }
    for (Entry* m : b.members) {
        if (!m->inCompound) putStandalone(*m, true);
    }
}

// `refresh` tells whether the filter must decide again, as after a layer or trigger change; a
// plain move passes false and keeps the existing pairs. An entry without a shape leaves the scene.
void PhysicsWorld::putStandalone(Entry& e, bool refresh) {
    if (!e.shape) {
        takeOut(e);
        return;
    }
    e.applyFlags(e.body != nullptr);
    e.object.setWorldTransform(e.shapePose());
    if (!e.inWorld) {
        scene_->add(e.object, e.group());
        e.inWorld = true;
    } else if (refresh) {
        scene_->refilter(e.object, e.group());
    } else {
        scene_->moved(e.object);
    }
}

// Neighbours are woken while the object is still in the scene: a sleeping body that rested on it
// would otherwise stay hanging in the air.
void PhysicsWorld::takeOut(Entry& e) {
    if (!e.inWorld) return;
    scene_->wakeTouching(e.object);
    scene_->remove(e.object);
    e.inWorld = false;
}

// Compares the component with the values stored at the last sync and applies the differences. For
// a standalone collider the result tells of a move, new shape or new centre; a layer or trigger
// change alone returns false there and so does not make it hot.
bool PhysicsWorld::syncCollider(Entry& e) {
    const Collider& c = e.collider;
    const Transform& t = c.transform();
    bool reshaped = e.refreshShape(t.lossyScale());
    bool retrigger = c.isTrigger != e.trigger;
    bool relayer = c.gameObject().layer() != e.layer;
    bool recentre = c.center != e.center;
    e.trigger = c.isTrigger;
    e.layer = c.gameObject().layer();
    e.center = c.center;
    // A standalone member that just changes layer skips the rebuild and gets a refilter at the
    // end.
    if (e.body && (reshaped || retrigger || (relayer && e.inCompound))) {
        rebuildBody(*e.body);
        return true;
    }
    if (e.inCompound) {
        btTransform pose = e.poseInBodyFrame();
        if (pose == e.poseInBody) return false;
        e.poseInBody = pose;
        // The true makes Bullet recompute the compound's bounds, which the scene then needs to
        // hear about.
        e.body->compound.updateChildTransform(e.childIndex, pose, true);
        scene_->moved(*e.body->body);
        return true;
    }
    Vec3 p = t.position();
    Quat r = t.rotation();
    bool moved = p != e.position || r != e.rotation;
    if (!moved && !reshaped && !retrigger && !relayer && !recentre) return false;
    e.position = p;
    e.rotation = r;
    putStandalone(e, reshaped || retrigger || relayer);
    return moved || reshaped || recentre;
}

void PhysicsWorld::setHot(Entry& e, bool hot) {
    // Reset even when the flag stays the same, so each move starts the rest count over.
    e.stillScans = 0;
    if (e.hot == hot) return;
    e.hot = hot;
    hotDirty_ = true;
}

void PhysicsWorld::refreshHotList() {
    if (!hotDirty_) return;
    hot_.clear();
    for (auto& e : colliders_) {
        if (e->hot) hot_.push_back(e.get());
    }
    hotDirty_ = false;
}

// Equal settings return early, which lets a sleeping body sleep on. A kinematic switch needs the
// full rebuild, since it changes whether the body is dynamic; other settings apply in place.
void PhysicsWorld::refreshBody(Body& b) {
    Body::Settings wanted = b.wanted();
    if (wanted == b.applied) return;
    if (wanted.isKinematic != b.applied.isKinematic) {
        rebuildBody(b);
    } else {
        b.applySettings(settings_.gravity);
        if (b.body) b.body->activate(true);
    }
}

void PhysicsWorld::applyBodyChanges() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = *bodies_[i];
        refreshBody(b);
        if (b.body && b.pullPose()) scene_->moved(*b.body);
    }
}

// Runs before each query so that changes made since the last step count. A cold collider is not
// checked here: its move is picked up by the next fullSync.
void PhysicsWorld::prepareQuery() {
    applyBodyChanges();
    refreshHotList();
    // syncCollider can mark the list dirty through rebuildBody, but hot_ itself changes in
    // refreshHotList alone, so the loop stays valid.
    for (std::size_t i = 0; i < hot_.size(); ++i) syncCollider(*hot_[i]);
}

void PhysicsWorld::syncTransforms() {
    prepareQuery();
}

// The full scan before a step. The first loop finds colliders whose nearest body changed, for
// instance through a new parent; without bodies no collider can have one, so it is skipped.
void PhysicsWorld::fullSync() {
    applyBodyChanges();
    if (!bodies_.empty()) {
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            Entry& e = *colliders_[i];
            if (Body* b = nearestBody(e.collider.transform()); b != e.body) attach(e, b);
        }
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Entry& e = *colliders_[i];
        bool moved = syncCollider(e);
        // Members of a body keep the state rebuildBody gave them.
        if (e.body) continue;
        if (moved) {
            // With a limit of 50, a collider stays hot through 50 still scans and turns cold on
            // the 51st.
            setHot(e, true);
        } else if (e.hot && ++e.stillScans > kRestScansBeforeCold) {
            setHot(e, false);
        }
    }
    refreshHotList();
}

// Poses go from Bullet to the transforms first; then the standalone members of dynamic bodies
// follow the transforms just written, so contacts and queries meet them at their new place.
void PhysicsWorld::afterStep() {
    for (auto& b : bodies_) {
        if (!b->body) continue;
        b->limitAngularSpeed();
        b->pushPose();
    }
    refreshHotList();
    for (Entry* e : hot_) {
        if (e->body && e->body->dynamic()) syncCollider(*e);
    }
}

// Velocities are recorded before the step, as the solver changes them. Events are gathered in full
// before the first is delivered, so the tracker has finished its update when a handler runs.
void PhysicsWorld::physicsStep(World&, float dt) {
    fullSync();
    for (auto& b : bodies_) b->recordVelocity();
    scene_->step(dt);
    afterStep();
    std::vector<detail::ContactEvent> events = contacts_->update(scene_->dispatcher(), *filter_);
    for (const detail::ContactEvent& e : events) detail::deliver(e);
}

void PhysicsWorld::sceneUnloaded(World&) {
    rebuildScene();
}

// Replaces the Bullet scene while entries and component links live on. Clearing inWorld makes the
// rebuilding below add each object to the new scene instead of removing it from one it was never
// in.
void PhysicsWorld::rebuildScene() {
    for (auto& e : colliders_) {
        if (e->inWorld) scene_->remove(e->object);
        e->inWorld = false;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) scene_->remove(*b->body);
        b->inWorld = false;
    }
    contacts_->clear();
    scene_.reset();
    scene_ = std::make_unique<detail::BulletScene>(settings_.gravity, *filter_);
    for (auto& b : bodies_) rebuildBody(*b);
    for (auto& e : colliders_) {
        if (!e->body) putStandalone(*e, true);
    }
}

// Stored in the settings too, since rebuildBody and rebuildScene read it from there. Bullet bodies
// carry their own gravity, hence the loop, and a sleeping one would not react until woken.
void PhysicsWorld::setGravity(const Vec3& g) {
    settings_.gravity = g;
    scene_->setGravity(g);
    for (auto& b : bodies_) {
        b->applySettings(g);
        if (b->body) b->body->activate(true);
    }
}

// The Bullet object that stands for the collider: the body's for a compound child, otherwise its
// own. Null while that object is not in the scene.
btCollisionObject* PhysicsWorld::objectOf(Entry& e) {
    if (e.inCompound) return e.body->inWorld ? e.body->body.get() : nullptr;
    return e.inWorld ? &e.object : nullptr;
}

void PhysicsWorld::refilter(btCollisionObject& o) {
    detail::ObjectView view(o);
    int group = view.simulated() ? view.body()->group() : view.colliders().front()->group();
    scene_->refilter(o, group);
}

// Bullet asks the filter when a pair forms, so existing pairs would keep the old answer;
// refiltering each object in the scene makes it ask again.
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    settings_.layers.setCollides(a, b, collide);
    for (auto& e : colliders_) {
        if (e->inWorld) scene_->refilter(e->object, e->group());
    }
    for (auto& body : bodies_) {
        if (body->inWorld) scene_->refilter(*body->body, body->group());
    }
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    ignored_->set(a, b, ignore);
    if (ignore) contacts_->forget(a, b);
    // A new proxy drops the pair's contact and lets the filter decide again.
    for (Collider* c : {&a, &b}) {
        if (btCollisionObject* o = c->entry_ ? objectOf(*c->entry_) : nullptr) {
            refilter(*o);
            // One object is enough, since the pair needs both. The second is tried when the first
            // is not in the scene; with neither there, the stored pair takes effect once they are
            // added.
            return;
        }
    }
}

bool PhysicsWorld::isCollisionIgnored(const Collider& a, const Collider& b) const {
    return ignored_->contains(a, b);
}

RaycastHit PhysicsWorld::makeHit(const Entry& e, float distance, const Vec3& point,
                                 const Vec3& normal) const {
    RaycastHit hit;
    Collider& c = e.collider;
    Rigidbody* body = e.body ? &e.body->rigidbody : nullptr;
    hit.collider.reset(&c);
    hit.object.reset(&c.gameObject());
    hit.body.reset(body);
    // A hit on a body's collider reports the body's transform, not that of the child object.
    hit.transform.reset(body ? &body->transform() : &c.transform());
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

// Shared by raycast and raycastAll. The segment is checked first, so a query that cannot hit skips
// the sync.
std::vector<RaycastHit> PhysicsWorld::castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers, bool all) {
    std::vector<RaycastHit> out;
    std::optional<Segment> seg = segmentOf(origin, direction, maxDistance);
    if (!seg) return out;
    prepareQuery();
    detail::QueryFilter filter(mask, includeTriggers(triggers, true));
    detail::RayCollector collector(filter, all);
    scene_->world().rayTest(detail::toBt(origin), detail::toBt(origin + seg->direction * seg->length),
                            collector);
    for (const auto& h : collector.hits().sorted()) {
        // A fraction of 0.25 on a length of 40 gives distance 10. The point is computed from it
        // and so lies on the ray.
        float d = h.fraction * seg->length;
        out.push_back(makeHit(*h.entry, d, origin + seg->direction * d, h.normal));
    }
    return out;
}

std::vector<RaycastHit> PhysicsWorld::castSphere(const Vec3& origin, float radius, const Vec3& direction,
                                                 float maxDistance, LayerMask mask, QueryTriggers triggers,
                                                 bool all) {
    if (!std::isfinite(radius)) return {};
    // A sphere without size is a ray. NaN was turned away above, so this catches zero and negative
    // radii.
    if (!(radius > 0.0f)) return castRay(origin, direction, maxDistance, mask, triggers, all);
    std::vector<RaycastHit> out;
    std::optional<Segment> seg = segmentOf(origin, direction, maxDistance);
    if (!seg) return out;
    prepareQuery();
    detail::QueryFilter filter(mask, includeTriggers(triggers, true));
    detail::SweepCollector collector(filter, all);
    btSphereShape probe(radius);
    btTransform from(btQuaternion::getIdentity(), detail::toBt(origin));
    btTransform to(btQuaternion::getIdentity(), detail::toBt(origin + seg->direction * seg->length));
    scene_->world().convexSweepTest(&probe, from, to, collector);
    for (const auto& h : collector.hits().sorted()) {
        // The distance is how far the sphere's centre travels, while the point is where it
        // touches; unlike for a ray, the two do not lie on one line.
        out.push_back(makeHit(*h.entry, h.fraction * seg->length, h.point, h.normal));
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits = castRay(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    return castRay(origin, direction, maxDistance, mask, triggers, true);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) {
    std::vector<RaycastHit> hits = castSphere(origin, radius, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers) {
    return castSphere(origin, radius, direction, maxDistance, mask, triggers, true);
}

// raycast normalises the difference, so the length is passed separately as the limit.
std::optional<RaycastHit> PhysicsWorld::linecast(const Vec3& from, const Vec3& to, LayerMask mask,
                                                 QueryTriggers triggers) {
    return raycast(from, to - from, glm::length(to - from), mask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    // Unlike castSphere, a radius of zero finds nothing here.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !finite(centre)) return out;
    prepareQuery();
    detail::QueryFilter filter(mask, includeTriggers(triggers, false));
    btSphereShape shape(radius);
    // The probe is handed to contactTest without joining the scene, so it can live on the stack
    // with its shape.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(centre)));
    detail::OverlapCollector collector(filter, probe);
    scene_->world().contactTest(&probe, collector);
    for (detail::ColliderEntry* e : collector.found()) out.push_back(&e->collider);
    return out;
}

}  // namespace engine
