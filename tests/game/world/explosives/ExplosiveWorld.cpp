/*
 * Sets up the world for explosives tests, with physics, motion, rendering and silent audio, and
 * offers helpers that place boxes, explosives and prefabs. Its handlers count the vehicle and
 * drone events raised while the fixture lives. Nothing advances until a test calls frame() or
 * seconds(), which step the world by 0.02 s per tick.
 */
#include "ExplosiveWorld.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/MotionModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/explosives/ExplosiveObject.h"
#include "kit/HitEffects.h"
#include "kit/ObjectPool.h"
#include "support/ShippedData.h"

#include <filesystem>
#include <optional>

namespace explosives_test {

ExplosiveWorld::ExplosiveWorld() {
    // Prefabs and the audio data directory are resolved from the game's data, so this comes before
    // the modules are installed.
    testing_support::useShippedPrefabs();
    engine::installPhysics(world);
    engine::installMotion(world);
    engine::installRender(world);
    // Null output needs no sound device, yet clips still play for their length, which the removal
    // tests wait for.
    engine::AudioOptions audio = engine::AudioOptions::nullOutput();
    audio.dataDir = engine::Resources::dataDir();
    engine::installAudio(world, audio);
    effects = world.createObject("Effects")->addComponent<kit::HitEffects>();
    pool = world.createObject("ObjectPool")->addComponent<kit::ObjectPool>();
    game::ExplosiveObject::OnDetroyAllVehicles.add(this, &ExplosiveWorld::vehicleDestroyed);
    game::ExplosiveObject::OnDroneDestroyed.add(this, &ExplosiveWorld::droneDestroyed);
}

ExplosiveWorld::~ExplosiveWorld() {
    // The events are static, so handlers left registered would be called on a dead fixture by the
    // next test.
    game::ExplosiveObject::OnDetroyAllVehicles.remove(this, &ExplosiveWorld::vehicleDestroyed);
    game::ExplosiveObject::OnDroneDestroyed.remove(this, &ExplosiveWorld::droneDestroyed);
}

void ExplosiveWorld::frame(int n) {
    for (int i = 0; i < n; ++i) world.tick(0.02f);
}

void ExplosiveWorld::seconds(float s) {
    // Rounds to the nearest tick: 0.22 s gives 11. Plain truncation could lose a tick when the
    // division lands just under a whole number.
    frame(static_cast<int>(s / 0.02f + 0.5f));
}

game::ExplosiveObject* ExplosiveWorld::explosive(const std::string& name, const engine::Vec3& position,
                                                 float hitPoints, engine::LayerMask blastMask, int layer) {
    engine::GameObject* go = box(name, position, {0.6f, 0.9f, 0.6f}, layer);
    go->addComponent<engine::MeshRenderer>();
    auto* sound = go->addComponent<engine::AudioSource>();
    sound->setClip(engine::AudioClipRef("GlassBreak"));
    auto* ex = go->addComponent<game::ExplosiveObject>();
    // Only hit points, mask and effects are set; delay, radius, damage and force keep the
    // component's defaults, which the tests' numbers depend on.
    ex->hitPoints = hitPoints;
    ex->blastMask = blastMask;
    ex->WeaponEffectsComponent = effects;
    return ex;
}

engine::GameObject* ExplosiveWorld::prefab(const std::string& name) {
    return engine::SceneLoader::instantiatePrefab(world, name);
}

engine::GameObject* ExplosiveWorld::box(const std::string& name, const engine::Vec3& position,
                                        const engine::Vec3& size, int layer, float mass) {
    engine::GameObject* go = world.createObject(name);
    go->setLayer(layer);
    go->transform().setPosition(position);
    go->addComponent<engine::BoxCollider>()->size = size;
    // A mass of zero or less leaves the box without a Rigidbody, so a blast can damage it but not
    // push it.
    if (mass > 0.0f) {
        auto* body = go->addComponent<engine::Rigidbody>();
        body->mass = mass;
        // Without gravity a body stays at rest until something pushes it, so its velocity measures
        // the push alone.
        body->useGravity = false;
    }
    return go;
}

}  // namespace explosives_test
