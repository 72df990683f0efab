/*
 * Starts each listed level in each of three modes and checks its animals as placed in the level
 * data. The list checks compare the animals found under the level's root with the two lists of the
 * level script, so that none is missing or filed wrongly. The target checks then cast rays for
 * each animal shown in the mode: down to find what it stands on or swims in, and from the camera
 * to its body and head to find what blocks the view. Its angles are also held against the limits
 * of the player's look.
 */
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "game/world/look/SmoothMouseLook.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using testing_support::GameHarness;
using namespace scenario;

constexpr int kLayerAnimals = 15;
constexpr int kLayerWater = 18;
// What a shot can strike, less the water surface it passes through.
const engine::LayerMask kSightLayers = engine::LayerMask::of({0, 1, 10, 13, 15, 20, 23, 30});
const engine::LayerMask kGroundLayers = engine::LayerMask::of({0});
// Water is included so that a ray from above meets the surface first and a swimmer can be told
// from a walker.
const engine::LayerMask kGroundOrWater = engine::LayerMask::of({0, kLayerWater});

// Compares addresses, so two animals of the same name stay apart.
bool contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* go) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == go; });
}

// Climbs from the part through its parents, so a hit on a bone deep in the rig counts for the
// animal that owns it. A null part belongs to none.
bool isPartOf(const engine::GameObject* part, const engine::GameObject* animal) {
    for (const engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == animal) return true;
    }
    return false;
}

// Includes the root itself and goes on below an animal once found. Whether an object is switched
// on plays no part, so animals meant for other modes are collected too.
std::vector<engine::GameObject*> animalsUnder(engine::Transform& root) {
    std::vector<engine::GameObject*> out;
    if (root.gameObject().getComponent<game::AnimalBehaviour>()) out.push_back(&root.gameObject());
    for (engine::Transform* child : root.children()) {
        auto more = animalsUnder(*child);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// The collider's centre is in its own space; the transform turns it into the world point that rays
// can aim at.
engine::Vec3 centreOf(const engine::CapsuleCollider& c) {
    return c.transform().transformPoint(c.center);
}

// Depth first. A tagged object without a capsule yields null, and the search then goes on among
// the remaining branches.
const engine::CapsuleCollider* headUnder(const engine::Transform& t) {
    if (t.gameObject().tag() == "Head") return t.gameObject().getComponent<engine::CapsuleCollider>();
    for (const engine::Transform* child : t.children()) {
        if (const auto* head = headUnder(*child)) return head;
    }
    return nullptr;
}

// The body capsule on the root and the head capsule under the rig, its first child.
std::vector<const engine::CapsuleCollider*> bodyAndHead(engine::GameObject& animal) {
    std::vector<const engine::CapsuleCollider*> out;
    // The body goes in first: the look limits are later checked against the first entry.
    if (auto* body = animal.getComponent<engine::CapsuleCollider>()) out.push_back(body);
    const auto& children = animal.transform().children();
    if (const auto* head = children.empty() ? nullptr : headUnder(*children.front())) out.push_back(head);
    return out;
}

// One populated level in one mode, started through the objective screen's start button.
class AnimalLevels : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    // Waits for the level, presses start, and only then takes the script and root from the running
    // game. Each lookup is asserted before the next one uses it.
    void SetUp() override {
        level = std::get<0>(GetParam());
        mode = std::get<1>(GetParam());
        ASSERT_TRUE(game.startLevelAndWait(level, kModes[mode]));
        game.frames(2);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.frames(2);
        game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
        ASSERT_NE(gpm, nullptr);
        script = gpm->_currentLevelScript.get();
        ASSERT_NE(script, nullptr);
        levelRoot = game.find(levelPath(level));
        ASSERT_NE(levelRoot, nullptr);
    }

    // The targets this mode shows: the living TARGET animals of `_animals` that are switched on.
    std::vector<engine::GameObject*> countedTargets() const {
        std::vector<engine::GameObject*> out;
        for (const auto& ref : script->_animals) {
            engine::GameObject* go = ref.get();
            auto* b = go ? go->getComponent<game::AnimalBehaviour>() : nullptr;
            if (b && b->type == game::AnimalTypeEnum::TARGET && go->activeInHierarchy()) out.push_back(go);
        }
        return out;
    }

    // Degrees right of and above the vantage point's view.
    engine::Vec2 viewAngles(const engine::Vec3& point) {
        const engine::Transform& vantage = game.find(levelPath(level) + "/VantagePoint")->transform();
        const engine::Vec3 eye = engine::Camera::main(game.world())->transform().position();
        const engine::Vec3 ahead = vantage.forward();
        const engine::Vec3 to = point - eye;
        float yaw = glm::degrees(std::atan2(to.x, to.z) - std::atan2(ahead.x, ahead.z));
        // Brings the difference into -180 to 180, because both angles wrap: 170 against -170 gives
        // 340, which becomes -20.
        yaw = std::remainder(yaw, 360.0f);
        // Measured from the horizon, whatever the tilt of the vantage point, with positive values
        // above it.
        const float pitch = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        return {yaw, pitch};
    }

    // Enough targets, and every animal of the level in the list its kind belongs to.
    void checkLists();
    // Each target shown in this mode stands on the ground, in sight of the camera, inside the look limits.
    void checkTargets();

    GameHarness game;
    int level = 0;
    int mode = 0;
    game::LevelScript* script = nullptr;
    engine::GameObject* levelRoot = nullptr;
};

void AnimalLevels::checkLists() {
    const auto targets = countedTargets();
    // The script may hold more targets than this mode shows, so only the ones switched on count
    // towards the kills the level asks for.
    EXPECT_GE(static_cast<int>(targets.size()), EconomyManager::killCount(level));
    if (level == 0) {
        // Asserted before the list is indexed by mode below: mode 0 shows the first deer, mode 1
        // the second, mode 2 the third.
        ASSERT_EQ(script->_animals.size(), 3u) << "one deer per mode";
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0], script->_animals[static_cast<std::size_t>(mode)].get());
    }
    for (const auto& ref : script->_otherAnimals) {
        ASSERT_NE(ref.get(), nullptr);
        auto* b = ref->getComponent<game::AnimalBehaviour>();
        ASSERT_NE(b, nullptr) << ref->name();
        EXPECT_EQ(b->type, game::AnimalTypeEnum::OTHER) << ref->name();
        EXPECT_FALSE(contains(script->_animals, ref.get())) << ref->name();
    }
    // No animal of the level is left out of the lists that start it, and none sits in the wrong one.
    const auto animals = animalsUnder(levelRoot->transform());
    // The totals must agree as well as the membership checked below; an entry in a list that
    // points outside this level would pass the loop but not this count.
    EXPECT_EQ(animals.size(), script->_animals.size() + script->_otherAnimals.size());
    for (engine::GameObject* go : animals) {
        SCOPED_TRACE(go->name());
        auto* b = go->getComponent<game::AnimalBehaviour>();
        const bool other = b->type == game::AnimalTypeEnum::OTHER;
        EXPECT_EQ(contains(script->_otherAnimals, go), other);
        EXPECT_EQ(contains(script->_animals, go), !other);
        EXPECT_EQ(go->layer(), kLayerAnimals);
        // A bullet-time shot applies one hit of the weakest gun: it must kill.
        auto* damage = go->getComponent<game::TovanAnimalDamage>();
        ASSERT_NE(damage, nullptr);
        // Animals marked as exploded are exempt from the limit on hit points.
        if (!b->isExploded) {
            EXPECT_LE(damage->hitPoints, 100.0f);
        }
    }
}

void AnimalLevels::checkTargets() {
    auto* look = game.component<game::SmoothMouseLook>("/tovanFPSMain/FPS Player/LookRig");
    ASSERT_NE(look, nullptr);
    const engine::Vec3 eye = engine::Camera::main(game.world())->transform().position();
    for (engine::GameObject* animal : countedTargets()) {
        SCOPED_TRACE(animal->name());
        auto* b = animal->getComponent<game::AnimalBehaviour>();
        const engine::Vec3 feet = animal->transform().position();
        const engine::Vec3 down{0, -1, 0};
        // A flyer has no ground at its feet, so the ray runs on without limit; what matters is
        // that there is land below at all.
        if (b->animalType == game::AnimalType::Flying) {
            // Shot down, it must land on something tagged "Ground".
            auto below = engine::Physics::raycast(feet, down, engine::Physics::kInfinity, kGroundLayers);
            ASSERT_TRUE(below);
            EXPECT_EQ(below->object->tag(), "Ground");
        } else {
            // Starts 2 above the feet, since a ray from the feet themselves would begin under the
            // surface for a swimmer, and could miss ground that lies slightly higher.
            auto first = engine::Physics::raycast(feet + engine::Vec3(0, 2, 0), down, 10.0f, kGroundOrWater);
            ASSERT_TRUE(first);
            if (first->object->tag() == "Water") {
                // A swimmer: its body a little under the surface, the lake bed below.
                EXPECT_NEAR(first->point.y - feet.y, 0.1f, 0.03f);
                // From the surface down on the ground layer alone, so the water cannot be hit
                // again.
                auto bed = engine::Physics::raycast(first->point, down, 50.0f, kGroundLayers);
                ASSERT_TRUE(bed);
                EXPECT_EQ(bed->object->tag(), "Ground");
            } else {
                EXPECT_EQ(first->object->tag(), "Ground") << first->object->name();
                EXPECT_NEAR(first->point.y, feet.y, 0.1f);
            }
        }
        const auto parts = bodyAndHead(*animal);
        ASSERT_EQ(parts.size(), 2u) << "a body and a head collider";
        for (const engine::CapsuleCollider* part : parts) {
            const engine::Vec3 aim = centreOf(*part);
            const engine::Vec3 to = aim - eye;
            // Runs 2 units past the collider's centre and stops at the first thing struck, so a
            // tree or rise in front shows up as a hit that is not part of the animal.
            auto hit =
                engine::Physics::raycast(eye, glm::normalize(to), glm::length(to) + 2.0f, kSightLayers);
            ASSERT_TRUE(hit) << "nothing on the line to " << part->gameObject().name();
            EXPECT_TRUE(isPartOf(hit->object.get(), animal))
                << "the line to " << part->gameObject().name() << " meets " << hit->object->name();
        }
        // The look's pitch grows downwards.
        const engine::Vec2 angles = viewAngles(centreOf(*parts[0]));
        EXPECT_GE(angles.x, look->minimumX);
        EXPECT_LE(angles.x, look->maximumX);
        // Hence the change of sign: a target 5 degrees above the horizon has to fit the look's
        // range as -5.
        EXPECT_GE(-angles.y, look->minimumY);
        EXPECT_LE(-angles.y, look->maximumY);
    }
}

// The lists are checked in a block of their own so their trace ends with it. A fatal failure in
// there leaves only that helper, so the targets are still checked afterwards.
TEST_P(AnimalLevels, StartsWithEnoughTargetsOnTheGroundInSightAndInReach) {
    EXPECT_EQ(game.errorsLogged(), 0u) << game.log().text();
    {
        SCOPED_TRACE("the lists");
        checkLists();
    }
    SCOPED_TRACE("the targets");
    checkTargets();
}

// Gives names such as Level0 followed by an underscore and the mode, in place of a bare index;
// they may hold only letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return "Level" + std::to_string(std::get<0>(info.param)) + "_" + kModes[std::get<1>(info.param)];
}

// Nine levels in three modes make 27 cases.
INSTANTIATE_TEST_SUITE_P(AnimalLevelsScenario, AnimalLevels,
                         ::testing::Combine(::testing::Values(0, 1, 2, 4, 5, 6, 7, 9, 13),
                                            ::testing::Values(0, 1, 2)),
                         caseName);

}  // namespace
