/*
 * Runs combat NPCs through seconds of game time and checks what their AI does: when it shoots and
 * reloads, what it sees and hears, how wounds change it and how it patrols. A test places a
 * soldier with npc(), passing AI fields as JSON, then moves the clock with frame(), seconds() or
 * watch() and reads the AI's state or the gunner's shot counter. The player stays near the origin,
 * so distances follow from a soldier's coordinates. NpcPatrol adds routes, built before the NPC
 * that names them except in the last test, where load order is the subject.
 */
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/npc/AI.h"
#include "game/world/npc/LocationDamageModified.h"
#include "game/world/npc/NpcWorld.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcGunner.h"
#include "kit/PatrolRoute.h"
#include "kit/PlayerVitals.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace npc_test {
namespace {

class NpcAI : public NpcWorld {
protected:
    // Steps the clock for `s` game seconds, noting the game time of every shot `soldier` fires.
    std::vector<double> watch(engine::GameObject* soldier, float s) {
        std::vector<double> shots;
        kit::NpcGunner* gun = gunner(soldier);
        // Counting starts from the present total, so rounds fired before the call are left out and
        // one watch can follow another on the same soldier.
        int seen = gun->shotsFired;
        // At 60 frames a second, 14 s becomes 840 frames; a fraction of a frame is dropped.
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            frame();
            // Two rounds fired within one frame both get that frame's time, and neither is lost.
            for (; seen < gun->shotsFired; ++seen) shots.push_back(world.clock().time());
        }
        return shots;
    }

    // Sends the damage through the body zone as a hit by the player, so the AI reacts as if shot
    // although no gun is fired.
    void hit(engine::GameObject* soldier, float damage) {
        zone(bodyZone(soldier))
            ->ApplyDamage(damage, {0, 0, 1}, camera->transform().position(), &player->transform(), true,
                          false);
    }

    float distanceToPlayer(engine::GameObject* soldier) const {
        return glm::length(soldier->transform().position() - player->transform().position());
    }
};

TEST_F(NpcAI, AWatchingNpcShootsThreeRoundsReloadsForFourSecondsAndShootsAgain) {
    // At 20 units the player is inside both the sight range of 60 and the shooting range of 30, so
    // the soldier can fire without coming closer. Yaw 180 turns it from +Z to face him.
    engine::GameObject* soldier = npc({0, 0, 20}, 180.0f, R"("shootRange": 30, "attackRange": 60)");
    const std::vector<double> shots = watch(soldier, 14.0f);
    // Entries up to shots[3] are read below, so fewer than four shots must end the test here.
    ASSERT_GE(shots.size(), 4u);
    EXPECT_LT(shots[1] - shots[0], 3.0) << "one magazine";
    EXPECT_LT(shots[2] - shots[1], 3.0);
    // This gap lies between the third and fourth rounds: 1.0 + 3.0 - 0.35 is 3.65 s, and 0.02 s, a
    // little over one frame, allows for times being noted in whole frames.
    EXPECT_GE(shots[3] - shots[2], 1.0 + 3.0 - 0.35 - 0.02)
        << "start of the reload, its clip, less the shot's delay";
    // Each round is expected to take 8 hit points, so six shots would leave 100 - 48 = 52.
    EXPECT_FLOAT_EQ(vitals->hitPoints, 100.0f - 8.0f * static_cast<float>(shots.size()));
    EXPECT_LT(distanceToPlayer(soldier), 20.5f) << "within shooting range it holds its post";
}

TEST_F(NpcAI, TheReloadPlaysItsClipWhileTheGunIsSilent) {
    engine::GameObject* soldier = npc({0, 0, 20}, 180.0f, R"("shootRange": 30, "attackRange": 60)");
    game::AI* brain = ai(soldier);
    auto* anim = soldier->getComponent<engine::Animation>();
    bool reloadSeen = false;
    // Starts at -1 so that a count which was not taken differs from a count of zero shots.
    int shotsWhileReloading = -1;
    for (int i = 0; i < 14 * 60 && !reloadSeen; ++i) {
        frame();
        // The flag and the clip must hold in the same frame; the loop ends at the first such
        // frame, so the count is taken early in the reload.
        if (brain->isReloading && anim->isPlaying("Reload")) {
            reloadSeen = true;
            shotsWhileReloading = gunner(soldier)->shotsFired;
        }
    }
    ASSERT_TRUE(reloadSeen);
    EXPECT_EQ(shotsWhileReloading, 3);
    // Two seconds is shorter than the 3 s that the timing test allows for the clip, so the
    // magazine cannot be full again yet.
    seconds(2.0f);
    EXPECT_EQ(gunner(soldier)->shotsFired, 3) << "still reloading";
}

TEST_F(NpcAI, WhatTheNpcCanSeeDecidesWhetherItShoots) {
    struct Case {
        const char* name;
        // 180 faces the player, 0 faces away from him along +Z.
        float yaw;
        const char* fields;
        int wallLayer;  // -1: no wall
        bool shoots;
    };
    // The soldier stands 20 units off in each case, so an attackRange of 15 falls short and one of
    // 60 reaches. Layers 10 and 20 block its view, layer 1 does not.
    for (const Case c : {
             Case{"in sight", 180.0f, R"("shootRange": 30, "attackRange": 60)", -1, true},
             Case{"beyond the sight range", 180.0f, R"("shootRange": 30, "attackRange": 15)", -1, false},
             Case{"behind its back", 0.0f, R"("shootRange": 30, "attackRange": 60)", -1, false},
             Case{"behind a layer-10 wall", 180.0f, R"("shootRange": 30, "attackRange": 60)", 10, false},
             Case{"behind a layer-20 wall", 180.0f, R"("shootRange": 30, "attackRange": 60)", 20, false},
             Case{"behind glass it sees through", 180.0f, R"("shootRange": 30, "attackRange": 60)", 1, true},
         }) {
        SCOPED_TRACE(c.name);
        // The wall stands at z = 10, halfway between the two, and is 3 high around a centre at
        // 1.5, so it reaches down to the ground.
        engine::GameObject* wall =
            c.wallLayer < 0 ? nullptr : box("Wall", {0, 1.5f, 10}, {6, 3, 0.3f}, c.wallLayer);
        engine::GameObject* soldier = npc({0, 0, 20}, c.yaw, c.fields);
        const auto shots = watch(soldier, 5.0f);
        EXPECT_EQ(!shots.empty(), c.shoots);
        EXPECT_EQ(ai(soldier)->targetVisible, c.shoots);
        if (c.wallLayer == 10) {
            EXPECT_TRUE(ai(soldier)->sightBlocked);
            // The same soldier is watched on, which shows that a blocked view is tested again and
            // does not put it off for good.
            wall->setActive(false);
            EXPECT_FALSE(watch(soldier, 4.0f).empty()) << "the wall gone, it shoots";
        }
        // The cases share one world and one player, so the old soldier and wall must go and his
        // hit points be restored, or they would affect the next case.
        soldier->setActive(false);
        if (wall) wall->setActive(false);
        vitals->hitPoints = 100.0f;
    }
}

TEST_F(NpcAI, AHitWidensTheSightSixfoldForSixSeconds) {
    // Sight of 5 does not reach the player at 20; six times that is 30, which does.
    engine::GameObject* soldier = npc({0, 0, 20}, 180.0f, R"("shootRange": 30, "attackRange": 5)");
    EXPECT_TRUE(watch(soldier, 3.0f).empty());
    hit(soldier, 10.0f);
    EXPECT_FLOAT_EQ(ai(soldier)->attackedTime, static_cast<float>(world.clock().time()));
    // These 3 s lie inside the six-second window that the hit has just opened.
    EXPECT_FALSE(watch(soldier, 3.0f).empty()) << "30 units of sight now";
    EXPECT_FALSE(ai(soldier)->playerAttacked) << "a light wound does not turn it on the player";
}

TEST_F(NpcAI, ABadlyWoundedNpcTurnsOnThePlayerAndHearsHim) {
    engine::GameObject* soldier = npc({0, 0, 20}, 0.0f, R"("shootRange": 30, "attackRange": 5)");
    game::AI* brain = ai(soldier);
    // From 100 hit points this leaves 60, and the next hit of 10 leaves 50, where the NPC starts
    // to count as damaged.
    hit(soldier, 40.0f);
    EXPECT_FALSE(brain->damaged);
    hit(soldier, 10.0f);
    EXPECT_TRUE(brain->damaged);
    EXPECT_TRUE(brain->playerAttacked);
    // 1.8 is the height of the capsule that NpcWorld gives the player, so the expected value is
    // 0.45.
    EXPECT_FLOAT_EQ(brain->targetEyeHeight, 1.8f * 0.25f);
    EXPECT_FALSE(watch(soldier, 6.0f).empty()) << "it heard him behind its back, turned and fired";
    EXPECT_TRUE(brain->heardPlayer);
}

TEST_F(NpcAI, AHunterRunsAtThePlayerFromBeyondItsSight) {
    // Only huntPlayer is set here; the faction and the sight range checked below follow from it.
    // The start at z = 35 is still on the field, which ends at 40.
    engine::GameObject* soldier = npc({0, 0, 35}, 180.0f, R"("huntPlayer": true)");
    game::AI* brain = ai(soldier);
    EXPECT_EQ(brain->factionNum, 2);
    EXPECT_FLOAT_EQ(brain->attackRange, 2048.0f);
    seconds(3.0f);
    // It has to close more than 5 of the 35 units in 3 s.
    EXPECT_LT(distanceToPlayer(soldier), 30.0f);
    EXPECT_FALSE(watch(soldier, 6.0f).empty());
}

TEST_F(NpcAI, AnNpcOffTheNavigationMeshStaysInert) {
    // The capture must exist before the NPC is loaded, since the message is expected from the
    // loading itself.
    engine::log::Capture log;
    // The walkable field ends at 40 on both axes, so {100, 0, 100} lies well outside it.
    engine::GameObject* soldier = npc({100, 0, 100});
    EXPECT_TRUE(
        log.contains("<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene"));
    EXPECT_FALSE(ai(soldier)->isSequenceRunning("StandWatch"));
    EXPECT_FALSE(ai(soldier)->isSequenceRunning("PlayFootSteps"));
}

TEST_F(NpcAI, TheSpawnChanceKeepsOrRemovesTheNpcOnItsFirstFrame) {
    engine::Random::seed(7);
    // References are held instead of plain pointers because one of the objects is about to be
    // destroyed, and a Ref can then be tested.
    engine::Ref<engine::GameObject> kept = npc({0, 0, 20}, 180.0f, R"("randomSpawnChance": 1)");
    engine::Ref<engine::GameObject> removed = npc({3, 0, 20}, 180.0f, R"("randomSpawnChance": 0)");
    frame(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(removed);
}

class NpcPatrol : public NpcAI {
protected:
    // Makes a route object with one child per point. The PatrolRoute is added last, when its
    // children already exist.
    engine::GameObject* route(const std::string& name, std::initializer_list<engine::Vec3> points) {
        engine::GameObject* r = world.createObject(name);
        for (const engine::Vec3& p : points)
            world.createObject("Point", &r->transform())->transform().setPosition(p);
        r->addComponent<kit::PatrolRoute>();
        return r;
    }
};

TEST_F(NpcPatrol, TheRouteIsWalkedBackAndForth) {
    // The NPC looks its route up by the path "/Route" when it loads, so the route has to come
    // first.
    engine::GameObject* r = route("Route", {{10, 0, 20}, {14, 0, 20}, {18, 0, 20}});
    engine::GameObject* soldier = npc({10, 0, 20}, 180.0f, R"("attackRange": 5, "waypointGroup": "/Route")");
    game::AI* brain = ai(soldier);
    const auto& points = r->getComponent<kit::PatrolRoute>()->wayPoints;
    struct Step {
        int from, to;
        bool backwardsAfter;
    };
    // The steps must run in this order because countBackwards carries over from call to call.
    // Going 0, 1, 2 it stays false, turning at point 2 sets it, and turning at point 0 clears it
    // again.
    for (const Step s :
         {Step{0, 1, false}, Step{1, 2, false}, Step{2, 1, true}, Step{1, 0, true}, Step{0, 1, false}}) {
        SCOPED_TRACE(s.from);
        EXPECT_EQ(brain->PickNextWaypoint(points[s.from].get(), s.from), points[s.to].get());
        EXPECT_EQ(brain->countBackwards, s.backwardsAfter);
    }
}

TEST_F(NpcPatrol, APatrolWalksItsRouteAndAOnePointRouteEndsInStandingWatch) {
    route("Beat", {{8, 0, 20}, {16, 0, 20}});
    engine::GameObject* walker =
        npc({8, 0, 20}, 180.0f,
            R"("standWatch": false, "attackRange": 5, "walkSpeed": 3, "waypointGroup": "/Beat")");
    // At speed 3 the 8 units between the points take about 2.7 s, so after 8 s the walker may be
    // on its way back. The farthest x is kept for that reason, not the last one.
    float farthest = 0.0f;
    for (int i = 0; i < 8 * 60; ++i) {
        frame();
        farthest = std::max(farthest, walker->transform().position().x);
    }
    EXPECT_GT(farthest, 14.0f) << "reached the far waypoint";
    EXPECT_TRUE(ai(walker)->isSequenceRunning("Patrol"));
    walker->setActive(false);

    // With a single point there is nothing to walk on to, so the guard goes 6 units from x = -2 to
    // x = 4 and stays there.
    route("Post", {{4, 0, 20}});
    engine::GameObject* guard =
        npc({-2, 0, 20}, 180.0f, R"("standWatch": false, "attackRange": 5, "waypointGroup": "/Post")");
    seconds(6.0f);
    EXPECT_FALSE(ai(guard)->isSequenceRunning("Patrol"));
    EXPECT_TRUE(ai(guard)->isSequenceRunning("StandWatch"));
    // The post itself becomes the start position, so it matches closely, while the guard's own
    // place gets 2.5 units of leeway.
    EXPECT_NEAR(ai(guard)->startPosition.x, 4.0f, 0.01f);
    EXPECT_NEAR(guard->transform().position().x, 4.0f, 2.5f);
}

TEST_F(NpcPatrol, AGuardLoadedBeforeHisRouteStillSetsOutOnIt) {
    // The guard wakes and sets out while the route's object, later in the same file, is still asleep.
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
        {"prefab": "prefabs/npc/CombatNpc", "name": "Walker", "layer": 13,
         "transform": {"position": [8, 0, 20], "rotation": [0, 180, 0]},
         "components": [{"type": "AI", "standWatch": false, "attackRange": 5, "waypointGroup": "/Beat"}]},
        {"name": "Beat", "components": [{"type": "PatrolRoute"}],
         "children": [{"name": "BeatStart", "transform": {"position": [8, 0, 20]}},
                      {"name": "BeatEnd", "transform": {"position": [16, 0, 20]}}]}]})");
    // Both objects go in as one document because npc() loads a single object and could not put the
    // route after its guard.
    const engine::LoadResult result = engine::SceneLoader::load(world, doc, "route-order");
    ASSERT_TRUE(result.ok);
    engine::GameObject* walker = world.find("Walker");
    ASSERT_NE(walker, nullptr);
    seconds(1.0f);
    EXPECT_TRUE(ai(walker)->isSequenceRunning("Patrol"));
    const engine::Transform* heading = ai(walker)->curWayPoint.get();
    ASSERT_NE(heading, nullptr);
    // Being a child of Beat proves that the waypoint was taken from the route that loaded later.
    EXPECT_EQ(heading->parent(), &world.find("Beat")->transform());
}

}  // namespace
}  // namespace npc_test
