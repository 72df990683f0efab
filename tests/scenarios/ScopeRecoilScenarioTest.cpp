// A shot through the scope kicks the picture: the view jumps up by a share of the scope's picture a
// player sees, and it settles back on the aim.
#include "GameplayScenario.h"
#include "ScenarioPaths.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/SliderController.h"
#include "kit/PlayerVitals.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace scenario;

// The height of a unit vector is the sine of its angle above the horizon, so a y of 0.5 gives 30
// degrees and looking down gives a negative angle. The clamp matters because rounding can push y
// just past 1, where asin returns NaN.
float pitchDegrees(const engine::Transform& view) {
    const engine::Vec3 f = glm::normalize(view.forward());
    return glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
}

TEST(ScopeRecoil, AShotThroughTheScopeKicksThePictureUpAndItSettlesBack) {
    testing_support::GameHarness game;
    ASSERT_NE(playLevel(game, 0, "day"), nullptr);
    game.seconds(2.5);
    auto* slider = game.component<game::SliderController>(kSlider);
    ASSERT_NE(slider, nullptr);
    const engine::Vec2 from = slider->handleRT->screenRect().center();
    // The drag goes up by twice the lever's height, a distance that follows the layout instead of
    // a fixed pixel count. The `zoomed` check below confirms that it was enough.
    game.drag(from, from + engine::Vec2(0.0f, 2.0f * slider->handleLeverRT->screenRect().size().y), 8);
    game.seconds(1.0);
    engine::Camera* camera = engine::Camera::main(game.world());
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(game::GamePlayManager::gpm->fpsPlayerScript->zoomed);
    // Read once the zoom is in, because both limits below are shares of the narrowed view.
    const float field = camera->fieldOfView;
    const float before = pitchDegrees(camera->transform());

    ASSERT_TRUE(game.press("FireButton"));
    float peak = before;
    for (int i = 0; i < 20; ++i) {
        // Sampled on each of 20 frames, since the kick is brief and a single reading could miss
        // its top.
        peak = std::max(peak, pitchDegrees(camera->transform()));
        game.frame();
    }
    game.seconds(2.0);
    const float after = pitchDegrees(camera->transform());

    // With a field of 10 degrees, the view must rise by more than 1 degree and end within half a
    // degree of where it began.
    EXPECT_GT(peak - before, 0.1f * field)
        << "a kick of " << peak - before << " degrees in a picture of " << field;
    EXPECT_NEAR(after, before, 0.05f * field) << "the view settles back on the aim";
}

}  // namespace
