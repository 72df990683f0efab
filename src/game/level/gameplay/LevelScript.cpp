/*
 * Dresses a level for the stored mode, starts its animals and movers, and later alerts, slows or
 * stops them. awake turns the mode into a flag and applyEnvironment acts on the flags, so awake
 * must run before startGame. The passes that start, alert, slow or stop actors skip entries that
 * are null or disabled.
 */
#include "game/level/gameplay/LevelScript.h"

#include "engine/core/SetActive.h"
#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/world/actors/AnimalBehaviour.h"

namespace game {

namespace {

using SingleSceneTemplate::Constants;

using engine::setActive;

// The object's animal behaviour when it exists and runs, else null.
template <typename T>
T* runningBehaviour(const engine::Ref<engine::GameObject>& obj) {
    auto* o = obj.get();
    if (!o) return nullptr;
    auto* b = o->getComponent<T>();
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

}  // namespace

void LevelScript::awake() {
    switch (engine::settings().getInt(Constants::MOD_SELECTED, 0)) {
        case 0:
            isDay = true;
            break;
        case 1:
            isSnow = true;
            break;
        case 2:
            isNight = true;
            break;
        // An unknown mode sets no flag here, and without a flag applyEnvironment changes nothing,
        // so the level keeps the dress its data gave it.
        default:
            break;
    }
    // The level shows its mode's dress from the moment it is switched on, behind the objective screen.
    applyEnvironment();
}

void LevelScript::startGame() {
    applyEnvironment();
    // Both lists are started, but only _animals is alerted or slowed down later.
    for (auto* list : {&_animals, &_otherAnimals}) {
        for (auto& animal : *list) {
            if (auto* b = runningBehaviour<AnimalBehaviour>(animal)) b->startAnimalBehaviour();
        }
    }
    for (auto& mover : _sMs) {
        if (auto* m = mover.get(); m && m->enabled()) m->startMove();
    }
    // Comes after the start, so the animals' behaviours are already started when the alert reaches
    // them.
    if (isAlerted) alertAllcharacters();
    if (SessionManager::currentLevelNumber() == 0) hideOtherModesTargets();
}

// The variants exclude each other: whichever one the level data left switched on, only the mode's shows.
void LevelScript::applyEnvironment() {
    if (isDay) {
        setActive(snowEnv, false);
        setActive(dayNightEnv, true);
        setActive(dayLight, true);
        setActive(nightLight, false);
    }
    if (isSnow) {
        setActive(dayNightEnv, false);
        setActive(snowEnv, true);
        setActive(dayLight, true);
        setActive(nightLight, false);
    }
    if (isNight) {
        setActive(snowEnv, false);
        setActive(dayNightEnv, true);
        setActive(nightLight, true);
        setActive(dayLight, false);
    }
}

// The first level holds one target per mode at elements 0 (Day), 1 (Snow) and 2 (Night); the others
// hide but stay in the list.
void LevelScript::hideOtherModesTargets() {
    const int mode = engine::settings().getInt(Constants::MOD_SELECTED, 0);
    // An unknown mode would match no element, and the loop would then hide all three targets.
    if (mode < 0 || mode > 2) return;
    // In mode 1 elements 0 and 2 are hidden; elements from 3 on are left alone, and a shorter list
    // ends the loop early.
    for (int i = 0; i < 3 && i < static_cast<int>(_animals.size()); ++i) {
        if (i != mode) setActive(_animals[static_cast<size_t>(i)], false);
    }
}

void LevelScript::alertAllcharacters() {
    // LevelOutcome sends its alert 2 seconds after a shot; if slow motion began in the meantime,
    // that alert is dropped here.
    if (isSlowMotion) return;
    for (auto& animal : _animals) {
        if (auto* b = runningBehaviour<CommonAnimalBehaviour>(animal)) b->onAlert();
    }
}

void LevelScript::SlowDownEnvironment() {
    // Set first, so that an alert arriving from now on is ignored.
    isSlowMotion = true;
    for (auto& animal : _animals) {
        if (auto* b = runningBehaviour<AnimalBehaviour>(animal)) b->SlowDown();
    }
    // The animals slow down, but the movers are paused outright.
    for (auto& mover : _sMs) {
        if (auto* m = mover.get(); m && m->enabled()) m->pause(0);
    }
}

void LevelScript::stopsMs() {
    for (auto& mover : _sMs) {
        if (auto* m = mover.get(); m && m->enabled()) m->stop();
    }
}

void LevelScript::reflect(engine::Reflection<LevelScript>& r) {
    r.field("_animals", &LevelScript::_animals)
        .field("_sMs", &LevelScript::_sMs)
        .field("_otherAnimals", &LevelScript::_otherAnimals)
        .field("killCount", &LevelScript::killCount)
        .field("isHostageLevel", &LevelScript::isHostageLevel)
        .field("isAlerted", &LevelScript::isAlerted)
        .field("isSighted", &LevelScript::isSighted)
        .field("StaticEnvironment", &LevelScript::StaticEnvironment)
        .field("isMovingVehicle", &LevelScript::isMovingVehicle)
        .field("Vehicle", &LevelScript::Vehicle)
        .field("dayLight", &LevelScript::dayLight)
        .field("nightLight", &LevelScript::nightLight)
        .field("dayNightEnv", &LevelScript::dayNightEnv)
        .field("snowEnv", &LevelScript::snowEnv)
        .method("startGame", &LevelScript::startGame)
        .method("alertAllcharacters", &LevelScript::alertAllcharacters)
        .method("SlowDownEnvironment", &LevelScript::SlowDownEnvironment)
        .method("stopsMs", &LevelScript::stopsMs);
}

RIDGELINE_COMPONENT(LevelScript, "LevelScript");

}  // namespace game
