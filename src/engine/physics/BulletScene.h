#pragma once

#include "engine/core/Math.h"

#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btRigidBody;

namespace engine::detail {

// One Bullet dynamics world with its dispatcher, broadphase and solver. Objects are added with
// their layer bits as the broadphase group; the pair filter does the real pair selection.
class BulletScene {
public:
    BulletScene(const Vec3& gravity, btOverlapFilterCallback& filter);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    void add(btCollisionObject& object, int group);
    void add(btRigidBody& body, int group);
    void remove(btCollisionObject& object);
    // After a pose or shape change of an object that Bullet does not move itself.
    void moved(btCollisionObject& object);
    // Drops every pair of the object and lets the pair filter decide again.
    void refilter(btCollisionObject& object, int group);
    // Wakes the sleeping bodies whose pairs include this object, before it goes or changes.
    void wakeTouching(const btCollisionObject& object);
    void setGravity(const Vec3& gravity);
    void step(float dt);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine::detail
