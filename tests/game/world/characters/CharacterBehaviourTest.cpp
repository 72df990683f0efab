/*
 * Pins down how a character moves between idling, walking, alert, running and death, with its
 * animation, its path follower and its raised events checked together. The tests call the
 * behaviour's entry points directly and let the world run just short of a delay and then just past
 * it. Starting arms an idle wait that leads to a walk; an alert replaces that wait with a delay
 * that leads to a run; death cancels both and is final. Most state is read from the behaviour's
 * public fields, and alert and escape events from the lists the fixture gathers.
 */
#include "CharacterWorld.h"

#include "engine/anim/AnimationState.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/actors/TovanCharacterDamage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace characters_test {
namespace {

using game::CharacterBehaviour;
using game::CharacterTypeEnum;
using Anim = game::CharacterAnimEnum;

using CharacterBehaviourTest = CharacterWorld;

TEST_F(CharacterBehaviourTest, WakeCachesThePlayerThePathAndTheReceiverOfItsOwnObject) {
    Character c = character();
    EXPECT_EQ(c.behaviour->_animationComp.get(), c.anim);
    EXPECT_EQ(c.behaviour->_spMove.get(), c.mover);
    EXPECT_EQ(c.behaviour->characterDmgScript.get(), c.root->getComponent<game::TovanCharacterDamage>());
}

TEST_F(CharacterBehaviourTest, AnIdlePoseWalksAfterItsIdleTimeWithTheWalkOfItsKind) {
    struct Case {
        CharacterTypeEnum type;
        Anim start;
        bool readingNewsPaper;
        Anim walk;
    };
    // The kind is settled before the pose: police and women get the girl's walk even with a
    // suitcase or a newspaper. For the others a suitcase idle picks the suitcase walk, or the
    // reading walk with the newspaper flag. That flag changes nothing for the unarmed idle, which
    // still gives the plain walk.
    const Case cases[] = {
        {CharacterTypeEnum::POLICE, Anim::unarmed_idle_01, false, Anim::Girl_walk_inPlace},
        {CharacterTypeEnum::CIVILIANFEMALE, Anim::texting_while_standing, false, Anim::Girl_walk_inPlace},
        {CharacterTypeEnum::CIVILIANFEMALE, Anim::Suitcase_idle, true, Anim::Girl_walk_inPlace},
        {CharacterTypeEnum::CIVILIANMALE, Anim::Suitcase_idle, false, Anim::Suitcase_walk},
        {CharacterTypeEnum::CIVILIANMALE, Anim::Suitcase_idle, true, Anim::walking_inPlace_readingNewsPaper},
        {CharacterTypeEnum::ENEMY, Anim::Suitcase_idle, false, Anim::Suitcase_walk},
        {CharacterTypeEnum::CIVILIANMALE, Anim::unarmed_idle_01, true, Anim::walking_inPlace},
        {CharacterTypeEnum::ENEMY, Anim::texting_while_standing, false, Anim::walking_inPlace},
        {CharacterTypeEnum::ENEMY, Anim::bomb_planting, false, Anim::walking_inPlace},
        {CharacterTypeEnum::CIVILIANMALE, Anim::locker_opening, false, Anim::walking_inPlace},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(clip(k.start) + " -> " + clip(k.walk));
        Character c = character(k.type);
        // The start pose and the newspaper flag are set ahead of the start call, which plays the
        // pose and arms the wait.
        c.behaviour->startAnimState = k.start;
        c.behaviour->isReadingNewsPaper = k.readingNewsPaper;
        // Switched off beforehand to show that starting the behaviour enables the follower again,
        // though it does not move yet.
        c.mover->setEnabled(false);
        c.behaviour->startCharacterBehaviour();
        EXPECT_TRUE(c.mover->enabled());
        EXPECT_EQ(c.behaviour->_currentAnimstate, k.start);
        // The checks at 2.9 s and 3.1 s bracket the end of the idle time.
        seconds(2.9f);
        EXPECT_FALSE(c.mover->isMoving());
        seconds(0.2f);
        EXPECT_TRUE(c.mover->isMoving());
        EXPECT_FLOAT_EQ(c.mover->speed, 2.0f);
        EXPECT_TRUE(c.behaviour->isWalking);
        EXPECT_EQ(c.behaviour->_currentAnimstate, k.walk);
        EXPECT_EQ(clipsPlaying(*c.anim), std::vector<std::string>{clip(k.walk)});
        // Removed before the next case, so characters of different cases do not run side by side.
        world.destroy(c.root);
        seconds(0.02f);
    }
}

// Such a start is still recorded as the current state, but no idle wait is armed. Four seconds is
// well past the time at which an idle pose would have begun to walk.
TEST_F(CharacterBehaviourTest, AStartThatIsNoIdlePoseLeavesThePathToTheLevel) {
    for (Anim start : {Anim::Girl_walk_inPlace, Anim::hostage_idle, Anim::Driving, Anim::NONE}) {
        SCOPED_TRACE(clip(start));
        Character c = character();
        c.behaviour->startAnimState = start;
        c.behaviour->startCharacterBehaviour();
        EXPECT_FALSE(c.behaviour->isSequenceRunning("moveAfterIdle"));
        seconds(4.0f);
        EXPECT_FALSE(c.mover->isMoving());
        EXPECT_EQ(c.behaviour->_currentAnimstate, start);
        world.destroy(c.root);
        seconds(0.02f);
    }
}

TEST_F(CharacterBehaviourTest, AFollowerThatStartsOnItsOwnIsNotRestartedAfterTheIdleTime) {
    Character c = character();
    c.mover->startOnAwake = true;
    c.mover->startMove();
    c.mover->changeSpeed(4.0f);
    seconds(1.0f);
    const float covered = c.mover->distance();
    c.behaviour->startCharacterBehaviour();
    // Checked just after the idle time runs out. A path restarted at that moment would have
    // covered less than one unit by now, against the roughly four covered in the first second at
    // speed 4, so the comparison tells the two apart.
    seconds(3.1f);
    EXPECT_GT(c.mover->distance(), covered) << "moving on from where it was, not from the path start";
    EXPECT_TRUE(c.behaviour->isWalking);
}

TEST_F(CharacterBehaviourTest, EveryStateSetsItsGaitAndPlaysTheClipOfItsNameOrOnlyRecordsItself) {
    enum Gait { Still, Walk, WalkSameSpeed, Run };
    struct Case {
        Anim state;
        bool playsClip;
        Gait gait;
    };
    // The gait does not follow from the name: Girl_normal_run_inPlace counts as a walk, and the
    // newspaper walk sets the walking flag but leaves the speed alone. NONE and the last four
    // states are recorded without playing a clip.
    const Case cases[] = {
        {Anim::NONE, false, Still},
        {Anim::unarmed_idle_01, true, Still},
        {Anim::texting_while_standing, true, Still},
        {Anim::Girl_walk_inPlace, true, Walk},
        {Anim::Girl_normal_run_inPlace, true, Walk},
        {Anim::fast_run_inPlace_Girl, true, Run},
        {Anim::Alert_02, true, Still},
        {Anim::standing_death_forward_01, true, Still},
        {Anim::death_from_back_headshot, true, Still},
        {Anim::walking_inPlace, true, Walk},
        {Anim::standard_run_inPlace, true, Run},
        {Anim::Suitcase_idle, true, Still},
        {Anim::Suitcase_walk, true, Walk},
        {Anim::Suitcase_Run, true, Run},
        {Anim::Suitcase_death, true, Still},
        {Anim::bag_exchange, true, Still},
        {Anim::bage_exchange_L, true, Still},
        {Anim::Driving, true, Still},
        {Anim::DrivingDeath, true, Still},
        {Anim::ExitCar, true, Still},
        {Anim::Shoot, true, Still},
        {Anim::front_death, true, Still},
        {Anim::right_death, true, Still},
        {Anim::left_death, true, Still},
        {Anim::flying_back_death, true, Still},
        {Anim::falling_back_death, true, Still},
        {Anim::hostage_idle, true, Still},
        {Anim::hostage_action, true, Still},
        {Anim::walking_inPlace_readingNewsPaper, true, WalkSameSpeed},
        {Anim::waving_hand, false, Still},
        {Anim::signal_transmitting, false, Still},
        {Anim::bomb_planting, false, Still},
        {Anim::locker_opening, false, Still},
    };
    // Differs from the walk speed of 2 and the run speed of 8, so a state that leaves the speed
    // alone can be told from one that sets it.
    constexpr float kUntouched = 5.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(clip(k.state));
        // A new character per state is needed because the walking and running flags stay set once
        // raised.
        Character c = character();
        c.mover->changeSpeed(kUntouched);
        // Gives the player a known clip first. A state without a clip of its own must leave this
        // one playing, while the others must replace it entirely.
        c.anim->play("NONE");
        c.behaviour->playAnimation(k.state);
        EXPECT_EQ(c.behaviour->_currentAnimstate, k.state);
        const std::vector<std::string> expected{k.playsClip ? clip(k.state) : std::string("NONE")};
        EXPECT_EQ(clipsPlaying(*c.anim), expected);
        EXPECT_EQ(c.behaviour->isWalking, k.gait == Walk || k.gait == WalkSameSpeed);
        EXPECT_EQ(c.behaviour->isRunning, k.gait == Run);
        const float speed = k.gait == Walk ? 2.0f : k.gait == Run ? 8.0f : kUntouched;
        EXPECT_FLOAT_EQ(c.mover->speed, speed);
        world.destroy(c.root);
        seconds(0.02f);
    }
}

// The two flags record that the character has walked or run at some time, not what it does now.
// After a walk, a run and an idle pose both are true, so code reading them cannot take them as
// exclusive.
TEST_F(CharacterBehaviourTest, WalkingAndRunningAreNeverCleared) {
    Character c = character();
    c.behaviour->playAnimation(Anim::Girl_normal_run_inPlace);
    c.behaviour->playAnimation(Anim::Suitcase_Run);
    c.behaviour->playAnimation(Anim::unarmed_idle_01);
    EXPECT_TRUE(c.behaviour->isWalking);
    EXPECT_TRUE(c.behaviour->isRunning);
}

TEST_F(CharacterBehaviourTest, AnIdleCharacterAlertedShowsItsAlertThenRunsItsPathAfterTheDelay) {
    Character c = character();
    c.behaviour->startCharacterBehaviour();
    c.behaviour->onAlert();
    EXPECT_TRUE(c.behaviour->isAlerted);
    EXPECT_EQ(alerted, std::vector<engine::GameObject*>{c.root});
    EXPECT_TRUE(c.anim->isPlaying(clip(Anim::Alert_02)));
    // The alert has to stop the pending idle walk, which would otherwise come due after the run
    // began and slow the character down.
    EXPECT_FALSE(c.behaviour->isSequenceRunning("moveAfterIdle"));
    // The checks at 1.9 s and 2.1 s bracket the delay between the alert and the run.
    seconds(1.9f);
    EXPECT_FALSE(c.mover->isMoving());
    seconds(0.2f);
    EXPECT_TRUE(c.mover->isMoving());
    EXPECT_FLOAT_EQ(c.mover->speed, 8.0f);
    EXPECT_TRUE(c.behaviour->isRunning);
    // Looks at the last playing clip alone, so the alert clip may still be listed before the run
    // clip.
    EXPECT_EQ(clipsPlaying(*c.anim).back(), clip(Anim::standard_run_inPlace));
    // Now 4.1 s after the start, beyond the idle time. A walk that had survived the alert would
    // have dropped the speed from 8 to 2.
    seconds(2.0f);
    EXPECT_FLOAT_EQ(c.mover->speed, 8.0f) << "the idle walk that was due never comes";
}

TEST_F(CharacterBehaviourTest, AWalkingCharacterAlertedHoldsItsPathAndResumesItAtRunSpeed) {
    Character c = character();
    c.behaviour->startCharacterBehaviour();
    // Long enough for the idle wait to end and the walk to be under way, so the alert meets a
    // moving follower and pauses it.
    seconds(4.0f);
    ASSERT_TRUE(c.behaviour->isWalking);
    const float before = c.mover->distance();
    c.behaviour->onAlert();
    EXPECT_TRUE(c.mover->isPaused());
    seconds(1.9f);
    EXPECT_FLOAT_EQ(c.mover->distance(), before);
    seconds(0.2f);
    EXPECT_FALSE(c.mover->isPaused());
    seconds(1.0f);
    // A second at run speed 8 covers at least about 8 units, while at walk speed 2 it would be
    // little more than 2, so a margin of 6 proves both the resume and the new speed.
    EXPECT_GT(c.mover->distance(), before + 6.0f) << "resumed where it stopped, at run speed";
}

TEST_F(CharacterBehaviourTest, OnlyTheFirstAlertOfALivingCharacterCounts) {
    Character c = character();
    c.behaviour->startCharacterBehaviour();
    c.behaviour->onAlert();
    seconds(1.0f);
    c.behaviour->onAlert();
    EXPECT_EQ(alerted.size(), 1u);
    // This is 2.1 s after the first alert but 1.1 s after the second. Had the second restarted the
    // delay, the character would still be standing.
    seconds(1.1f);
    EXPECT_TRUE(c.mover->isMoving()) << "a second alert does not push the run back";

    // The death handler is called directly here, without damage. An alert that follows neither
    // sets the flag nor raises the event, so the list keeps its single entry.
    Character dead = character();
    dead.behaviour->TovanCharacterDamage_onDie(dead.root);
    dead.behaviour->onAlert();
    EXPECT_FALSE(dead.behaviour->isAlerted);
    EXPECT_EQ(alerted.size(), 1u);
}

TEST_F(CharacterBehaviourTest, EscapeRaisesWithTheCharacterItselfAndADoneErrandOnlyWhenUnalerted) {
    Character c = character();
    engine::GameObject* waypointArg = world.createObject("Waypoint");
    // The waypoint object passed in is ignored: the event carries the character's own object, so
    // listeners learn who left.
    c.behaviour->characterDoneHisWork(waypointArg);
    EXPECT_EQ(escaped, std::vector<engine::GameObject*>{c.root});
    c.behaviour->onAlert();
    c.behaviour->characterDoneHisWork(waypointArg);
    EXPECT_EQ(escaped.size(), 1u) << "an alerted character is fleeing, not done";
    // Unlike a finished errand, an escape is raised even after an alert, and a null argument does
    // no harm. One errand and two escapes make the three entries.
    c.behaviour->characterEscaped(waypointArg);
    c.behaviour->characterEscaped(nullptr);
    EXPECT_EQ(escaped, (std::vector<engine::GameObject*>{c.root, c.root, c.root}));
}

TEST_F(CharacterBehaviourTest, WaypointEventsReachTheEscapeByName) {
    Character c = character();
    // The event list has one slot per waypoint, so index 2 is the third. The hook finds its class
    // and method by these strings, which must match the registered names.
    c.mover->events.resize(3);
    c.mover->events[2].addDynamic(c.root, "CharacterBehaviour", "characterEscaped");
    c.behaviour->run();
    // The checks at 12 s and 14 s bracket the arrival at that waypoint.
    seconds(12.0f);
    EXPECT_TRUE(escaped.empty());
    seconds(2.0f);
    EXPECT_EQ(escaped, std::vector<engine::GameObject*>{c.root});
}

TEST_F(CharacterBehaviourTest, DeathStopsThePathPlaysTheDeathClipOnceAndIsFinal) {
    Character c = character();
    c.behaviour->startCharacterBehaviour();
    c.behaviour->run();
    seconds(1.0f);
    c.behaviour->TovanCharacterDamage_onDie(c.root);
    EXPECT_TRUE(c.behaviour->isDead);
    EXPECT_FALSE(c.mover->isMoving());
    EXPECT_EQ(clipsPlaying(*c.anim), std::vector<std::string>{clip(Anim::standing_death_forward_01)});
    // Swapped so that a second death would show: if the handler ran again, the state would change
    // to front_death.
    c.behaviour->_deathAnimState = Anim::front_death;
    c.behaviour->TovanCharacterDamage_onDie(c.root);
    EXPECT_EQ(c.behaviour->_currentAnimstate, Anim::standing_death_forward_01)
        << "a second death does nothing";
    // A run asked for after death must be refused. The wait that follows also outlasts the idle
    // wait armed at the start.
    c.behaviour->run();
    seconds(3.5f);
    EXPECT_FALSE(c.mover->isMoving());
}

TEST_F(CharacterBehaviourTest, ADeathDuringTheIdleOrTheAlertDelayKeepsTheCharacterDown) {
    Character idle = character();
    idle.behaviour->startCharacterBehaviour();
    idle.behaviour->TovanCharacterDamage_onDie(idle.root);
    Character alert = character();
    alert.behaviour->startCharacterBehaviour();
    alert.behaviour->onAlert();
    alert.behaviour->TovanCharacterDamage_onDie(alert.root);
    // Four seconds outlast both the idle wait and the alert delay, so a sequence that death failed
    // to stop would have moved one of the two characters or replaced its death clip.
    seconds(4.0f);
    for (const Character* c : {&idle, &alert}) {
        EXPECT_FALSE(c->mover->isMoving());
        EXPECT_EQ(c->behaviour->_currentAnimstate, Anim::standing_death_forward_01);
    }
}

TEST_F(CharacterBehaviourTest, SlowDownFreezesTheClipAndThePathAndCancelsThePendingRun) {
    Character c = character();
    c.behaviour->startCharacterBehaviour();
    // The character is already walking, so the alert pauses the path and schedules a run. The
    // slowdown therefore has a paused path and a pending run to deal with.
    seconds(3.5f);
    c.behaviour->onAlert();
    c.behaviour->SlowDown();
    EXPECT_FLOAT_EQ(c.anim->state(clip(Anim::Alert_02))->speed, 0.01f);
    // The slowdown reaches the clip of the current state, while the walk clip played earlier keeps
    // its normal speed.
    EXPECT_FLOAT_EQ(c.anim->state(clip(Anim::walking_inPlace))->speed, 1.0f);
    EXPECT_TRUE(c.mover->isPaused());
    // Well beyond the alert delay: the pending run is cancelled, so nothing resumes the path.
    seconds(5.0f);
    EXPECT_FALSE(c.behaviour->isRunning);
    EXPECT_TRUE(c.mover->isPaused());
}

TEST_F(CharacterBehaviourTest, WithoutAPathAnAlertedCharacterOnlyShowsItsAlert) {
    // The second argument leaves the path out. Both waits below run past their delays, yet neither
    // the walk nor the run begins, since with nothing to follow the character stays in its pose
    // and its flags stay false.
    Character c = character(CharacterTypeEnum::POLICE, false);
    c.behaviour->startCharacterBehaviour();
    seconds(3.5f);
    c.behaviour->onAlert();
    seconds(2.5f);
    EXPECT_FALSE(c.behaviour->isRunning || c.behaviour->isWalking);
    EXPECT_EQ(c.behaviour->_currentAnimstate, Anim::Alert_02);
}

TEST_F(CharacterBehaviourTest, LevelDataSetsTheFieldsByNameWithTheKindUnderEitherKey) {
    // Fields may sit beside the component's type or in a nested "fields" object. Beside it, "type"
    // already names the component, so the kind goes under "characterType"; inside "fields" the key
    // "type" is free for it. Enum values are accepted by name or by number, also mixed within one
    // array.
    const engine::LoadResult loaded = engine::SceneLoader::load(world, nlohmann::json::parse(R"({"objects": [
        {"name": "Cop", "components": [{"type": "CharacterBehaviour", "characterType": "POLICE",
            "_walkSpeed": 1.5, "_runSpeed": 6, "timeBeforeWalk": 4, "timeBeforeRun": 1,
            "isReadingNewsPaper": true, "startAnimState": "Suitcase_idle", "_alertAnimState": "Alert_02",
            "_deathAnimState": "front_death", "_runAnimState": "Suitcase_Run",
            "_bombDeathAnimState": "flying_back_death", "HeadshotKill": true, "isOnVehicle": true,
            "isLaserEnemy": true, "debugLog": true, "_animationsSeq": ["waving_hand", 17]}]},
        {"name": "Girl", "components": [{"type": "CharacterBehaviour",
            "fields": {"type": "CIVILIANFEMALE", "startAnimState": 2}}]}]})"),
                                                                "characters.json");
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.errors, 0);
    ASSERT_EQ(loaded.roots.size(), 2u);
    const auto* cop = loaded.roots[0]->getComponent<CharacterBehaviour>();
    const auto* girl = loaded.roots[1]->getComponent<CharacterBehaviour>();
    ASSERT_NE(cop, nullptr);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(cop->type, CharacterTypeEnum::POLICE);
    EXPECT_FLOAT_EQ(cop->_walkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(cop->_runSpeed, 6.0f);
    EXPECT_EQ(cop->timeBeforeWalk, 4);
    EXPECT_EQ(cop->timeBeforeRun, 1);
    EXPECT_EQ(cop->startAnimState, Anim::Suitcase_idle);
    EXPECT_EQ(cop->_deathAnimState, Anim::front_death);
    EXPECT_EQ(cop->_runAnimState, Anim::Suitcase_Run);
    EXPECT_EQ(cop->_bombDeathAnimState, Anim::flying_back_death);
    EXPECT_TRUE(cop->isReadingNewsPaper && cop->HeadshotKill && cop->isOnVehicle && cop->isLaserEnemy &&
                cop->debugLog);
    // The name and the number 17 both resolve, the number to Driving. In the same way the girl's
    // start state 2 becomes texting_while_standing.
    EXPECT_EQ(cop->_animationsSeq, (std::vector<Anim>{Anim::waving_hand, Anim::Driving}));
    EXPECT_EQ(girl->type, CharacterTypeEnum::CIVILIANFEMALE);
    EXPECT_EQ(girl->startAnimState, Anim::texting_while_standing);
}

}  // namespace
}  // namespace characters_test
