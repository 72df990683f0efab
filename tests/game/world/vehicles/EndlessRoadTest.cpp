#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/vehicles/CreatingNewPatch.h"
#include "game/world/vehicles/PatchEndingDetection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr float kPiece = 21.862f;

// Three road pieces end to end along the root's local x, which the root turns onto the world's +z.
// Each piece has its end trigger two levels down; a pickup stands in the middle of piece B, which
// is where the road's data says the vehicle starts, with A behind it.
class EndlessRoad : public ::testing::Test {
protected:
    EndlessRoad() {
        engine::installPhysics(world);
        engine::installMotion(world);
        engine::GameObject* root = world.createObject("Road");
        root->transform().setLocalEulerAngles({0, -90, 0});
        road = root->addComponent<game::CreatingNewPatch>();
        const char* names[] = {"PieceA", "PieceB", "PieceC"};
        for (int i = 0; i < 3; ++i) {
            pieces[i] = world.createObject(names[i]);
            pieces[i]->transform().setParent(&root->transform(), false);
            pieces[i]->transform().setLocalPosition({i * kPiece, 0, 0});
            engine::GameObject* mid = world.createObject("Mid");
            mid->transform().setParent(&pieces[i]->transform(), false);
            engine::GameObject* end = world.createObject("EndTrigger");
            end->transform().setParent(&mid->transform(), false);
            end->transform().setLocalPosition({kPiece, 1, 0});
            auto* box = end->addComponent<engine::BoxCollider>();
            box->isTrigger = true;
            box->size = {0.5f, 2.0f, 10.0f};
            end->addComponent<game::PatchEndingDetection>();
        }
        road->previousPatch.reset(pieces[0]);

        path = world.createObject("Route")->addComponent<engine::SplinePath>();
        path->points = {{0, 0.5f, 1.5f * kPiece}, {0, 0.5f, 1000}};
        path->curve = engine::PathCurve::Linear;
        path->rebuild();
        pickup = world.createObject("Pickup");
        pickup->setTag("Vehicle");
        pickup->transform().setPosition({0, 0.5f, 1.5f * kPiece});
        pickup->addComponent<engine::BoxCollider>()->size = {2.0f, 1.0f, 5.0f};
        pickup->addComponent<engine::Rigidbody>()->isKinematic = true;
        mover = pickup->addComponent<engine::SplineMover>();
        mover->path = path;
        mover->speed = 10.0f;
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) world.tick(0.02f);
    }
    float along(int i) const { return pieces[i]->transform().localPosition().x; }

    engine::World world;
    game::CreatingNewPatch* road = nullptr;
    std::array<engine::GameObject*, 3> pieces{};
    engine::SplinePath* path = nullptr;
    engine::GameObject* pickup = nullptr;
    engine::SplineMover* mover = nullptr;
};

TEST_F(EndlessRoad, NothingMovesWhileTheVehicleStandsWhereItSpawns) {
    seconds(2.0f);
    EXPECT_FLOAT_EQ(along(0), 0.0f);
    EXPECT_FLOAT_EQ(along(1), kPiece);
    EXPECT_FLOAT_EQ(along(2), 2 * kPiece);
    EXPECT_EQ(road->previousPatch.get(), pieces[0]);
}

TEST_F(EndlessRoad, EachEndTriggerCarriesThePieceLeftBehindAheadOfTheOthers) {
    mover->startMove();
    // Past B's end: A leapfrogs C.
    seconds(1.3f);
    EXPECT_NEAR(along(0), game::CreatingNewPatch::kRoadLength, 1e-3f);
    EXPECT_FLOAT_EQ(along(1), kPiece);
    EXPECT_EQ(road->currentPatch.get(), pieces[0]);
    EXPECT_EQ(road->previousPatch.get(), pieces[1]);
    EXPECT_TRUE(pieces[0]->activeSelf());
    // Past C's end: B goes ahead of A; past A's new end: C goes ahead of B.
    seconds(2.2f);
    EXPECT_NEAR(along(1), kPiece + game::CreatingNewPatch::kRoadLength, 1e-3f);
    seconds(2.2f);
    EXPECT_NEAR(along(2), 2 * kPiece + game::CreatingNewPatch::kRoadLength, 1e-3f);
    EXPECT_NEAR(along(0), game::CreatingNewPatch::kRoadLength, 1e-3f) << "each piece moves once per lap";
    // The road stays under the vehicle: it is on B, A lies behind it and C ahead.
    const float z = pickup->transform().position().z;
    EXPECT_LT(pieces[1]->transform().position().z, z);
    EXPECT_GT(pieces[1]->transform().position().z + kPiece, z);
    EXPECT_LE(pieces[0]->transform().position().z + kPiece, z);
    EXPECT_GE(pieces[2]->transform().position().z, z);
}

TEST_F(EndlessRoad, OnlyAColliderTaggedVehicleAdvancesTheRoad) {
    pickup->setTag("Untagged");
    mover->startMove();
    seconds(3.0f);
    EXPECT_FLOAT_EQ(along(0), 0.0f);
    EXPECT_FLOAT_EQ(along(2), 2 * kPiece);
}

}  // namespace
