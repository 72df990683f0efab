/*
 * Builds a level object with environment variants, lights and animals, and checks what its script
 * switches on, starts and alerts. The stored mode must be written before the level is activated,
 * because activation already picks the environment and lights; startGame then sets the animals and
 * movers going. Alerts come last and reach only targets that still exist, are enabled and have not
 * been slowed down. The tests share the settings store and the current level number with the
 * script through global state, so the fixture sets both before each test.
 */
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using SingleSceneTemplate::Constants;

// A level object as the level data builds it: environment variants, two lights, targets, a path.
struct LevelFixture : ::testing::Test {
    engine::World world;
    GameObject* level = nullptr;
    game::LevelScript* script = nullptr;
    std::vector<GameObject*> targets;
    GameObject* other = nullptr;

    // The in-memory store has to be in place before build writes the mode into it. Index 4 stands
    // for any level but the first, where just one target stays visible.
    LevelFixture() {
        engine::setSettings(engine::SettingsStore::openInMemory());
        engine::installMotion(world);
        game::SessionManager::currentLevelNumber() = 4;
    }
    // The store is global, so it is removed before another test can read this one's mode.
    ~LevelFixture() override { engine::setSettings(nullptr); }

    GameObject* child(const std::string& name, bool active = false) {
        GameObject* go = world.createObject(name, &level->transform());
        go->setActive(active);
        return go;
    }

    // Creates the animal under the level without listing it; build decides which list it joins.
    // Standing idle with a wait of 5 keeps the walk sequence pending while a test looks at it.
    GameObject* animal(const std::string& name) {
        GameObject* go = world.createObject(name, &level->transform());
        auto* b = go->addComponent<game::AnimalBehaviour>();
        b->startAnimState = game::AnimalAnimEnum::Idle;
        b->timeBeforeWalk = 5;
        return go;
    }

    // Builds the level inactive, then activates it the way the controller does.
    void build(int storedMode, int targetCount = 3) {
        // Written first, because the script reads the mode as soon as the level is activated at
        // the end.
        engine::settings().setInt(Constants::MOD_SELECTED, storedMode);
        level = world.createObject("Level");
        level->setActive(false);
        script = level->addComponent<game::LevelScript>();
        // Both variants on, as level data may leave them for the editor.
        script->dayNightEnv = child("DayNightEnv", true);
        script->snowEnv = child("SnowEnv", true);
        script->dayLight = child("DayLight", true);
        script->nightLight = child("NightLight", true);
        // Targets are appended to the fixture's list, so a test that builds more than once has to
        // clear it first.
        for (int i = 0; i < targetCount; ++i) {
            targets.push_back(animal("Target" + std::to_string(i)));
            script->_animals.push_back(targets.back());
        }
        other = animal("Other");
        script->_otherAnimals.push_back(other);
        level->setActive(true);
    }

    game::AnimalBehaviour* behaviour(GameObject* go) { return go->getComponent<game::AnimalBehaviour>(); }
    // Started animals stand idle, waiting for their walk.
    bool started(GameObject* go) {
        // The idle state alone does not prove that the animal was started, so the pending walk
        // sequence is required as well.
        return behaviour(go)->_currentAnimstate == game::AnimalAnimEnum::Idle &&
               behaviour(go)->isSequenceRunning("moveAfterIdle");
    }
    // An empty reference counts as not active.
    bool active(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(LevelFixture, TheStoredModePicksTheEnvironmentAndLightsOnActivationAndAtStart) {
    struct Case {
        int mode;
        bool day, snow, night;
        bool dayNightEnv, snowEnv, dayLight, nightLight;
    };
    // Snow has its own environment but keeps the day light, while night keeps the day environment
    // and changes only the light.
    const Case cases[] = {
        {0, true, false, false, true, false, true, false},
        {1, false, true, false, false, true, true, false},
        {2, false, false, true, true, false, false, true},
        // A mode that names none switches nothing: everything stays as the level data left it.
        {7, false, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        targets.clear();
        build(c.mode);
        EXPECT_EQ(script->isDay, c.day);
        EXPECT_EQ(script->isSnow, c.snow);
        EXPECT_EQ(script->isNight, c.night);
        // The same values are expected twice, so startGame must not undo what activation picked.
        for (const char* when : {"activated", "started"}) {
            if (std::string(when) == "started") script->startGame();
            EXPECT_EQ(active(script->dayNightEnv), c.dayNightEnv) << when;
            EXPECT_EQ(active(script->snowEnv), c.snowEnv) << when;
            EXPECT_EQ(active(script->dayLight), c.dayLight) << when;
            EXPECT_EQ(active(script->nightLight), c.nightLight) << when;
        }
    }
}

TEST_F(LevelFixture, TheFirstLevelKeepsOnlyTheTargetOfTheModeInSightButAllInTheList) {
    game::SessionManager::currentLevelNumber() = 0;
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        targets.clear();
        build(mode);
        script->startGame();
        ASSERT_EQ(script->_animals.size(), 3u);
        // The mode number is also the index of the visible target: in mode 1, target 1 stays on
        // while 0 and 2 are switched off but remain listed.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(targets[static_cast<size_t>(i)]->activeSelf(), i == mode) << "target " << i;
        EXPECT_TRUE(started(targets[static_cast<size_t>(mode)]));
    }
}

TEST_F(LevelFixture, OtherLevelsKeepEveryTargetAndStartThemAndTheOtherAnimals) {
    build(1);
    script->startGame();
    for (GameObject* t : targets) {
        EXPECT_TRUE(t->activeSelf());
        EXPECT_TRUE(started(t));
        EXPECT_FALSE(behaviour(t)->isAlerted);
    }
    EXPECT_TRUE(started(other));
}

TEST_F(LevelFixture, AnAlertedLevelAlertsItsTargetsButNotTheOtherAnimalsAtStart) {
    build(0);
    // Set after activation and before startGame, which is the step that passes the alert on.
    script->isAlerted = true;
    script->startGame();
    for (GameObject* t : targets) EXPECT_TRUE(behaviour(t)->isAlerted);
    EXPECT_FALSE(behaviour(other)->isAlerted);
}

TEST_F(LevelFixture, AfterTheSlowDownNoAlertReachesTheTargets) {
    build(0);
    GameObject* pathObj = world.createObject("Path", &level->transform());
    auto* path = pathObj->addComponent<engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 50}, {20, 0, 80}};
    path->rebuild();
    GameObject* runner = world.createObject("Runner", &level->transform());
    auto* mover = runner->addComponent<engine::SplineMover>();
    mover->path = path;
    GameObject* idle = world.createObject("Idle", &level->transform());
    auto* disabledMover = idle->addComponent<engine::SplineMover>();
    disabledMover->path = path;
    // A disabled mover must stay still when the level starts, although it has a path and is
    // listed.
    disabledMover->setEnabled(false);
    script->_sMs = {mover, disabledMover};

    script->startGame();
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FALSE(disabledMover->isMoving());

    script->SlowDownEnvironment();
    EXPECT_TRUE(script->isSlowMotion);
    EXPECT_TRUE(mover->isPaused());
    // Slowing down also stops the animals' pending walks, not just the movers.
    for (GameObject* t : targets) EXPECT_FALSE(behaviour(t)->isSequenceRunning("moveAfterIdle"));
    // The targets are alive and enabled, so only the slow-down can keep this alert from them.
    script->alertAllcharacters();
    for (GameObject* t : targets) EXPECT_FALSE(behaviour(t)->isAlerted);
}

TEST_F(LevelFixture, DestroyedOrSwitchedOffTargetsAreLeftOut) {
    build(0);
    // The destroyed target's entry stays in the script's list, and the tick lets the destruction
    // happen before the alert walks over it. The third target is untouched and shows that the
    // alert does go out.
    world.destroy(targets[0]);
    world.tick(0.016f);
    behaviour(targets[1])->setEnabled(false);
    script->alertAllcharacters();
    EXPECT_FALSE(behaviour(targets[1])->isAlerted);
    EXPECT_TRUE(behaviour(targets[2])->isAlerted);
}

}  // namespace
