/*
 * Builds the world that the shooting tests run in, and records what the weapon announces while
 * they run. The fixture installs the engine modules, then creates the sounds, the player, the
 * camera, a gun with known numbers and the two buttons, linked as the game code expects. Tests
 * move time on by ticking frames and fire by pressing a button object through the input control.
 * Weapon events go to free functions that write into whichever event record is alive. The settings
 * store and those events are shared by the whole process, so the destructors reset them.
 */
#include "game/world/weapon/ShotWorld.h"

#include "engine/anim/AnimationModule.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiModule.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/look/InputControl.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/HitEffects.h"
#include "kit/PlayerMotor.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WeaponRack.h"
#include "support/ShippedData.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace shot_test {
namespace {

using FX = game::SoundManager::FX;

// The handlers are plain functions and find the live record through this pointer. Keep one record
// at a time: a second would take over the events, and the end of either would clear the pointer.
EventRecord* recorder = nullptr;

void note(const std::string& e) {
    if (recorder) recorder->events.push_back(e);
}
double now() {
    return engine::World::current().clock().time();
}
// The text is what tests compare against, total first: a total of 20 with 4 left gives "bullets 20
// 4".
void onBullets(int total, int left) {
    note("bullets " + std::to_string(total) + " " + std::to_string(left));
}
// Both the start and the end of a reload add a time, so the gap between two neighbouring entries
// can give a reload's length.
void onReloading(bool start) {
    if (recorder) recorder->reloadTimes.push_back(now());
    note(start ? "reloading true" : "reloading false");
}
void onFire() {
    if (recorder) ++recorder->shots;
    note("fire");
}
void onMissed() {
    if (recorder) ++recorder->misses;
    note("missed");
}

}  // namespace

// A target on a layer outside this list is passed through by the shot. Layer 11, which the player
// object uses, is left out.
engine::LayerMask shotMask() {
    return engine::LayerMask::of({0, 1, 10, 13, 15, 18, 20, 23, 30});
}

EventRecord::EventRecord() {
    recorder = this;
    game::WeaponBehavior::onBulletsUpdate.add(&onBullets);
    game::WeaponBehavior::onReloadingWeapon.add(&onReloading);
    game::WeaponBehavior::onFireOneShot.add(&onFire);
    game::WeaponBehavior::OnFirstShotMissed.add(&onMissed);
}

// Takes off the same four functions that the constructor added, so that a later test neither
// counts twice nor writes into a dead record.
EventRecord::~EventRecord() {
    game::WeaponBehavior::onBulletsUpdate.remove(&onBullets);
    game::WeaponBehavior::onReloadingWeapon.remove(&onReloading);
    game::WeaponBehavior::onFireOneShot.remove(&onFire);
    game::WeaponBehavior::OnFirstShotMissed.remove(&onMissed);
    recorder = nullptr;
}

// Matches the whole text, so "bullets" alone does not count "bullets 20 4".
int EventRecord::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// The settings store and the prefab source are set before anything is created, and the modules are
// installed before the objects whose components use them. The audio options are taken by value, so
// the data directory can be filled in here without touching the caller's copy.
ShotWorld::ShotWorld(engine::AudioOptions audio) {
    engine::setSettings(engine::SettingsStore::openInMemory());
    testing_support::useShippedPrefabs();
    engine::installInput(world);
    engine::InputSystem::of(world)->useScriptedInput();
    engine::installUi(world);
    engine::installPhysics(world);
    engine::installRender(world);
    engine::installAnimation(world);
    testing_support::useShippedClips();
    audio.dataDir = engine::Resources::dataDir();
    engine::installAudio(world, audio);

    engine::GameObject* soundObj = world.createObject("SoundManager");
    sounds = soundObj->addComponent<game::SoundManager>();
    // Pairs each voice field of the sound manager with its clip name, so that one loop can create
    // a child object, give it the clip and store the source in the field. A voice missing here
    // would never be reported as sounding.
    const std::pair<engine::Ref<engine::AudioSource> game::SoundManager::*, const char*> voices[] = {
        {&game::SoundManager::headShot, "HeadShot"},   {&game::SoundManager::bodyShot, "BodyShot"},
        {&game::SoundManager::alert, "Alert"},         {&game::SoundManager::levelComplete, "LevelComplete"},
        {&game::SoundManager::levelFail, "LevelFail"}, {&game::SoundManager::glassBreak, "GlassBreak"},
        {&game::SoundManager::gamePlay, "GamePlay"},
    };
    for (const auto& [field, clip] : voices) {
        auto* source = world.createObject(clip, &soundObj->transform())->addComponent<engine::AudioSource>();
        source->setClip(engine::AudioClipRef(clip));
        sounds->*field = source;
    }

    player = world.createObject("FPS Player");
    player->setLayer(11);
    vitals = player->addComponent<kit::PlayerVitals>();
    motor = player->addComponent<kit::PlayerMotor>();
    input = player->addComponent<game::InputControl>();
    sightZoom = player->addComponent<kit::SightZoom>();
    vitals->sightZoom = sightZoom;

    camera = world.createObject("Main Camera", &player->transform());
    camera->setTag("MainCamera");
    camera->transform().setLocalPosition({0.0f, 1.6f, 0.0f});
    camera->addComponent<engine::Camera>();

    gunObj = world.createObject("Gun", &camera->transform());
    gun = gunObj->addComponent<game::WeaponBehavior>();
    for (int i = 0; i < 3; ++i) gunObj->addComponent<engine::AudioSource>();
    effects = gunObj->addComponent<kit::HitEffects>();
    gun->bulletMask = shotMask();
    // Round numbers the tests count on: 100 damage takes a default deer from 100 to 0, and
    // changing the clip, fire rate or reload time would shift many expectations.
    gun->damage = 100;
    gun->range = 400.0f;
    gun->fireRate = 0.5f;
    gun->bulletsPerClip = 5;
    gun->bulletsLeft = 5;
    gun->bulletsToReload = 5;
    gun->ammo = 20;
    gun->reloadTime = 1.0f;
    gun->semiAuto = true;
    gun->fireSnd = engine::AudioClipRef("Fire_Gun1");
    gun->reloadSnd = engine::AudioClipRef("Reload");
    gun->reloadLastSnd = engine::AudioClipRef("ReloadLast");
    gun->noammoSnd = engine::AudioClipRef("EmptyClick");

    // The rack draws the gun on its first frame, as in the scene.
    rack = player->addComponent<kit::WeaponRack>();
    rack->weaponOrder.emplace_back(gunObj);
    vitals->weaponRack = rack;

    fireButton = world.createObject("FIRE");
    fireButton->setTag("FireButton");
    reloadButton = world.createObject("RELOAD");
    reloadButton->setTag("ReloadButton");
}

// This body runs before the members are destroyed, so the settings store is already gone when the
// world is torn down.
ShotWorld::~ShotWorld() {
    engine::setSettings(nullptr);
}

// Points gunObj, gun and effects at the shipped gun, so its own damage, clip and timings apply
// instead of those set in the constructor. If the prefab does not load, the test is marked as
// failed, null is returned and the gun built in code stays in use.
engine::GameObject* ShotWorld::useGunPrefab(const std::string& prefab) {
    engine::GameObject* weapons = world.createObject("Weapons", &camera->transform());
    engine::GameObject* shipped =
        engine::SceneLoader::instantiatePrefab(world, prefab, &weapons->transform());
    EXPECT_NE(shipped, nullptr) << prefab;
    if (!shipped) return nullptr;
    // Only switched off, not destroyed, so pointers a test took earlier stay valid but refer to
    // the unused gun.
    gunObj->setActive(false);
    gunObj = shipped;
    gun = shipped->getComponent<game::WeaponBehavior>();
    effects = shipped->getComponent<kit::HitEffects>();
    rack->weaponOrder.assign(1, engine::Ref<engine::GameObject>(shipped));
    // Loading a prefab runs the first frames that are due, the rack's among them: draw again.
    rack->selectWeapon(1);
    return shipped;
}

void ShotWorld::frame(int n, float dt) {
    for (int i = 0; i < n; ++i) world.tick(dt);
}

// Adding a half rounds to the nearest frame: 1.2 seconds at 60 frames is 72, even when the float
// division comes out just below it and a plain cast would give 71.
void ShotWorld::seconds(float s, float dt) {
    frame(static_cast<int>(s / dt + 0.5f), dt);
}

void ShotWorld::settle() {
    seconds(2.5f);
}

void ShotWorld::press(engine::GameObject* button) {
    input->ButtonDown(button);
}

void ShotWorld::release(engine::GameObject* button) {
    input->ButtonUp(button);
}

// Three frames held and three after add up to a tenth of a second, well under the fire rate of
// 0.5. The later frames also let sounds start and destroyed objects disappear before a test looks.
void ShotWorld::tapFire() {
    press(fireButton);
    frame(3);
    release(fireButton);
    frame(3);
}

// Turns the camera itself, not the player, and the gun follows as its child. The point must differ
// from the camera's position, because a zero vector cannot be normalized.
void ShotWorld::aimAt(const engine::Vec3& point) {
    const engine::Vec3 from = camera->transform().position();
    camera->transform().setRotation(engine::math::lookRotation(glm::normalize(point - from)));
}

// The position is the centre and the size is the full extent: a height of 2 at 1.6 spans 0.6 to
// 2.6.
engine::GameObject* ShotWorld::box(const std::string& name, const engine::Vec3& position,
                                   const engine::Vec3& size, int layer, const std::string& tag) {
    engine::GameObject* go = world.createObject(name);
    go->setLayer(layer);
    go->setTag(tag);
    go->transform().setPosition(position);
    go->addComponent<engine::BoxCollider>()->size = size;
    return go;
}

// The head hangs under the body, so its offsets add up: 1.05 plus 0.55 puts it at 1.6, level with
// the camera, and one unit to the side. The body capsule lies along X and reaches 0.8 each way,
// ending short of the head's centre.
engine::GameObject* ShotWorld::deer(const engine::Vec3& position, float hitPoints) {
    engine::GameObject* root = world.createObject("Deer");
    root->setLayer(15);
    root->transform().setPosition(position);
    root->addComponent<game::TovanAnimalDamage>()->hitPoints = hitPoints;
    root->addComponent<game::AnimalBehaviour>();

    engine::GameObject* body = world.createObject("Body", &root->transform());
    body->setLayer(15);
    body->setTag("Flesh");
    body->transform().setLocalPosition({0.0f, 1.05f, 0.0f});
    auto* bodyShape = body->addComponent<engine::CapsuleCollider>();
    bodyShape->radius = 0.35f;
    bodyShape->height = 1.6f;
    bodyShape->direction = engine::CapsuleCollider::kX;

    engine::GameObject* head = world.createObject("Head", &body->transform());
    head->setLayer(15);
    head->setTag("Head");
    head->transform().setLocalPosition({1.0f, 0.55f, 0.0f});
    auto* headShape = head->addComponent<engine::CapsuleCollider>();
    headShape->radius = 0.15f;
    headShape->height = 0.5f;
    return root;
}

// Relies on the order in which the deer is built: the body must stay the root's first child, and
// the head the body's first child.
engine::GameObject* ShotWorld::deerBody(engine::GameObject* d) const {
    return &d->transform().child(0)->gameObject();
}

engine::GameObject* ShotWorld::deerHead(engine::GameObject* d) const {
    return &d->transform().child(0)->child(0)->gameObject();
}

engine::Vec3 ShotWorld::deerHeadPoint(engine::GameObject* d) const {
    return deerHead(d)->transform().position();
}

// Moves 0.4 along X away from the head, which is still well inside the body's 0.8 reach, so a
// slightly wide shot cannot catch the head instead.
engine::Vec3 ShotWorld::deerBodyPoint(engine::GameObject* d) const {
    return deerBody(d)->transform().position() - engine::Vec3(0.4f, 0.0f, 0.0f);
}

// An effect without a voice counts as silent, so a check that a sound is not playing passes for it
// as well.
bool ShotWorld::sounding(FX fx) const {
    engine::AudioSource* voice = sounds->voiceFor(fx);
    return voice && voice->isPlaying();
}

}  // namespace shot_test
