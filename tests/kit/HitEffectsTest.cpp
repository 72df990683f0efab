#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "kit/HitEffects.h"

#include <gtest/gtest.h>

namespace {

// A miss is seen through the scope: the puff grows with the distance, so it covers about the same
// share of the view near and far.
TEST(HitEffects, AnImpactFarFromTheCameraIsMadeLargeEnoughToSee) {
    engine::World world;
    engine::GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    auto* effects = world.createObject("Gun")->addComponent<kit::HitEffects>();
    auto puffAt = [&](float distance) {
        effects->impact(nullptr, {0, 0, distance}, {0, 1, 0}, false);
        engine::GameObject* puff = world.find("ImpactEffect");
        EXPECT_NE(puff, nullptr);
        float size = puff ? puff->getComponent<engine::ParticleSystem>()->startSize : 0.0f;
        if (puff) puff->setName("Seen");
        return size;
    };
    const float near = puffAt(5.0f);
    const float at15 = puffAt(15.0f);
    const float far = puffAt(150.0f);
    const float beyond = puffAt(2000.0f);
    EXPECT_FLOAT_EQ(near, at15) << "near shots keep their own size";
    EXPECT_FLOAT_EQ(puffAt(60.0f) / near, 4.0f) << "60 m: four times the size, the angle it has at 15 m";
    EXPECT_FLOAT_EQ(far / near, effects->maxRangeScale) << "150 m: up to the largest scale";
    EXPECT_FLOAT_EQ(beyond, far);
}

}  // namespace
