/*
 * Makes physics available to a World: the component types go into the one type registry, the
 * simulation into the given world.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

void installPhysics(World& world) {
    TypeRegistry& types = TypeRegistry::instance();
    types.add<Collider>("Collider");
    types.add<BoxCollider>("BoxCollider");
    types.add<SphereCollider>("SphereCollider");
    types.add<CapsuleCollider>("CapsuleCollider");
    types.add<MeshCollider>("MeshCollider");
    types.add<TerrainCollider>("TerrainCollider");
    types.add<Rigidbody>("Rigidbody");
    // An existing PhysicsWorld is kept with its state, so a second call does not read the settings
    // again.
    if (!PhysicsWorld::of(world)) world.addSystem<PhysicsWorld>(PhysicsSettings::load());
}

}  // namespace engine
