/*
 * Turns the contact points Bullet holds after a step into entry and exit events. The points are
 * first gathered into one record per collider pair, which is then compared with the pairs active
 * after the previous update. New touching pairs give an entry, and trigger pairs that have gone
 * give an exit. The list of active pairs is the only state carried from one update to the next.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BodyEntry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/ObjectView.h"
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace engine::detail {
namespace {

// Unordered: the same pair whichever side Bullet names first.
struct PairKey {
    const Collider* a;
    const Collider* b;
    PairKey(const Collider* x, const Collider* y)
        : a(std::less<const Collider*>()(x, y) ? x : y), b(std::less<const Collider*>()(x, y) ? y : x) {}
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    // Equal pairs hash alike only because the constructor has already put a and b in order.
    std::size_t operator()(const PairKey& k) const {
        return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
};

// One collider pair as the manifolds of this step show it, in Bullet's order.
struct Seen {
    ColliderEntry* a;
    ColliderEntry* b;
    bool touching = false;
    float deepest = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b towards a
};

// Uses the velocity saved before the step, as the solver may have changed the current one by now.
// A collider without a body counts as still.
Vec3 velocityOf(const ColliderEntry& e) {
    return e.body ? e.body->preStepVelocity : Vec3(0.0f);
}

}  // namespace

std::vector<ContactEvent> ContactTracker::update(btCollisionDispatcher& dispatcher,
                                                 const PairFilter& filter) {
    std::vector<Seen> seen;
    // Maps a pair to its place in seen, so that events follow the order of the manifolds and not
    // that of the hash map.
    std::unordered_map<PairKey, std::size_t, PairKeyHash> index;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        ObjectView v0(*m->getBody0());
        ObjectView v1(*m->getBody1());
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            ColliderEntry* e0 = v0.collider(p.m_index0);
            ColliderEntry* e1 = v1.collider(p.m_index1);
            // The lookup is made per point, so one manifold may feed several collider pairs.
            if (!e0 || !e1 || e0 == e1 || !filter.accepts(*e0, *e1)) continue;
            auto [it, fresh] = index.try_emplace(PairKey(&e0->collider, &e1->collider), seen.size());
            if (fresh) seen.push_back({e0, e1});
            // The pair's first point fixes which side is a; a later point with the sides swapped
            // has its normal turned round to match.
            Seen& s = seen[it->second];
            // Bullet's normal points from body 1 towards body 0.
            Vec3 normal = toVec3(p.m_normalWorldOnB) * (e0 == s.a ? 1.0f : -1.0f);
            float d = p.getDistance();
            if (d <= 0.0f) s.touching = true;
            // The first point has to be taken as it is: at distance 0.02 it would not be below the
            // initial 0. Distances 0.02, -0.01 and -0.005 leave -0.01.
            if (fresh || d < s.deepest) {
                s.deepest = d;
                s.point = toVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
                s.normal = normal;
            }
        }
    }

    std::unordered_map<PairKey, std::size_t, PairKeyHash> before;
    for (std::size_t i = 0; i < active_.size(); ++i) before.emplace(PairKey(active_[i].a, active_[i].b), i);

    std::vector<ContactEvent> events;
    std::vector<Pair> next;
    for (const Seen& s : seen) {
        auto was = before.find(PairKey(&s.a->collider, &s.b->collider));
        bool wasActive = was != before.end();
        // A gap of 0.01 keeps an active pair going but does not start a new one.
        if (!s.touching && !wasActive) continue;
        bool trigger = s.a->trigger || s.b->trigger;
        next.push_back({&s.a->collider, &s.b->collider, Ref<Collider>(&s.a->collider),
                        Ref<Collider>(&s.b->collider), trigger});
        if (wasActive) {
            // Whatever is left in before after this loop has ended. A pair that goes on sends
            // nothing, even if its trigger flag has changed.
            before.erase(was);
            continue;
        }
        ContactEvent e;
        e.kind = trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
        e.a = next.back().refA;
        e.b = next.back().refB;
        e.point = s.point;
        e.normal = s.normal;
        e.relativeVelocity = velocityOf(*s.b) - velocityOf(*s.a);
        events.push_back(std::move(e));
    }
    // Exits in the order of the previous step's pairs, so that runs repeat exactly.
    for (const Pair& p : active_) {
        // Collision pairs end silently, and so does a pair with a destroyed collider.
        if (!before.contains(PairKey(p.a, p.b)) || !p.trigger || !p.refA || !p.refB) continue;
        ContactEvent e;
        e.kind = ContactEvent::Kind::TriggerExit;
        e.a = p.refA;
        e.b = p.refB;
        events.push_back(std::move(e));
    }
    // Replaced last, because the exits above are read from the old list.
    active_ = std::move(next);
    return events;
}

void ContactTracker::forget(const Collider& c) {
    // Compares addresses only. If the pair still touches at the next update, it enters anew.
    std::erase_if(active_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
}

void ContactTracker::forget(const Collider& a, const Collider& b) {
    // Pairs are stored in the order Bullet named them, so both orders are compared.
    std::erase_if(active_,
                  [&](const Pair& p) { return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a); });
}

}  // namespace engine::detail
