/*
 * Places a laser sight, a sniper carrying one and a bare beam in the first level, then checks when
 * the player is shot, how killing the sniper prevents it and where a beam ends. The fixture
 * empties the level's own target lists and picks a spot on the ground ahead, and the placing
 * helpers build their objects there from JSON through the scene loader. Shots at the player arrive
 * through a static event that feeds a counter at file level, so the fixture resets the counter and
 * unhooks the listener around each test.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneLoader.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/StartFiring.h"
#include "game/world/sniper/LaserBeam.h"
#include "game/world/sniper/LaserScopeCSharp.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace {

using game::LaserScopeCSharp;
using SingleSceneTemplate::Constants;
using namespace scenario;

int shotsAtPlayer = 0;
// A free function, so that the same address can be given to both add and remove. It has no fixture
// to write to, hence the counter outside the class.
void playerShot() {
    ++shotsAtPlayer;
}

// Level 0 in Day mode without its own animals, the objective started, and a spot on the ground 40
// units ahead of the player, a little to the right, for the sniper.
class SniperLaserScenario : public DayLevelScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DayLevelScenario::SetUp());
        level->_animals.clear();
        level->_otherAnimals.clear();
        level->_sMs.clear();
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(2.5);
        // Zeroed before the listener is added, as the count would otherwise carry over from the
        // test before.
        shotsAtPlayer = 0;
        LaserScopeCSharp::OnCharacterDied.add(&playerShot);

        engine::Vec3 flat = camera().forward();
        // Dropping the pitch keeps the spot a full 40 units away over the ground. Looking 30
        // degrees down, the raw direction would reach only about 34.6 across and end 20 lower.
        flat.y = 0.0f;
        post = groundAt(camera().position() + glm::normalize(flat) * 40.0f + camera().right() * 3.0f);
    }
    // The event outlives the fixture, so a listener left behind would make the next test count
    // each shot twice.
    void TearDown() override { LaserScopeCSharp::OnCharacterDied.remove(&playerShot); }

    engine::Transform& camera() { return engine::Camera::main(game.world())->transform(); }

    // On a miss the test is marked failed and the point comes back unchanged, so the caller still
    // has a usable position. An ASSERT cannot be used in a function that returns a value.
    engine::Vec3 groundAt(engine::Vec3 p) {
        auto hit =
            engine::Physics::raycast({p.x, p.y + 60.0f, p.z}, {0, -1, 0}, 200.0f, engine::LayerMask::of({0}));
        EXPECT_TRUE(hit) << "the level's terrain under the spot";
        return hit ? hit->point : p;
    }

    // Objects placed the way level data places them, under the level object.
    engine::GameObject* place(const nlohmann::json& object, const std::string& file) {
        const engine::LoadResult loaded =
            engine::SceneLoader::load(game.world(), {{"objects", {object}}}, file, &level->transform());
        EXPECT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.errors, 0);
        return loaded.roots.empty() ? nullptr : loaded.roots.back();
    }

    // The outer braces hold a pair that begins with a string, so the JSON library makes an object
    // of them, while the three numbers become an array.
    static nlohmann::json at(engine::Vec3 p) { return {{"position", {p.x, p.y, p.z}}}; }

    // The shipped sight on a post at the sniper's spot.
    LaserScopeCSharp* placeSight() {
        engine::GameObject* root = place({{"name", "SniperPost"},
                                          {"transform", at(post)},
                                          {"children", {{{"prefab", "prefabs/sniper/LaserSight"}}}}},
                                         "SniperPost.json");
        // Looked up by path under the level object, so the name SniperPost here must match the one
        // given above.
        engine::GameObject* sight = root ? game.find(levelPath(0) + "/SniperPost/LaserSight") : nullptr;
        return sight ? sight->getComponent<LaserScopeCSharp>() : nullptr;
    }

    // A human enemy sniper carrying the shipped sight, counted as the level's target.
    game::CharacterBehaviour* placeSniper() {
        // Two listeners for one death: the sniper's own behaviour, and the level's manager through
        // the same method that takes an animal's death.
        nlohmann::json onDie = nlohmann::json::array({{{"target", "."},
                                                       {"component", "CharacterBehaviour"},
                                                       {"method", "TovanCharacterDamage_onDie"},
                                                       {"arg", "$dynamic"}},
                                                      {{"target", "/GamePlayManager"},
                                                       {"component", "GamePlayManager"},
                                                       {"method", "TovanAnimalDamage_onDie"},
                                                       {"arg", "$dynamic"}}});
        // The components refer to each other by path: "." is the sniper himself and "./LaserSight"
        // the child added at the end, so the two must keep matching names.
        nlohmann::json sniper = {{"prefab", "prefabs/targets/Human"},
                                 {"name", "Sniper"},
                                 {"transform", at(post)},
                                 {"components",
                                  {{{"type", "TovanCharacterDamage"}, {"OnDie", onDie}},
                                   {{"type", "CharacterBehaviour"},
                                    {"fields", {{"type", "ENEMY"}}},
                                    {"isLaserEnemy", true},
                                    {"startFiringLaser", "."}},
                                   {{"type", "StartFiring"},
                                    {"parent", "."},
                                    {"mainCamTransform", kMainCamera},
                                    {"laserHandler", "./LaserSight"}}}},
                                 {"children", {{{"prefab", "prefabs/sniper/LaserSight"}}}}};
        engine::GameObject* root = place(sniper, "Sniper.json");
        if (!root) return nullptr;
        // The objective is already running when he joins the list that the fixture emptied.
        level->_animals.emplace_back(root);
        return root->getComponent<game::CharacterBehaviour>();
    }

    std::string failHint() { return game.text(kFail + "/Panel/Hint"); }

    engine::Vec3 post{0.0f};
};

TEST_F(SniperLaserScenario, AStartedSightShootsThePlayerOnceItsHitPointsMeetAndTheLevelFails) {
    LaserScopeCSharp* sight = placeSight();
    ASSERT_NE(sight, nullptr);
    EXPECT_EQ(sight->mainCamTransform.get(), &game.find(kMainCamera)->transform());
    EXPECT_FALSE(sight->lineRenderer->enabled());
    game.seconds(3.0);
    EXPECT_EQ(shotsAtPlayer, 0) << "nothing happens before the sight is started";

    // This call is what starts the sight; the three seconds before it show that merely standing in
    // the level does nothing.
    sight->ResetTarget();
    EXPECT_TRUE(sight->lineRenderer->enabled());
    // The hit points hang from the camera, so they move with the player's view.
    EXPECT_EQ(sight->PlayerHitSpawnPoints->parent(), &camera());
    // A lower bound on the time the player has. With the up to five seconds allowed below, the
    // shot must fall between 19.8 and 24.8 seconds after the start.
    game.seconds(19.8);
    EXPECT_EQ(shotsAtPlayer, 0);
    EXPECT_FALSE(gpm->outcome().isLevelEnd);
    ASSERT_TRUE(game.stepUntil([] { return shotsAtPlayer > 0; }, 5.0))
        << "the sight settles on the met points";
    EXPECT_TRUE(gpm->outcome().isLevelEnd);
    EXPECT_FALSE(gpm->fpsPlayerScript->isAlive());

    // Brackets the delay between the shot and the fail screen at 1.8 to 2.2 seconds.
    game.seconds(1.8);
    EXPECT_FALSE(game.isActive(kFail));
    game.seconds(0.4);
    EXPECT_TRUE(game.isActive(kFail));
    EXPECT_EQ(failHint(), "Watch out for the Sniper!");
    EXPECT_EQ(game.errorsLogged(), 0u);
}

TEST_F(SniperLaserScenario, KillingTheSniperBeforeThePointsMeetRemovesHisSightAndThePlayerLives) {
    game::CharacterBehaviour* sniper = placeSniper();
    ASSERT_NE(sniper, nullptr);
    // Held as a Ref and not a bare pointer, because the test later asks whether the sight still
    // exists.
    engine::Ref<LaserScopeCSharp> sight = sniper->startFiringLaser->laserHandler;
    ASSERT_TRUE(sight);
    sniper->playAnimation(game::CharacterAnimEnum::Shoot);
    ASSERT_TRUE(sight->isStarted) << "the sniper's shooting starts his sight";

    // The transform's position is on the ground where he was placed, so the aim is raised 1.1
    // units to meet his body.
    const engine::Vec3 body = sniper->transform().position() + engine::Vec3(0, 1.1f, 0);
    const engine::Vec2 error = aimWithDrags(
        game, [this]() -> engine::Transform& { return camera(); }, body);
    EXPECT_LT(std::abs(error.x), 0.05f);
    EXPECT_LT(std::abs(error.y), 0.05f);
    ASSERT_TRUE(game.press("FireButton"));
    EXPECT_TRUE(sniper->isDead);
    // The sight is given one frame after the death to disappear.
    game.frame();
    EXPECT_FALSE(sight) << "the dead sniper's sight is gone";

    // Longer than the 24.8 seconds within which a started sight must have fired in the test above,
    // so a sight still at work would show up in the count.
    game.seconds(25.0);
    EXPECT_EQ(shotsAtPlayer, 0);
    EXPECT_TRUE(gpm->fpsPlayerScript->isAlive());
    EXPECT_NE(failHint(), "Watch out for the Sniper!");
}

TEST_F(SniperLaserScenario, TheShippedBeamEndsOnTheGroundWithItsSpark) {
    // Hung 4.6 units above the ground spot and turned 90 degrees about x to point straight down,
    // so the distance to the hit is known.
    engine::GameObject* root =
        place({{"prefab", "prefabs/sniper/LaserBeam"},
               {"transform", {{"position", {post.x, post.y + 4.6f, post.z}}, {"rotation", {90, 0, 0}}}}},
              "Beam.json");
    ASSERT_NE(root, nullptr);
    game.frames(2);
    auto* beam = root->getComponent<game::LaserBeam>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->length, 7) << "4.6 rounds to 5, and two points past the hit";
    EXPECT_EQ(root->getComponent<engine::LineRenderer>()->positionCount(), 7);
    ASSERT_TRUE(beam->endEffect);
    EXPECT_TRUE(beam->endEffect->isPlaying());
    // The spark must sit on the ground itself, even though the line's point count runs two past
    // the hit.
    EXPECT_NEAR(glm::distance(beam->endEffect->transform().position(), post), 0.0f, 0.05f);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
