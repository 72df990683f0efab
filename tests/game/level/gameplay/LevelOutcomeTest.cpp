/*
 * Stages a single level in code around a shooting rig and checks how kills, escapes, missed shots
 * and player deaths end in the complete screen or the fail screen. A test calls build first,
 * because it fills the controller, level, HUD and screen pointers that the helpers use, and then
 * adds targets or a hostage. It triggers an event through a controller handler, a static event or
 * a real shot, and steps game time to just before and just after the expected delay. Tests that
 * loop over cases call teardown after each one, so that no screen or count carries over.
 */
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/Services.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/GamePlayUIManager.h"
#include "game/level/gameplay/GameplayStage.h"
#include "game/level/gameplay/LevelCompleteFail.h"
#include "game/level/gameplay/LevelOutcome.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/level/mechanics/HostageMechanism.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/CharacterHealth.h"
#include "kit/PlayerVitals.h"

#include <algorithm>
#include <string>
#include <vector>

namespace outcome_test {
namespace {

using game::AnimalTypeEnum;
using game::GamePlayManager;
using game::SessionManager;
using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using Hint = Constants::LevelFailHintEnum;

// The gameplay controller with one level object, the HUD kill counter, both end screens and the
// death-view objects, built in code around the player rig of ShotWorld.
class Outcome : public shot_test::ShotWorld {
protected:
    // Sets up the session first, then the level, HUD and screens, and the controller last, because
    // the controller is handed pointers to all of them. Targets are not part of it; a test adds
    // them afterwards.
    void build(int levelIndex, bool hostageLevel = false) {
        gameplay_stage::startSession(levelIndex);
        // Read after startSession, which loads the economy that this kill count comes from.
        objective = EconomyManager::killCount(levelIndex);

        // The roots that exist now belong to the rig. Comparing against this list after the batch
        // finds exactly what build added, so teardown can leave the player, gun and camera alone.
        const std::vector<engine::GameObject*> before = world.roots();
        world.beginBatch();
        engine::GameObject* levelObj = world.createObject("Level");
        levelObj->setActive(false);
        level = levelObj->addComponent<game::LevelScript>();
        level->isHostageLevel = hostageLevel;

        hud = gameplay_stage::addHud(world);
        hud->bloodImage = inactive("Blood");
        hud->mirrorImage = inactive("Mirror");

        completeScreen = screen("LevelComplete");
        failScreen = screen("LevelFail");
        failScreen->txt_failHint =
            world.createObject("Hint", &failScreen->transform())->addComponent<engine::Text>();

        // The index must be the one given to startSession. For index 4 the helper makes five-slot
        // arrays and fills only the last slot, so any other level number would find an empty
        // entry.
        gpm = gameplay_stage::addManager(world, levelIndex, levelObj, player, vitals, hud);
        gpm->_levelCompleteScript = completeScreen;
        gpm->_levelFailScript = failScreen;
        gpm->headShotText = inactive("HeadShotBanner");
        gpm->bodyShotText = inactive("BodyShotBanner");
        gpm->DeathCam = inactive("DeathCam");
        gunCamera = world.createObject("WeaponCamera")->addComponent<engine::Camera>();
        gpm->cameras = {camera->getComponent<engine::Camera>(), gunCamera};
        // Slots count from zero while guns count from one: startSession chooses gun 1, and the
        // death-view test expects slot 0 to come on.
        gpm->Weapons = {inactive("DeathGun1"), inactive("DeathGun2")};
        world.endBatch();
        for (engine::GameObject* root : world.roots()) {
            // Only roots are recorded. The hint text and the HUD parts hang under their parents
            // and need no entry of their own.
            if (std::find(before.begin(), before.end(), root) == before.end()) built.emplace_back(root);
        }
        frame();
    }

    // Removes what build made, so that a table's next case starts from the bare rig.
    void teardown() {
        // The list holds references that can be empty, so each one is tested before it is
        // destroyed.
        for (auto& obj : built) {
            if (obj) world.destroy(obj.get());
        }
        built.clear();
        // Gives the destruction a frame to go through before the next build lists the roots again.
        frame();
    }

    // Switched off from the start, so when a test finds the object active, the code under test has
    // turned it on.
    engine::GameObject* inactive(const std::string& name) {
        engine::GameObject* go = world.createObject(name);
        go->setActive(false);
        return go;
    }
    // The screen's object being active is what completeShown and failShown read, so it has to
    // start inactive.
    game::LevelCompleteFail* screen(const std::string& name) {
        engine::GameObject* go = inactive(name);
        return go->addComponent<game::LevelCompleteFail>();
    }

    // A target under the level, its died hook wired to the controller as the level data wires it.
    engine::GameObject* target(AnimalTypeEnum type, bool headshotOnly = false, bool listed = true) {
        // The deer must sit under the level object, so build has to have run. An unlisted target
        // still reports its death to the controller but is missing from the level's own list,
        // which is how the wrong-animal case is made.
        engine::GameObject* d = deer({0, 0, 30});
        d->transform().setParent(&level->transform());
        auto* animal = d->getComponent<game::AnimalBehaviour>();
        animal->type = type;
        animal->HeadshotKill = headshotOnly;
        // The handler is bound by its name as text, so renaming the controller method is not
        // caught by the compiler here.
        d->getComponent<game::TovanAnimalDamage>()->OnDie.addDynamic(&gpm->gameObject(), "GamePlayManager",
                                                                     "TovanAnimalDamage_onDie");
        if (listed) level->_animals.emplace_back(d);
        return d;
    }
    // The head collider is reported before the damage, because the death hook fires on the killing
    // blow and the head-shot rule has to know the hit part by then. For a body shot nothing is
    // reported.
    void kill(engine::GameObject* d, bool head) {
        auto* receiver = d->getComponent<game::TovanAnimalDamage>();
        if (head) receiver->isHeadshot(deerHead(d)->getComponent<engine::Collider>());
        receiver->ApplyDamage(1000, {}, {}, nullptr, true, false, nullptr, 0);
    }

    // The hostage and its mechanism beside the level's script, as a hostage level lays them out.
    game::CharacterBehaviour* holdHostage(bool dead) {
        engine::GameObject* held = world.createObject("Hostage");
        // The hostage is created after build took its list of new roots, so it is added by hand;
        // otherwise it would outlive teardown and stay for the next case.
        built.emplace_back(held);
        auto* hostage = held->addComponent<game::CharacterBehaviour>();
        hostage->isDead = dead;
        // The mechanism goes on the level object itself, beside the level script, and so
        // disappears together with the level.
        level->gameObject().addComponent<game::HostageMechanism>()->hostageCharacterBehaviour = hostage;
        return hostage;
    }

    bool completeShown() const { return completeScreen->gameObject().activeSelf(); }
    bool failShown() const { return failScreen->gameObject().activeSelf(); }
    std::string hint() const { return failScreen->txt_failHint->text; }
    std::vector<std::string> analytics() const { return game::Services::localAnalytics()->names(); }
    bool sent(const std::string& e) const {
        auto names = analytics();
        return std::find(names.begin(), names.end(), e) != names.end();
    }

    // The roots that teardown destroys: those found by build plus a hostage, if one was added.
    std::vector<engine::Ref<engine::GameObject>> built;
    // Kills the level asks for, as the economy gives it for the index passed to build. Several
    // tests assert its value first, since their expected outcome depends on it.
    int objective = 1;
    GamePlayManager* gpm = nullptr;
    game::LevelScript* level = nullptr;
    game::GamePlayUIManager* hud = nullptr;
    game::LevelCompleteFail* completeScreen = nullptr;
    game::LevelCompleteFail* failScreen = nullptr;
    engine::Camera* gunCamera = nullptr;
};

// The decision is taken at the moment of the kill, while the screen, its hint and the events
// follow later. The cow is unlisted and adds nothing to the kill count.
TEST_F(Outcome, KillingAnOtherAnimalFailsWithTheWrongAnimalHintAfterThreeSeconds) {
    build(4);
    target(AnimalTypeEnum::TARGET);
    engine::GameObject* cow = target(AnimalTypeEnum::OTHER, false, false);
    kill(cow, false);
    EXPECT_TRUE(gpm->outcome().isLevelEnd);
    // Waiting 2.9 and then 0.2 seconds checks at 2.9 and 3.1, a tenth of a second either side of
    // the delay. The other delay checks are built the same way.
    seconds(2.9f);
    EXPECT_FALSE(failShown());
    seconds(0.2f);
    EXPECT_TRUE(failShown());
    EXPECT_EQ(hint(), Constants::LevelFailHintTexts(Hint::OTHER_ANIMAL));
    // The line above ties the hint to its enum value; this one pins the wording, so a changed text
    // table is noticed too.
    EXPECT_EQ(hint(), "You Killed the Wrong Animal!");
    EXPECT_TRUE(SessionManager::LEVEL_END());
    // Event names count levels from one, so index 4 is reported as level 5.
    EXPECT_TRUE(sent("User_DayMod_LevelFail_5"));
    EXPECT_TRUE(sent("Level_5_Failed"));
    EXPECT_EQ(level->killCount, 0);
}

TEST_F(Outcome, HeadShotOnlyTargetsCountOnlyHeadShots) {
    struct Case {
        const char* name;
        int targets;
        bool head;
        int kills;
        bool failsWithHeadshot;
    };
    // Two things decide: whether the hit counts and whether a target is left. With three deer a
    // body shot counts nothing and the level goes on. With one deer even a counted head shot
    // fails, as one kill is below the objective and no deer remains.
    for (const Case c : {Case{"body shot, others alive", 3, false, 0, false},
                         Case{"body shot on the last target", 1, false, 0, true},
                         Case{"head shot, others alive", 3, true, 1, false},
                         Case{"head shot on the last, objective open", 1, true, 1, true}}) {
        SCOPED_TRACE(c.name);
        build(5);
        // With an objective of one, the last case would complete the level instead of failing it.
        ASSERT_GT(objective, 1) << "level 5 asks for several head shots";
        std::vector<engine::GameObject*> deer;
        for (int i = 0; i < c.targets; ++i) deer.push_back(target(AnimalTypeEnum::TARGET, true));
        kill(deer[0], c.head);
        EXPECT_EQ(level->killCount, c.kills);
        seconds(3.1f);
        EXPECT_EQ(failShown(), c.failsWithHeadshot);
        if (c.failsWithHeadshot) {
            EXPECT_EQ(hint(), "You MISSED the HEADSHOT, TRY AGAIN.");
        }
        EXPECT_FALSE(completeShown());
        teardown();
    }
}

TEST_F(Outcome, ReachingTheObjectiveCompletesFourSecondsLaterAndPaysOnce) {
    build(1);
    // The counter texts below are written for an objective of two.
    ASSERT_EQ(objective, 2);
    engine::GameObject* a = target(AnimalTypeEnum::TARGET);
    engine::GameObject* b = target(AnimalTypeEnum::TARGET);
    engine::GameObject* c = target(AnimalTypeEnum::TARGET);
    // Payment is measured as a difference, so coins already in the store do not matter.
    const int coinsBefore = engine::settings().getInt(Constants::coins, 0);
    kill(a, false);
    EXPECT_EQ(hud->killCountText->text, "1/2");
    kill(b, true);
    EXPECT_EQ(hud->killCountText->text, "2/2");
    // The third kill comes one second into the four-second wait, to see whether it starts the
    // completion over or adds another.
    seconds(1.0f);
    kill(c, false);
    EXPECT_EQ(hud->killCountText->text, "3/2") << "a kill after the objective counts again";
    // This reaches 3.9 seconds after the second kill, and the next step 4.1. The screen is
    // therefore timed from the second kill, not from the third.
    seconds(2.9f);
    EXPECT_FALSE(completeShown());
    seconds(0.2f);
    EXPECT_TRUE(completeShown());
    // Now 6.1 seconds after the second kill. A completion of its own for the third kill would fall
    // due at 5.0, so a second payment would already be in the coins.
    seconds(2.0f);
    EXPECT_EQ(engine::settings().getInt(Constants::coins, 0) - coinsBefore, EconomyManager::coins(1))
        << "three completions, one screen, one payment";
    EXPECT_FALSE(failShown());
    EXPECT_TRUE(sent("User_DayMod_LevelComplete_2"));
    EXPECT_TRUE(sent("User_LevelComplete_2"));
    EXPECT_TRUE(sent("Level_2_Completed"));
    EXPECT_EQ(gpm->log, "Level_2_Completed");
    EXPECT_FALSE(level->gameObject().activeSelf()) << "the level is hidden a second after the screen";
}

// The screen shows the figures it is handed and stores nothing; paying is the outcome's one call.
TEST_F(Outcome, TheCompleteScreenOnlyShowsWhatTheOutcomeHandsIt) {
    build(3);
    auto text = [&](const char* name) {
        return world.createObject(name, &completeScreen->transform())->addComponent<engine::Text>();
    };
    completeScreen->txt_xp = text("XP");
    completeScreen->txt_coins = text("Coins");
    completeScreen->headCount = text("Heads");
    completeScreen->bodyCount = text("Bodies");
    const int coinsBefore = engine::settings().getInt(Constants::coins, 0);
    // The four figures all differ, so a value written to the wrong text would show up.
    completeScreen->showLevelComplete({.xp = 7, .coins = 9, .headShots = 2, .bodyShots = 1});
    EXPECT_EQ(completeScreen->txt_xp->text, "7");
    EXPECT_EQ(completeScreen->txt_coins->text, "9");
    EXPECT_EQ(completeScreen->headCount->text, "2");
    EXPECT_EQ(completeScreen->bodyCount->text, "1");
    EXPECT_EQ(engine::settings().getInt(Constants::coins, 0), coinsBefore);

    // Calls the completion directly, without a kill or its delay. The coins now come from the
    // economy instead of the 9 above, and this time the stored amount grows by the same figure.
    gpm->outcome().headShotCount = 3;
    gpm->outcome().showCompletion();
    EXPECT_TRUE(completeShown());
    EXPECT_EQ(completeScreen->txt_coins->text, std::to_string(EconomyManager::coins(3)));
    EXPECT_EQ(completeScreen->headCount->text, "3");
    EXPECT_EQ(engine::settings().getInt(Constants::coins, 0) - coinsBefore, EconomyManager::coins(3));
}

TEST_F(Outcome, TheFirstDecisionToFinishDecidesTheScreen) {
    build(0);
    target(AnimalTypeEnum::TARGET);
    // The animal has not been alerted, which selects the "Too Slow" hint; an alerted one gives a
    // different text.
    gpm->AnimalBehaviour_OnAnimalEscaped(level->_animals[0].get());
    EXPECT_TRUE(gpm->outcome().isLevelEnd);
    // The animal is still listed after its escape, so it can be killed through the list. This kill
    // would complete the level if the escape had not already decided it.
    kill(level->_animals[0].get(), false);
    seconds(3.1f);
    EXPECT_TRUE(failShown());
    EXPECT_EQ(hint(), "Too Slow. Animals are hidden now.") << "unalerted escape";
    // Brings the total to 4.1 seconds, past the four seconds a completion by an animal kill takes.
    seconds(1.0f);
    EXPECT_FALSE(completeShown()) << "the later completion ends at the level-end guard";
}

TEST_F(Outcome, MissedShotAlertsAndPausesTheMusicAndFailsOnlyAHostageLevel) {
    for (const bool hostage : {false, true}) {
        SCOPED_TRACE(hostage);
        build(11, hostage);
        // The music has to be playing first, or finding it silent after the missed shot would
        // prove nothing.
        sounds->voiceFor(game::SoundManager::Music::GamePlay)->play();
        game::WeaponBehavior::OnFirstShotMissed.raise();
        EXPECT_TRUE(sounding(game::SoundManager::FX::Alert));
        EXPECT_FALSE(sounds->voiceFor(game::SoundManager::Music::GamePlay)->isPlaying()) << "paused";
        // The checks fall at 1.4 and 1.6 seconds. In that span a hostage level shows the fail
        // screen, while on an ordinary level the alert has ended and the music is back.
        seconds(1.4f);
        EXPECT_FALSE(failShown());
        seconds(0.2f);
        EXPECT_EQ(failShown(), hostage);
        if (hostage) {
            EXPECT_EQ(hint(), "You wasted the Bullet!");
        }
        EXPECT_EQ(gpm->outcome().isLevelEnd, hostage);
        if (!hostage) {
            EXPECT_TRUE(sounds->voiceFor(game::SoundManager::Music::GamePlay)->isPlaying())
                << "back after the alert's length";
        }
        teardown();
    }
}

TEST_F(Outcome, EscapesAndTheHuntersCarFailAfterThreeSeconds) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the controller
        // and the animal are passed in.
        void (*trigger)(GamePlayManager&, engine::GameObject*);
        const char* hint;
    };
    for (const Case c :
         {Case{"alerted animal escapes",
               [](GamePlayManager&g, engine::GameObject*a) {
                   // Alerting before the escape is what changes the hint from the one for animals
                   // that never noticed the player.
                   a->getComponent<game::AnimalBehaviour>()->onAlert();
                   g.AnimalBehaviour_OnAnimalEscaped(a);
               },
               "You are Too SLOW, Pick UP the PACE!"},
          Case{"hunters come back",
               [](GamePlayManager&g, engine::GameObject*) { g.SimpleVehicle_OnHunterCarDestination(); },
               nullptr}}) {
        SCOPED_TRACE(c.name);
        build(8);
        engine::GameObject* boar = target(AnimalTypeEnum::TARGET);
        c.trigger(*gpm, boar);
        seconds(2.9f);
        EXPECT_FALSE(failShown());
        seconds(0.2f);
        EXPECT_TRUE(failShown());
        // A case without its own text is compared with the table entry for the returning hunters.
        EXPECT_EQ(hint(), c.hint ? c.hint : Constants::LevelFailHintTexts(Hint::HUNTER_CAME_BACK));
        teardown();
    }
}

TEST_F(Outcome, CountedDeathsOfCharactersVehiclesAndDronesComplete) {
    struct Case {
        const char* name;
        void (*trigger)(GamePlayManager&);
    };
    // The character's death is a static event, so that case ignores the controller it is given;
    // the others call the controller's handlers directly.
    for (const Case c :
         {Case{"kit character", [](GamePlayManager&) { kit::CharacterHealth::OnCharacterDied.raise(); }},
          Case{"jeep", [](GamePlayManager& g) { g.JeepDestoyed(); }},
          Case{"drone", [](GamePlayManager& g) { g.DroneDestroyed(); }},
          Case{"tyre accident", [](GamePlayManager& g) { g.BurstTire_OnEnemyCarAccident(); }}}) {
        SCOPED_TRACE(c.name);
        build(10);
        // A single event must be enough to finish the level, as each case triggers just one.
        ASSERT_EQ(objective, 1);
        c.trigger(*gpm);
        // These deaths complete after three seconds, one second sooner than an animal kill.
        seconds(2.9f);
        EXPECT_FALSE(completeShown());
        seconds(0.2f);
        EXPECT_TRUE(completeShown());
        teardown();
    }
}

TEST_F(Outcome, OnAHostageLevelACharacterDeathWhileTheHostageIsHeldFailsFirst) {
    struct Case {
        const char* name;
        bool hostageLevel;
        bool hostageDead;
        bool rescueFail;
    };
    // The hostage exists in all three cases. The first two differ only in whether it is alive, and
    // the last shows that without the level flag a living hostage changes nothing.
    for (const Case c : {Case{"hostage held", true, false, true}, Case{"hostage dead", true, true, false},
                         Case{"no hostage level", false, false, false}}) {
        SCOPED_TRACE(c.name);
        build(10, c.hostageLevel);
        ASSERT_EQ(objective, 1) << "the same kill reaches the objective";
        holdHostage(c.hostageDead);
        kit::CharacterHealth::OnCharacterDied.raise();
        EXPECT_EQ(level->killCount, 1) << "the kill is counted either way";
        EXPECT_TRUE(gpm->outcome().isLevelEnd) << "set by the completion, never by the rescue rule";
        // The one death starts two waits: the rescue fail, due between 1.4 and 1.6 seconds, and
        // the completion, due at three.
        seconds(1.4f);
        EXPECT_FALSE(failShown());
        seconds(0.2f);
        EXPECT_EQ(failShown(), c.rescueFail);
        if (c.rescueFail) {
            EXPECT_EQ(hint(), Constants::LevelFailHintTexts(Hint::RESCUE_HOSTAGE_FIRST));
        }
        // Now 3.1 seconds after the death, when the completion is due. With the hostage held, the
        // fail screen came first and the complete screen stays away.
        seconds(1.5f);
        EXPECT_EQ(completeShown(), !c.rescueFail);
        teardown();
    }
}

// One death is below the objective, so no completion sets the level-end flag. The rescue fail
// shows its screen all the same, without setting the flag itself.
TEST_F(Outcome, TheRescueFailLeavesTheDecisionOpenWhenTheObjectiveIsNotReached) {
    build(1, true);
    ASSERT_GT(objective, 1);
    holdHostage(false);
    kit::CharacterHealth::OnCharacterDied.raise();
    EXPECT_FALSE(gpm->outcome().isLevelEnd);
    seconds(1.6f);
    EXPECT_TRUE(failShown());
    EXPECT_EQ(hint(), "Rescue The Hostage First!");
}

TEST_F(Outcome, TheTargetKillOnAHostageLevelFreesTheHostage) {
    build(1, true);
    ASSERT_EQ(objective, 2);
    game::CharacterBehaviour* hostage = holdHostage(false);
    // Killing the listed animal alerts the hostage and clears the level's hostage flag, so the
    // character death below meets an ordinary level.
    kill(target(AnimalTypeEnum::TARGET), false);
    EXPECT_TRUE(hostage->isAlerted);
    EXPECT_FALSE(level->isHostageLevel);
    EXPECT_EQ(level->killCount, 1);
    // This is the second of two kills. It would bring the rescue fail at about 1.5 seconds if the
    // flag were still set; instead it completes the level after three.
    kit::CharacterHealth::OnCharacterDied.raise();
    seconds(2.0f);
    EXPECT_FALSE(failShown()) << "no longer a hostage level";
    seconds(1.1f);
    EXPECT_TRUE(completeShown());
}

TEST_F(Outcome, DeathViewsShowTheBrokenGlassAndFailAfterTwoSeconds) {
    for (const bool sniper : {true, false}) {
        SCOPED_TRACE(sniper ? "sniper" : "animal");
        build(9);
        // The player belongs to the rig and survives teardown, and the sniper case leaves the hit
        // points at zero, so each case sets them again.
        vitals->hitPoints = 100;
        engine::GameObject* lion = target(AnimalTypeEnum::TARGET);
        if (sniper) {
            gpm->OnPlayerDeath_Sniper();
        } else {
            gpm->OnPlayerDeath_AK(lion);
        }
        EXPECT_TRUE(sounding(game::SoundManager::FX::GlassBreak));
        EXPECT_TRUE(hud->mirrorImage->activeSelf());
        EXPECT_TRUE(hud->bloodImage->activeSelf());
        EXPECT_TRUE(gpm->DeathCam->activeSelf());
        EXPECT_TRUE(gpm->Weapons[0]->activeSelf()) << "the death view of sniper gun 1";
        EXPECT_FALSE(gunCamera->gameObject().activeSelf());
        // The sniper handler takes all hit points itself, while the animal handler leaves them as
        // they were.
        EXPECT_FLOAT_EQ(vitals->hitPoints, sniper ? 0.0f : 100.0f);
        seconds(1.9f);
        EXPECT_FALSE(failShown());
        seconds(0.2f);
        EXPECT_TRUE(failShown());
        EXPECT_EQ(hint(), Constants::LevelFailHintTexts(sniper ? Hint::SNIPER_DEATH : Hint::PLAYER_DEATH));
        teardown();
    }
}

TEST_F(Outcome, BannersShowForOneSecondOfRealTimeAndAreCounted) {
    build(0);
    // Game time runs at a tenth of real time, so a banner timed by the wrong clock would stay up
    // about ten times as long.
    world.clock().setTimeScale(0.1f);
    engine::log::Capture log;
    // Three calls leave one head shot and one body shot, so one of the three values adds to
    // neither count.
    gpm->ShotsCountAndText(1);
    gpm->ShotsCountAndText(2);
    gpm->ShotsCountAndText(3);
    EXPECT_TRUE(log.contains("ShotCounts"));
    EXPECT_TRUE(log.contains("Head Shot"));
    EXPECT_TRUE(log.contains("Body Shot"));
    EXPECT_TRUE(gpm->headShotText->activeSelf());
    EXPECT_TRUE(gpm->bodyShotText->activeSelf());
    EXPECT_EQ(gpm->outcome().headShotCount, 1);
    EXPECT_EQ(gpm->outcome().bodyShotCount, 1);
    // The banners are still up after 55 frames and gone after 65, which brackets one real second.
    frame(55);
    EXPECT_TRUE(gpm->headShotText->activeSelf());
    frame(10);
    EXPECT_FALSE(gpm->headShotText->activeSelf()) << "gone after one real second, at a tenth of game speed";
    EXPECT_FALSE(gpm->bodyShotText->activeSelf());
    world.clock().setTimeScale(1.0f);
}

TEST_F(Outcome, EveryShotAlertsTheLevelTwoSecondsLater) {
    build(0);
    engine::GameObject* d = target(AnimalTypeEnum::TARGET);
    // The deer joined the list after build, so the level is started here with the deer in it.
    level->startGame();
    auto* animal = d->getComponent<game::AnimalBehaviour>();
    game::WeaponBehavior::onFireOneShot.raise();
    seconds(1.9f);
    EXPECT_FALSE(animal->isAlerted);
    seconds(0.2f);
    EXPECT_TRUE(animal->isAlerted);
}

// Runs the whole chain with the shipped prefabs: a fired shot hits the collider tagged as head,
// the deer dies, the kill is counted, and the level completes and pays.
TEST_F(Outcome, ShippedRifleAndDeerCompleteTheFirstLevelWithAHeadShot) {
    build(0);
    ASSERT_EQ(objective, 1);
    useGunPrefab("prefabs/weapons/Gun1");
    engine::GameObject* deer =
        engine::SceneLoader::instantiatePrefab(world, "prefabs/targets/StaticDeer", &level->transform());
    ASSERT_NE(deer, nullptr);
    deer->transform().setPosition({0, 0, 40});
    // Loading the prefab under the level does not list it, so the test does that by hand.
    level->_animals.emplace_back(deer);
    // The head is the first child of the flesh part. The tag check stops the test if the prefab is
    // rearranged, before it aims at something else.
    engine::GameObject* head = &deer->transform().child(0)->child(0)->gameObject();
    ASSERT_EQ(head->tag(), "Head");
    EXPECT_EQ(deer->transform().child(0)->gameObject().tag(), "Flesh");
    EXPECT_EQ(deer->layer(), 15);
    settle();
    // Without spread the shot goes exactly where it is aimed.
    gun->shotSpread = 0;
    aimAt(head->transform().position());
    engine::log::Capture log;
    tapFire();
    EXPECT_TRUE(log.contains(" head hit"));
    EXPECT_TRUE(sounding(game::SoundManager::FX::HeadShot));
    EXPECT_TRUE(gpm->headShotText->activeSelf());
    EXPECT_EQ(gpm->outcome().headShotCount, 1);
    EXPECT_EQ(hud->killCountText->text, "1/1");
    // A killed target leaves the level's list.
    EXPECT_TRUE(level->_animals.empty());
    seconds(3.9f);
    EXPECT_FALSE(completeShown());
    seconds(0.2f);
    EXPECT_TRUE(completeShown());
    // Compared with no earlier amount, so this relies on a store that starts without coins or
    // experience.
    EXPECT_EQ(engine::settings().getInt(Constants::coins, 0), EconomyManager::coins(0));
    EXPECT_EQ(engine::settings().getInt(Constants::xp, 0), EconomyManager::xp(0));
}

TEST_F(Outcome, AShippedHumanCountsThroughItsCounterTag) {
    build(3);
    engine::GameObject* prisoner =
        engine::SceneLoader::instantiatePrefab(world, "prefabs/targets/Human", &level->transform());
    ASSERT_NE(prisoner, nullptr);
    prisoner->transform().setPosition({0, 0, 20});
    auto* counter = prisoner->getComponent<game::AnimalBehaviour>();
    ASSERT_NE(counter, nullptr);
    // The behaviour is switched off and serves only as a label: its type and head-shot flag are
    // still read when the human dies. The human is not in the level's animal list either, yet the
    // kill counts.
    EXPECT_FALSE(counter->enabled());
    EXPECT_EQ(counter->type, AnimalTypeEnum::TARGET);
    EXPECT_FALSE(counter->HeadshotKill);
    EXPECT_EQ(prisoner->layer(), 30);
    settle();
    aimAt(prisoner->transform().child(0)->position());
    engine::log::Capture log;
    tapFire();
    EXPECT_TRUE(sounding(game::SoundManager::FX::BodyShot));
    EXPECT_FALSE(log.contains("ShotCounts")) << "no banner for people";
    EXPECT_EQ(level->killCount, 1);
    EXPECT_EQ(hud->killCountText->text, "1/" + std::to_string(objective));
}

TEST_F(Outcome, HealthBarFollowsThePlayerAndShowsBloodAtZero) {
    build(0);
    // From 100 hit points, 40 damage leaves 60 and a bar of 0.6. The next 80 would go to minus 20,
    // but the bar stops at zero and the blood appears.
    vitals->ApplyDamage(40);
    EXPECT_FLOAT_EQ(hud->healthBarFiller->fillAmount, 0.6f);
    EXPECT_FALSE(hud->bloodImage->activeSelf());
    vitals->ApplyDamage(80);
    EXPECT_FLOAT_EQ(hud->healthBarFiller->fillAmount, 0.0f);
    EXPECT_TRUE(hud->bloodImage->activeSelf());
}

}  // namespace
}  // namespace outcome_test
