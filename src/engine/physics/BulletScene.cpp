#include "engine/physics/BulletScene.h"

#include "engine/physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

namespace engine::detail {
namespace {

constexpr int kAllMask = -1;

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms (4.4 MB a scene) up
// front; a level has a few dozen at a time, and past the pool Bullet allocates each one as it comes.
std::unique_ptr<btDefaultCollisionConfiguration> collisionConfiguration() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

BulletScene::BulletScene(const Vec3& gravity, btOverlapFilterCallback& filter)
    : config_(collisionConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(toBt(gravity));
    world_->getPairCache()->setOverlapFilterCallback(&filter);
    // Only objects we move need new bounds; Bullet updates the simulated ones itself.
    world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
    // Bullet does not own the objects; they leave before the world goes.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    }
}

void BulletScene::add(btCollisionObject& object, int group) {
    world_->addCollisionObject(&object, group, kAllMask);
}

void BulletScene::add(btRigidBody& body, int group) {
    world_->addRigidBody(&body, group, kAllMask);
}

void BulletScene::remove(btCollisionObject& object) {
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void BulletScene::moved(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world_->updateSingleAabb(&object);
}

void BulletScene::refilter(btCollisionObject& object, int group) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    proxy->m_collisionFilterGroup = group;
    world_->refreshBroadphaseProxy(&object);
}

void BulletScene::wakeTouching(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const btBroadphaseProxy* other = pair.m_pProxy0 == proxy   ? pair.m_pProxy1
                                         : pair.m_pProxy1 == proxy ? pair.m_pProxy0
                                                                   : nullptr;
        if (!other) continue;
        if (auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(other->m_clientObject))) {
            body->activate(true);
        }
    }
}

void BulletScene::setGravity(const Vec3& gravity) {
    world_->setGravity(toBt(gravity));
}

void BulletScene::step(float dt) {
    // Bullet keeps old contact points while objects stay near each other, and a point of an object
    // moved by code can then report an overlap long gone. Triggers need no contact history (the
    // solver never sees them), so theirs start afresh every step.
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        int flags = m->getBody0()->getCollisionFlags() | m->getBody1()->getCollisionFlags();
        if (flags & btCollisionObject::CF_NO_CONTACT_RESPONSE) m->clearManifold();
    }
    world_->stepSimulation(dt, 0);
}

}  // namespace engine::detail
