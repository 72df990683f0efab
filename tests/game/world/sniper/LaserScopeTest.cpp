/*
 * Checks the sniper's laser sight from its start to the shot at the player. ResetTarget() detaches
 * the sight, shows its line and hangs the hit points in front of the camera, where they close in
 * on each other over about 20 s; the shot comes once they have met and the sight is on target. The
 * fixture listens to the static OnCharacterDied event and notes the number of shots and the time
 * of the first. Tests start the sight, let time pass and compare against that 20 s mark.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/render/LineRenderer.h"
#include "game/base/state/SessionManager.h"
#include "game/world/sniper/LaserScopeCSharp.h"
#include "support/FrameTime.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>
#include <string>

namespace {

using game::LaserScopeCSharp;
using game::SessionManager;

using testing_support::kFrameSeconds;

// A player camera at the origin looking down +Z and, 150 units ahead on a ridge, a sniper carrying the
// sight with its two hit points and the spot in front of the camera where they gather.
class LaserScopeTest : public ::testing::Test {
protected:
    LaserScopeTest() {
        engine::installMotion(world);
        // The event is static and holds a pointer to this fixture, so the destructor has to remove
        // it again.
        LaserScopeCSharp::OnCharacterDied.add(this, &LaserScopeTest::shot);

        camera = &world.createObject("Main Camera")->transform();
        sniper = world.createObject("Sniper");
        sniper->transform().setPosition({20, 12, 150});
        sniper->transform().setEulerAngles({0, 180, 0});

        world.beginBatch();
        engine::GameObject* sightObj = world.createObject("LaserSight", &sniper->transform());
        sightObj->transform().setLocalPosition({0, 1.45f, 0.3f});
        line = sightObj->addComponent<engine::LineRenderer>();
        sight = sightObj->addComponent<LaserScopeCSharp>();
        points = &world.createObject("PlayerHitSpawnPoints", &sightObj->transform())->transform();
        // The two points mirror each other around the centre, so closing in brings both to the
        // same spot.
        for (const auto& [name, at] : {std::pair{"HitPoint_0", engine::Vec3(-1.2f, 0.6f, 0)},
                                       std::pair{"HitPoint_1", engine::Vec3(1.2f, -0.6f, 0)}}) {
            world.createObject(name, points)->transform().setLocalPosition(at);
        }
        engine::Transform* place =
            &world.createObject("PositionOfLaserHitting", &sightObj->transform())->transform();
        // The gathering place is 3 units ahead of its parent; once the sight starts, the points
        // hang at that same offset from the camera.
        place->setLocalPosition({0, 0, 3});
        sight->mainCamTransform = camera;
        sight->PlayerHitSpawnPoints = points;
        sight->positionOfLaserHitting = place;
        world.endBatch();
    }
    ~LaserScopeTest() override {
        LaserScopeCSharp::OnCharacterDied.remove(this, &LaserScopeTest::shot);
        // Slow motion is shared state, and a test that stops early could leave it on for the next
        // one.
        SessionManager::isSlowMotion() = false;
    }

    void shot() {
        ++shots;
        // Later shots leave this time alone, since the shot repeats from frame to frame.
        if (!firstShotAt) firstShotAt = world.clock().time();
    }

    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under 30 still gives 30
        // frames and not 29.
        const int frames = static_cast<int>(s / kFrameSeconds + 0.5f);
        for (int i = 0; i < frames; ++i) world.tick(kFrameSeconds);
    }

    // Seconds from now until the first shot, giving up after `limit`.
    std::optional<double> secondsUntilShot(float limit) {
        const double from = world.clock().time();
        while (!firstShotAt && world.clock().time() - from < limit) world.tick(kFrameSeconds);
        if (!firstShotAt) return std::nullopt;
        return *firstShotAt - from;
    }

    engine::Transform& child(int i) { return *points->child(i); }

    engine::World world;
    engine::Transform* camera = nullptr;
    engine::GameObject* sniper = nullptr;
    engine::LineRenderer* line = nullptr;
    LaserScopeCSharp* sight = nullptr;
    engine::Transform* points = nullptr;
    int shots = 0;
    std::optional<double> firstShotAt;
};

TEST_F(LaserScopeTest, NothingHappensBeforeTheSightIsStarted) {
    EXPECT_FALSE(line->enabled());
    const engine::Quat aim = sight->transform().rotation();
    // Longer than the 25 s within which a started sight has to shoot, so silence here shows that
    // it was not running.
    seconds(30.0f);
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(sight->isStarted);
    EXPECT_FALSE(sight->rotation);
    EXPECT_EQ(sight->transform().parent(), &sniper->transform());
    EXPECT_EQ(points->parent(), &sight->transform());
    EXPECT_EQ(child(0).localPosition(), engine::Vec3(-1.2f, 0.6f, 0));
    EXPECT_EQ(child(1).localPosition(), engine::Vec3(1.2f, -0.6f, 0));
    EXPECT_EQ(sight->transform().rotation(), aim);
    EXPECT_EQ(shots, 0);
}

TEST_F(LaserScopeTest, StartingDetachesTheSightShowsItsLineAndAimsAtAHitPointInFrontOfTheCamera) {
    const engine::Vec3 where = sight->transform().position();
    sight->ResetTarget();
    EXPECT_TRUE(sight->isStarted);
    EXPECT_TRUE(sight->rotation);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(sight->transform().parent(), nullptr);
    // The sight loses its parent but must keep its place in the world.
    EXPECT_NEAR(glm::distance(sight->transform().position(), where), 0.0f, 1e-4f);
    EXPECT_EQ(points->parent(), camera);
    EXPECT_EQ(points->localPosition(), engine::Vec3(0, 0, 3));
    EXPECT_NEAR(glm::distance(child(0).position(), engine::Vec3(-1.2f, 0.6f, 3)), 0.0f, 1e-4f);

    engine::Transform* target = sight->targetSpawnPoint.get();
    // Either point may be picked at the start, so the test accepts both and works with the one
    // chosen.
    ASSERT_TRUE(target == &child(0) || target == &child(1));
    const engine::Vec3 toTarget = glm::normalize(target->position() - sight->transform().position());
    // A dot product above 0.99999 means the aim is off by less than about 0.3 degrees.
    EXPECT_GT(glm::dot(sight->transform().forward(), toTarget), 0.99999f);
}

TEST_F(LaserScopeTest, TheHitPointsCloseInOverTheConvergeTimeAndOnlyThenIsThePlayerShot) {
    sight->ResetTarget();
    seconds(10.0f);
    // Ten seconds is half of the way in: x goes from -1.2 to -0.6 and, on the other point, y from
    // -0.6 to -0.3.
    EXPECT_NEAR(child(0).localPosition().x, -0.6f, 0.02f);
    EXPECT_NEAR(child(1).localPosition().y, -0.3f, 0.02f);
    EXPECT_EQ(shots, 0);

    auto shotIn = secondsUntilShot(30.0f);
    ASSERT_TRUE(shotIn);
    // The wait began 10 s after the start, so 10 is added to get the whole time, which must lie
    // from 20 s up to 25 s.
    EXPECT_GE(10.0 + *shotIn, 20.0);
    EXPECT_LT(10.0 + *shotIn, 25.0);
    EXPECT_EQ(child(0).position(), child(1).position());
    EXPECT_LE(sight->playerDistance, LaserScopeCSharp::kOnTargetDistance);
    EXPECT_EQ(shots, 1);
}

TEST_F(LaserScopeTest, TheShotRepeatsEveryFrameUntilSomeoneEndsIt) {
    sight->ResetTarget();
    ASSERT_TRUE(secondsUntilShot(30.0f));
    EXPECT_EQ(shots, 1);
    seconds(0.5f);
    // The first shot plus one for each of the 30 frames in half a second.
    EXPECT_EQ(shots, 31);
    world.destroy(&sight->gameObject());
    world.tick(kFrameSeconds);
    // Taken after the frame of the removal, so a shot still fired in that frame is not counted
    // against the sight.
    const int atRemoval = shots;
    seconds(1.0f);
    EXPECT_EQ(shots, atRemoval);
}

TEST_F(LaserScopeTest, TheSightFollowsTheCameraWhenThePlayerTurns) {
    sight->ResetTarget();
    seconds(5.0f);
    // The points hang on the camera and swing round with it, so the sight has to follow them to a
    // new place in the world.
    camera->setEulerAngles({0, 25, 0});
    auto shotIn = secondsUntilShot(30.0f);
    ASSERT_TRUE(shotIn);
    const engine::Vec3 toCentre =
        glm::normalize(camera->transformPoint({0, 0, 3}) - sight->transform().position());
    EXPECT_GT(glm::dot(sight->transform().forward(), toCentre), 0.99999f);
}

TEST_F(LaserScopeTest, ASecondStartChangesNothing) {
    sight->ResetTarget();
    seconds(10.0f);
    engine::Transform* target = sight->targetSpawnPoint.get();
    const engine::Vec3 halfway = child(0).localPosition();
    sight->ResetTarget();
    EXPECT_EQ(sight->targetSpawnPoint.get(), target);
    EXPECT_EQ(child(0).localPosition(), halfway);
    auto shotIn = secondsUntilShot(30.0f);
    ASSERT_TRUE(shotIn);
    // Had the second start begun the closing in again at 10 s, the shot could not come before 30
    // s.
    EXPECT_LT(10.0 + *shotIn, 25.0);
}

TEST_F(LaserScopeTest, DuringBulletTimeTheSightStandsStillAndCannotShoot) {
    sight->ResetTarget();
    seconds(5.0f);
    SessionManager::isSlowMotion() = true;
    const engine::Quat frozen = sight->transform().rotation();
    // With the 5 s before it this makes 30 s, past the 20 s mark: the points go on closing in and
    // meet while the sight itself is frozen.
    seconds(25.0f);
    EXPECT_EQ(sight->transform().rotation(), frozen);
    EXPECT_EQ(child(0).position(), child(1).position());
    EXPECT_EQ(shots, 0);
    SessionManager::isSlowMotion() = false;
    // The points have already met, so the sight needs time just to come back on target.
    auto shotIn = secondsUntilShot(10.0f);
    ASSERT_TRUE(shotIn);
}

TEST_F(LaserScopeTest, ASightRemovedBeforeThePointsMeetNeverShoots) {
    sight->ResetTarget();
    // Stops 5 s before the points can meet; the 20 s after the removal then run well past that
    // moment.
    seconds(15.0f);
    world.destroy(&sight->gameObject());
    seconds(20.0f);
    EXPECT_EQ(shots, 0);
}

TEST_F(LaserScopeTest, ASightWithoutItsHitPointsStaysHarmless) {
    // The start still shows the line, but with no points to aim at the sight does not turn and
    // cannot shoot.
    sight->PlayerHitSpawnPoints = nullptr;
    sight->ResetTarget();
    EXPECT_TRUE(line->enabled());
    seconds(30.0f);
    EXPECT_FALSE(sight->rotation);
    EXPECT_EQ(shots, 0);
}

// On target, the sight moves to child 1 when the current point's name holds a "1", else to child 0.
struct TargetSwitch {
    // Name of a third hit point, child 2, which shows that the choice goes by name and not by
    // index.
    const char* spareName;
    int from;
    int to;
};

class LaserScopeTargetSwitchTest : public LaserScopeTest,
                                   public ::testing::WithParamInterface<TargetSwitch> {};

TEST_P(LaserScopeTargetSwitchTest, ReachingAPointPicksTheNextByName) {
    world.createObject(GetParam().spareName, points)->transform().setLocalPosition({0, 1.5f, 0});
    sight->ResetTarget();
    // Set after the start, because ResetTarget() picks a target of its own. Looking straight at
    // the point puts the sight on target at once, so a single frame is enough for the switch.
    sight->targetSpawnPoint = &child(GetParam().from);
    sight->transform().lookAt(child(GetParam().from).position());
    world.tick(kFrameSeconds);
    EXPECT_EQ(sight->targetSpawnPoint.get(), &child(GetParam().to));
    // Being on target is not enough: the points are still apart after one frame, so no shot may
    // fall.
    EXPECT_EQ(shots, 0);
}

// HitPoint_0 has no 1 in its name and leads to child 0, that is, to itself; HitPoint_1 likewise
// stays on child 1. From child 2, Spare leads to 0 and Spare1 to 1.
INSTANTIATE_TEST_SUITE_P(Names, LaserScopeTargetSwitchTest,
                         ::testing::Values(TargetSwitch{"Spare", 0, 0}, TargetSwitch{"Spare", 1, 1},
                                           TargetSwitch{"Spare", 2, 0}, TargetSwitch{"Spare1", 2, 1}));

}  // namespace
