/*
 * Drives an animal through its whole life: idling, walking a path, being alerted, running,
 * escaping and dying. startAnimalBehaviour sets the first state, onAlert replaces a pending walk
 * with a delayed run, and the death handler stops the movement, plays a sound and either shows the
 * death clip or lets a bird fall until a ground test finds a landing place. Delays run as named
 * sequences, so the tests step the clock and compare clips, path distance and flags around each
 * due time. A static list collects the objects passed to the alert and escape events.
 */
#include "game/front/menus/MenuWorld.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/sound/SoundManager.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "support/EmptyClips.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace actors_test {
namespace {

using game::AnimalAnimEnum;
using game::AnimalBehaviour;
using game::AnimalType;
using FX = game::SoundManager::FX;

// What the animal events were raised with.
std::vector<engine::GameObject*>& heard() {
    // The list is shared by all tests in the process, so a test that reads it clears it first.
    static std::vector<engine::GameObject*> objects;
    return objects;
}
// A free function has a fixed address, so the same &hear that was added to a static event can be
// removed at the end. A handler left in place would go on recording in later tests.
void hear(engine::GameObject* go) {
    heard().push_back(go);
}

const std::vector<std::string> kClips{"Idle", "Walk", "Run", "Alert", "Death", "Attack", "Falling"};

// An animal as its prefab lays it out, on a straight 100-unit path, with the shipped sound manager
// listening for its death sounds.
class AnimalFixture : public menus_test::MenuWorld {
protected:
    AnimalFixture() {
        engine::installPhysics(world);
        engine::installAnimation(world);
        engine::installMotion(world);
        sounds = instantiate("prefabs/SoundManager")->getComponent<game::SoundManager>();
        engine::GameObject* pathObj = world.createObject("Path");
        path = pathObj->addComponent<engine::SplinePath>();
        // The path is 100 units long, so the fixture's run speed of 8 passes the middle point
        // after 6.25 s and the end after 12.5 s.
        path->points = {{0, 1, 0}, {0, 1, 50}, {0, 1, 100}};
        path->rebuild();
    }

    AnimalBehaviour* animal(AnimalType type = AnimalType::Terrestial, bool withPath = true) {
        root = world.createObject("Animal");
        // The object stays inactive while components are added and fields are set, so the
        // behaviour wakes with its player, path and receiver already in place. Activating it
        // earlier would run the wake-up on a half-built animal.
        root->setActive(false);
        root->setLayer(15);
        root->setTag("Flesh");
        root->addComponent<game::TovanAnimalDamage>();
        anim = testing_support::addEmptyClips(*root, kClips,
                                              {.wrap = engine::WrapMode::Loop, .playAutomatically = true});
        root->addComponent<engine::CapsuleCollider>();
        // A flying animal gets a kinematic body, which keeps physics from pulling it down until
        // its death turns that off. The body member is assigned only in this branch, and mover
        // only when a path is wanted.
        if (type == AnimalType::Flying) {
            body = root->addComponent<engine::Rigidbody>();
            body->isKinematic = true;
        }
        if (withPath) {
            mover = root->addComponent<engine::SplineMover>();
            mover->path = path;
        }
        behaviour = root->addComponent<AnimalBehaviour>();
        behaviour->animalType = type;
        behaviour->_walkSpeed = 2;
        behaviour->_runSpeed = 8;
        // These two delays set most of the timings below: an idle animal walks after 3 s, and an
        // alerted one runs after 2 s.
        behaviour->timeBeforeWalk = 3;
        behaviour->timeBeforeRun = 2;
        behaviour->startAnimState = AnimalAnimEnum::Idle;
        behaviour->_alertAnimState = AnimalAnimEnum::Alert;
        behaviour->_runAnimState = AnimalAnimEnum::Run;
        behaviour->_deathAnimState = AnimalAnimEnum::Death;
        behaviour->HitSoundNo = 2;
        root->setActive(true);
        return behaviour;
    }

    engine::GameObject* ground(const std::string& tag, float topY, int layer = 0, bool trigger = false) {
        engine::GameObject* go = world.createObject(tag + "Slab");
        go->setTag(tag);
        go->setLayer(layer);
        // The box is 1 unit thick and centred on its position, so the centre goes half a unit
        // below the wanted surface: topY 0 gives y -0.5 and a top at 0. With a side of 400 around
        // z 50, it extends well past both ends of the path.
        go->transform().setPosition({0, topY - 0.5f, 50});
        auto* box = go->addComponent<engine::BoxCollider>();
        box->size = {400, 1, 400};
        box->isTrigger = trigger;
        return go;
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.tick(0.02f);
    }
    bool playing(const char* clip) const { return anim->isPlaying(clip); }
    // A state counts only when it is enabled and has weight, so a clip that has been faded out
    // completely is left out. Comparing the whole list also proves that no other clip is still
    // blending in.
    std::vector<std::string> clipsPlaying() const {
        std::vector<std::string> names;
        for (const auto& s : anim->states())
            if (s->enabled && s->weight > 0) names.push_back(s->name());
        return names;
    }
    bool sounding(FX fx) const {
        engine::AudioSource* voice = sounds->voiceFor(fx);
        return voice && voice->isPlaying();
    }

    game::SoundManager* sounds = nullptr;
    engine::SplinePath* path = nullptr;
    engine::GameObject* root = nullptr;
    engine::Animation* anim = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SplineMover* mover = nullptr;
    AnimalBehaviour* behaviour = nullptr;
};

TEST_F(AnimalFixture, WakeCachesThePlayerThePathAndTheReceiverOfItsOwnObject) {
    animal();
    EXPECT_EQ(behaviour->_animationComp.get(), anim);
    EXPECT_EQ(behaviour->_spMove.get(), mover);
    EXPECT_EQ(behaviour->animalDmgScript.get(), root->getComponent<game::TovanAnimalDamage>());
}

TEST_F(AnimalFixture, AnIdleAnimalWalksItsPathAfterItsIdleTime) {
    animal();
    // The follower is switched off first to show that startAnimalBehaviour enables it, although
    // the movement itself waits for the idle time.
    mover->setEnabled(false);
    behaviour->startAnimalBehaviour();
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(playing("Idle"));
    seconds(2.9f);
    EXPECT_FALSE(mover->isMoving());
    seconds(0.2f);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FLOAT_EQ(mover->speed, 2.0f);
    EXPECT_TRUE(behaviour->isWalking);
    EXPECT_EQ(behaviour->_currentAnimstate, AnimalAnimEnum::Walk);
    EXPECT_EQ(clipsPlaying(), std::vector<std::string>{"Walk"});
}

TEST_F(AnimalFixture, AFollowerThatStartsOnItsOwnIsNotRestartedAfterTheIdleTime) {
    animal();
    mover->startOnAwake = true;
    mover->startMove();
    seconds(1.0f);
    // The distance is taken after the follower has moved for a second on its own. A restart at the
    // end of the 3 s idle time would leave it only 0.1 s of walking from the path start, about 0.2
    // units.
    const float covered = mover->distance();
    behaviour->startAnimalBehaviour();
    seconds(3.1f);
    EXPECT_GT(mover->distance(), covered) << "moving on from where it was, not from the path start";
    EXPECT_TRUE(behaviour->isWalking);
}

TEST_F(AnimalFixture, AWalkingStartSetsTheWalkButLeavesThePathToTheLevel) {
    animal();
    behaviour->startAnimState = AnimalAnimEnum::Walk;
    behaviour->startAnimalBehaviour();
    EXPECT_TRUE(behaviour->isWalking);
    EXPECT_FLOAT_EQ(mover->speed, 2.0f);
    EXPECT_TRUE(playing("Walk"));
    // Five seconds exceed the 3 s idle time, so a delayed walk scheduled by mistake would have
    // moved the follower by now.
    seconds(5.0f);
    EXPECT_FALSE(mover->isMoving());
}

TEST_F(AnimalFixture, AnIdleAnimalAlertedPlaysAlertThenRunsItsPathAfterTheDelay) {
    animal();
    behaviour->startAnimalBehaviour();
    behaviour->onAlert();
    EXPECT_TRUE(behaviour->isAlerted);
    EXPECT_TRUE(playing("Alert"));
    // The pending walk has to be cancelled by the alert, or it would fire at 3 s, one second after
    // the run began, and send the animal back to the path start.
    EXPECT_FALSE(behaviour->isSequenceRunning("moveAfterIdle"));
    seconds(1.9f);
    EXPECT_FALSE(mover->isMoving());
    seconds(0.2f);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_FLOAT_EQ(mover->speed, 8.0f);
    EXPECT_TRUE(behaviour->isRunning);
    EXPECT_EQ(clipsPlaying().back(), "Run");
    seconds(5.0f);
    // At 7.1 s the run has lasted about 5.1 s, which at speed 8 gives some 40 units. A restart at
    // 3 s would have reached about 33 at most, so 35 separates the two outcomes.
    EXPECT_GT(mover->distance(), 35.0f) << "the idle walk that was due does not restart the path";
    EXPECT_FLOAT_EQ(mover->speed, 8.0f);
}

TEST_F(AnimalFixture, AWalkingAnimalAlertedHoldsItsPathAndResumesItAtRunSpeed) {
    animal();
    behaviour->startAnimalBehaviour();
    // The walk begins at 3 s, so after 4 s the animal has covered about 2 units and its distance
    // differs clearly from the path start.
    seconds(4.0f);
    ASSERT_TRUE(behaviour->isWalking);
    const float before = mover->distance();
    behaviour->onAlert();
    EXPECT_TRUE(mover->isPaused());
    EXPECT_TRUE(playing("Alert"));
    // The run is due 2 s after the alert: at 1.5 s the follower must still be held in place, and
    // at 2.1 s it must be moving again.
    seconds(1.5f);
    EXPECT_FLOAT_EQ(mover->distance(), before);
    seconds(0.6f);
    EXPECT_FALSE(mover->isPaused());
    EXPECT_FLOAT_EQ(mover->speed, 8.0f);
    seconds(1.0f);
    EXPECT_GT(mover->distance(), before + 6.0f) << "resumed where it stopped, at run speed";
}

TEST_F(AnimalFixture, ARunningAnimalAlertedKeepsRunningWithoutTheAlertClip) {
    animal();
    behaviour->startAnimalBehaviour();
    behaviour->run();
    ASSERT_TRUE(behaviour->isRunning);
    seconds(1.0f);
    const float before = mover->distance();
    behaviour->onAlert();
    EXPECT_FALSE(playing("Alert"));
    EXPECT_TRUE(playing("Run"));
    EXPECT_FALSE(mover->isPaused());
    seconds(2.1f);
    // Running on for 2.1 s at speed 8 adds about 16.8 units. A hold during the alert or a restart
    // at its end would stay far below the 15 asked for.
    EXPECT_GT(mover->distance(), before + 15.0f) << "not restarted from the path start";
}

TEST_F(AnimalFixture, OnlyTheFirstAlertOfALivingAnimalCountsAndRaisesTheEvent) {
    heard().clear();
    AnimalBehaviour::OnAnimalAlert.add(&hear);

    animal();
    behaviour->startAnimalBehaviour();
    behaviour->onAlert();
    seconds(1.0f);
    behaviour->onAlert();
    EXPECT_EQ(heard(), std::vector<engine::GameObject*>{root});
    // The clock is now 2.1 s past the first alert. Had the second alert, given at 1 s, restarted
    // the delay, the run would not be due until 3 s.
    seconds(1.1f);
    EXPECT_TRUE(mover->isMoving()) << "a second alert does not push the run back";

    animal();
    behaviour->startAnimalBehaviour();
    behaviour->TovanAnimalDamage_onDie(root);
    // The second animal is already dead, so its alert must neither set the flag nor raise the
    // event, and the list keeps its single entry.
    behaviour->onAlert();
    EXPECT_FALSE(behaviour->isAlerted);
    EXPECT_EQ(heard().size(), 1u);
    AnimalBehaviour::OnAnimalAlert.remove(&hear);
}

TEST_F(AnimalFixture, WithoutAPathAnAlertedAnimalOnlyShowsItsAlert) {
    animal(AnimalType::Terrestial, false);
    behaviour->startAnimalBehaviour();
    behaviour->onAlert();
    // The wait goes past the 2 s run delay, so a run attempted without a follower would show up in
    // isRunning.
    seconds(2.5f);
    EXPECT_FALSE(behaviour->isRunning);
    EXPECT_TRUE(playing("Alert"));
}

TEST_F(AnimalFixture, EveryStateStoresItselfAndPlaysTheClipOfItsNameOrNone) {
    struct Case {
        AnimalAnimEnum state;
        const char* clip;  // null: the state is only recorded
    };
    const Case cases[] = {
        {AnimalAnimEnum::Walk, "Walk"},       {AnimalAnimEnum::Run, "Run"},
        {AnimalAnimEnum::Death, "Death"},     {AnimalAnimEnum::Idle, "Idle"},
        {AnimalAnimEnum::Attack, "Attack"},   {AnimalAnimEnum::Alert, "Alert"},
        {AnimalAnimEnum::Falling, "Falling"}, {AnimalAnimEnum::NONE, nullptr},
        {AnimalAnimEnum::Hit_Left, nullptr},  {AnimalAnimEnum::Hit_Right, nullptr},
        {AnimalAnimEnum::Hit_Front, nullptr}, {AnimalAnimEnum::Hit_Back, nullptr},
    };
    animal();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        anim->stop();
        // Idle is started afresh as a background clip for each case. If it is still playing after
        // the call, the state started no clip of its own; if it has stopped, another clip took
        // over.
        anim->play("Idle");
        behaviour->playAnimation(c.state);
        EXPECT_EQ(behaviour->_currentAnimstate, c.state);
        EXPECT_EQ(playing("Idle"), c.clip == nullptr || std::string(c.clip) == "Idle");
        if (c.clip) {
            EXPECT_TRUE(playing(c.clip));
        }
    }
    // Walk and Run come first in the table, so both flags have survived the ten states that
    // followed.
    EXPECT_TRUE(behaviour->isWalking && behaviour->isRunning) << "walking and running are never cleared";
}

TEST_F(AnimalFixture, AGroundAnimalDiesWhereItStandsWithItsDeathClipAndSoundOnce) {
    animal();
    behaviour->startAnimalBehaviour();
    behaviour->run();
    seconds(1.0f);
    // The position is taken while the animal would still be running; a path that kept going would
    // carry it about 8 units further during the next second.
    const engine::Vec3 where = root->transform().position();
    behaviour->TovanAnimalDamage_onDie(root);
    EXPECT_TRUE(behaviour->isDead);
    EXPECT_FALSE(mover->isMoving());
    EXPECT_EQ(clipsPlaying(), std::vector<std::string>{"Death"});
    EXPECT_TRUE(sounding(FX::DeerHit));
    seconds(1.0f);
    EXPECT_EQ(root->transform().position(), where);
    // The voice is silenced by hand, because a sound left over from the first death could not be
    // told apart from one started by the second.
    sounds->voiceFor(FX::DeerHit)->stop();
    behaviour->TovanAnimalDamage_onDie(root);
    EXPECT_FALSE(sounding(FX::DeerHit)) << "a second death does nothing";
    behaviour->run();
    EXPECT_FALSE(mover->isMoving());
}

TEST_F(AnimalFixture, TheDeathSoundFollowsHitSoundNo) {
    struct Case {
        int hitSoundNo;
        std::vector<FX> sounds;
    };
    // The numbers 0, 1 and 2 each select one sound, while 3 and -1 lie outside that range and must
    // stay silent.
    const Case cases[] = {
        {0, {FX::CowHit}}, {1, {FX::Tiger_LionHit}}, {2, {FX::DeerHit}}, {3, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitSoundNo);
        // All three voices are stopped before each case, or a sound from the previous animal would
        // count against this one.
        for (FX fx : {FX::CowHit, FX::Tiger_LionHit, FX::DeerHit}) sounds->voiceFor(fx)->stop();
        animal();
        behaviour->HitSoundNo = c.hitSoundNo;
        behaviour->TovanAnimalDamage_onDie(root);
        for (FX fx : {FX::CowHit, FX::Tiger_LionHit, FX::DeerHit}) {
            const bool wanted = std::find(c.sounds.begin(), c.sounds.end(), fx) != c.sounds.end();
            EXPECT_EQ(sounding(fx), wanted) << static_cast<int>(fx);
        }
    }
}

TEST_F(AnimalFixture, ABirdShotInFlightFallsUntilTheGroundIsNearThenPlaysDeath) {
    ground("Ground", 0.0f);
    animal(AnimalType::Flying, false);
    // Without a path, nothing but the falling body can change the height, so the drop measured
    // below comes from physics alone.
    root->transform().setPosition({0, 20, 10});
    behaviour->TovanAnimalDamage_onDie(root);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(playing("Falling"));
    // Half a second takes the bird more than 1 unit down from 20 while the ground is still far
    // below, which is why Death must not play yet.
    seconds(0.5f);
    EXPECT_LT(root->transform().position().y, 19.0f);
    EXPECT_FALSE(playing("Death"));
    seconds(2.5f);
    EXPECT_TRUE(playing("Death"));
    EXPECT_EQ(behaviour->_currentAnimstate, AnimalAnimEnum::Death);
    EXPECT_TRUE(body->isKinematic) << "it lies where it landed";
    EXPECT_LT(root->transform().position().y, 2.5f);
    // The ground test repeats while the bird falls and has to end at the landing, when the body
    // becomes kinematic again.
    EXPECT_FALSE(behaviour->isSequenceRunning("GroundDetector"));
}

TEST_F(AnimalFixture, ABirdOverSomethingNotTaggedGroundNeverPlaysDeath) {
    ground("Untagged", 0.0f);
    animal(AnimalType::Flying);
    root->transform().setPosition({0, 10, 10});
    behaviour->TovanAnimalDamage_onDie(root);
    seconds(4.0f);
    EXPECT_FALSE(playing("Death"));
    EXPECT_TRUE(playing("Falling"));
    // The slab is solid but has the wrong tag, so the test keeps searching instead of accepting it
    // as ground.
    EXPECT_TRUE(behaviour->isSequenceRunning("GroundDetector"));
}

// The water surface never stops the ground test: a bird on a shallow pond's surface still finds the
// bed below it, and one that sinks through open water lands on the bed.
TEST_F(AnimalFixture, ABirdShotOverWaterLandsOnTheBedBelowTheSurface) {
    struct Case {
        const char* name;
        bool surfaceIsTrigger;
        float bedY;
        float maxRestY;
        float minRestY;
    };
    // In the first case the surface at 0 is solid and holds the bird up, with the bed half a unit
    // below, so it rests between 0 and 3. In the second the surface is a trigger that lets it
    // through to the bed at -3, so it must end below -0.5 but not under -4.
    const Case cases[] = {
        {"shallow pond with a solid surface", false, -0.5f, 3.0f, 0.0f},
        {"open water over a deep bed", true, -3.0f, -0.5f, -4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* bed = ground("Ground", c.bedY);
        engine::GameObject* water = ground("Water", 0.0f, AnimalBehaviour::kWaterLayer, c.surfaceIsTrigger);
        animal(AnimalType::Flying);
        root->transform().setPosition({0, 10, 10});
        behaviour->TovanAnimalDamage_onDie(root);
        seconds(4.0f);
        EXPECT_TRUE(playing("Death"));
        EXPECT_LT(root->transform().position().y, c.maxRestY);
        EXPECT_GT(root->transform().position().y, c.minRestY);
        // Both slabs are removed along with the bird, because the next case places its own at
        // other heights and the old bed would catch the fall first. The short step lets the world
        // run on before they are built.
        for (engine::GameObject* go : {bed, water, root}) world.destroy(go);
        seconds(0.1f);
    }
}

TEST_F(AnimalFixture, SlowDownFreezesTheClipAndThePathAndCancelsThePendingRun) {
    animal();
    behaviour->startAnimalBehaviour();
    seconds(3.5f);
    // The animal has been walking since 3 s, so this alert pauses the path, makes Alert the
    // current clip and schedules the run that SlowDown must cancel.
    behaviour->onAlert();
    behaviour->SlowDown();
    EXPECT_FLOAT_EQ(anim->state("Alert")->speed, 0.01f);
    // Walk keeps its normal speed, since SlowDown acts on the clip of the current state and not on
    // the whole player.
    EXPECT_FLOAT_EQ(anim->state("Walk")->speed, 1.0f);
    EXPECT_TRUE(mover->isPaused());
    seconds(5.0f);
    EXPECT_FALSE(behaviour->isRunning) << "the run is cancelled for good";
    EXPECT_TRUE(mover->isPaused());
}

TEST_F(AnimalFixture, SlowDownStopsAFallingBirdsGroundTest) {
    ground("Ground", 0.0f);
    animal(AnimalType::Flying);
    root->transform().setPosition({0, 10, 10});
    behaviour->TovanAnimalDamage_onDie(root);
    // The call comes while the ground test is running; the slab below is a valid landing place, so
    // Death would follow if the test were not stopped.
    behaviour->SlowDown();
    EXPECT_FLOAT_EQ(anim->state("Falling")->speed, 0.01f);
    seconds(3.0f);
    EXPECT_FALSE(playing("Death"));
}

TEST_F(AnimalFixture, WaypointCallsEscapeWithTheAnimalItselfAndPlayANamedClip) {
    heard().clear();
    AnimalBehaviour::OnAnimalEscaped.add(&hear);
    animal();
    // There is one event slot per path point: slot 1 fires at the middle and slot 2 at the end.
    mover->events.resize(3);
    mover->events[1].add(root, "AnimalBehaviour", "ReachedEndPoint", std::string("Idle"));
    mover->events[2].addDynamic(root, "AnimalBehaviour", "animalEscaped");
    behaviour->run();
    // At speed 8 the animal passes the middle at 6.25 s and the end at 12.5 s. The check at 7 s
    // therefore sees the named clip but no escape yet, and the one at 14 s sees both points
    // passed.
    seconds(7.0f);
    EXPECT_TRUE(playing("Idle"));
    EXPECT_TRUE(heard().empty());
    seconds(7.0f);
    EXPECT_EQ(heard(), std::vector<engine::GameObject*>{root});
    AnimalBehaviour::OnAnimalEscaped.remove(&hear);
}

TEST_F(AnimalFixture, LevelDataSetsEveryFieldByName) {
    // Enum fields are written by name in the data, and the strings must match the registered
    // names. The values differ from those the fixture uses, so they can't come from its setup.
    const engine::LoadResult loaded = engine::SceneLoader::load(world, nlohmann::json::parse(R"({"objects": [{
        "name": "Stag", "layer": 15, "tag": "Flesh",
        "components": [{"type": "AnimalBehaviour", "animalType": "Flying", "_walkSpeed": 1.2, "_runSpeed": 7,
            "timeBeforeWalk": 25, "timeBeforeRun": 1, "isAlerted": true, "isExploded": true,
            "startAnimState": "Walk", "_alertAnimState": "Run", "_deathAnimState": "Death",
            "_runAnimState": "Run", "targetType": "OTHER", "HeadshotKill": true, "HitSoundNo": 3,
            "debugLog": true}]}]})"),
                                                                "stag.json");
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.errors, 0);
    ASSERT_EQ(loaded.roots.size(), 1u);
    engine::GameObject* go = loaded.roots[0];
    const auto* b = go->getComponent<AnimalBehaviour>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->animalType, AnimalType::Flying);
    EXPECT_FLOAT_EQ(b->_walkSpeed, 1.2f);
    EXPECT_FLOAT_EQ(b->_runSpeed, 7.0f);
    EXPECT_EQ(b->timeBeforeWalk, 25);
    EXPECT_EQ(b->timeBeforeRun, 1);
    EXPECT_TRUE(b->isAlerted && b->isExploded && b->HeadshotKill && b->debugLog);
    EXPECT_EQ(b->startAnimState, AnimalAnimEnum::Walk);
    EXPECT_EQ(b->_alertAnimState, AnimalAnimEnum::Run);
    EXPECT_EQ(b->_runAnimState, AnimalAnimEnum::Run);
    // The data key is targetType while the member is called type, so the mapping between the two
    // is checked here.
    EXPECT_EQ(b->type, game::AnimalTypeEnum::OTHER);
    EXPECT_EQ(b->HitSoundNo, 3);
}

}  // namespace
}  // namespace actors_test
