/*
 * Checks how the zoom slider drives a scoped gun: field of view, scope overlay, weapon camera,
 * breathing animation and look speed. A test raises the slider event, which the gun's zoom
 * extension turns into a new field of view and a zoom hold on the input. Changes on the
 * extension's side can be read at once, while the player's zoomed state and the sight's target
 * follow after a frame. Reloading and missing pieces are covered too.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/render/Camera.h"
#include "game/world/look/InputControl.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/weapon/ShotWorld.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "game/world/weapon/WeaponBehaviourExtention.h"
#include "kit/PlayerVitals.h"
#include "kit/SightZoom.h"
#include "kit/WeaponRack.h"

#include <cmath>
#include <ostream>

namespace shot_test {
namespace {

// The shot world's gun with its zoom extension, the camera under a look rig whose first child
// breathes, a scope overlay object and the sight zoom's weapon camera object. Full zoom is 5 degrees.
class ScopeExtension : public ShotWorld {
protected:
    // Breath is created before the camera is moved under the rig, which keeps it the rig's first
    // child, the one that must carry the breathing clip. Playing automatically is off, so
    // breathing can only mean that the zoom started it.
    ScopeExtension() {
        rig = world.createObject("LookRig", &player->transform());
        breath = world.createObject("Breath", &rig->transform());
        camera->transform().setParent(&rig->transform());
        breathAnim = breath->addComponent<engine::Animation>();
        breathAnim->playAutomatically = false;
        breathAnim->addClip(engine::ClipLibrary::find("BreathEffect"));
        touch = rig->addComponent<game::TouchScriptNavy>();
        touch->FPSPlayerComponent = vitals;
        scope = world.createObject("ZoomScope");
        scope->setActive(false);
        lens = world.createObject("Lens");
        sightZoom->weaponCameraObj = lens;
        sightZoom->mainCamera = camera->getComponent<engine::Camera>();
        sightZoom->playerVitals = vitals;
        sightZoom->weaponRack = rack;
        extension = gunObj->addComponent<game::WeaponBehaviourExtention>();
        extension->zoomFOVUPGArr = {5.0f};
        extension->zoomScopeImage = scope;
        extension->touchScriptNavy = touch;
        // Runs a frame with all the pieces wired up, so the tests start from a gun already at its
        // default zoom of 45.
        frame();
    }

    // Raises the same event as the on-screen slider, so no slider object is needed; 0 is the
    // bottom and 1 the top.
    static void slide(float value) { game::SliderController::onSliderValueChange.raise(value); }
    bool breathing() const { return breathAnim->isPlaying("BreathEffect"); }

    engine::GameObject* rig = nullptr;
    engine::GameObject* breath = nullptr;
    engine::Animation* breathAnim = nullptr;
    game::TouchScriptNavy* touch = nullptr;
    engine::GameObject* scope = nullptr;
    engine::GameObject* lens = nullptr;
    game::WeaponBehaviourExtention* extension = nullptr;
};

TEST_F(ScopeExtension, TheSliderSweepsTheFieldOfViewFromTheDefaultLessFifteenToTheScopesTop) {
    EXPECT_FLOAT_EQ(extension->defaultZoom, 45.0f);
    EXPECT_FLOAT_EQ(gun->zoomFOV, 45.0f);
    EXPECT_FLOAT_EQ(extension->zoomDiff, 40.0f);
    struct Case {
        float value, fov;
    };
    // The field of view is 45 less 40 times the slider value: 0.01 gives 44.6, 0.5 gives 25 and 1
    // gives 5. The 40 is the default of 45 less the scope's 5.
    for (const Case c : {Case{0.01f, 44.6f}, Case{0.5f, 25.0f}, Case{1.0f, 5.0f}}) {
        slide(c.value);
        EXPECT_NEAR(gun->zoomFOV, c.fov, 1e-4f) << c.value;
    }
    slide(0.5f);
    EXPECT_TRUE(input->zooming_now);
    // The slider sets the input's hold at once, but the player and the sight take it up during the
    // next frame.
    frame();
    EXPECT_TRUE(vitals->zoomed) << "the input's zoom hold zooms the kit's player";
    EXPECT_FLOAT_EQ(sightZoom->targetFov(), 25.0f);
    // The ratio uses half angles: 12.5 is half of the zoomed 25 degrees and 30 is half of an
    // unzoomed 60, giving a look scale of about 0.38.
    EXPECT_NEAR(touch->zoomScale(), std::tan(glm::radians(12.5f)) / std::tan(glm::radians(30.0f)), 1e-5f)
        << "the look slows with the scope picture's span";
}

TEST_F(ScopeExtension, AboveTheBottomTheScopeShowsTheGunCameraHidesAndTheRigBreathes) {
    slide(0.3f);
    EXPECT_TRUE(extension->isZoom);
    EXPECT_TRUE(scope->activeSelf());
    EXPECT_FALSE(lens->activeSelf());
    EXPECT_TRUE(breathing());

    // Exactly 0 counts as unscoped, and everything the zoom switched on or off has to be undone,
    // not just the field of view.
    slide(0.0f);
    EXPECT_FALSE(extension->isZoom);
    EXPECT_FALSE(scope->activeSelf());
    EXPECT_TRUE(lens->activeSelf());
    EXPECT_FALSE(breathing());
    EXPECT_FALSE(input->zooming_now);
    frame();
    EXPECT_FALSE(vitals->zoomed);
    EXPECT_FLOAT_EQ(sightZoom->targetFov(), sightZoom->defaultFov);
}

TEST_F(ScopeExtension, AReloadShowsTheGunAndTheScopeReturnsIfTheSliderIsStillUp) {
    // No reload may start in the first two seconds, so without this wait the check below would
    // refuse.
    settle();
    slide(0.6f);
    frame();
    // Leaves room in the clip of five, so there is something to reload.
    gun->bulletsLeft = 2;
    ASSERT_TRUE(gun->CheckForReload());
    EXPECT_TRUE(lens->activeSelf()) << "the player sees the reload";
    EXPECT_FALSE(scope->activeSelf());
    frame();
    EXPECT_FALSE(vitals->zoomed);
    // Waits slightly past the reload time, so the frame that ends the reload has surely run.
    seconds(gun->reloadTime + 0.1f);
    ASSERT_FALSE(gun->isReloading());
    EXPECT_TRUE(scope->activeSelf());
    EXPECT_FALSE(lens->activeSelf());
    EXPECT_TRUE(vitals->zoomed) << "the held scope comes back";

    // The end of a reload must look at the slider as it stands, not bring the overlay back
    // regardless.
    slide(0.0f);
    gun->bulletsLeft = 2;
    ASSERT_TRUE(gun->CheckForReload());
    seconds(gun->reloadTime + 0.1f);
    EXPECT_FALSE(scope->activeSelf()) << "unscoped, the reload's end leaves the overlay down";
    EXPECT_TRUE(lens->activeSelf());
}

struct MissingCase {
    const char* name;
    bool withTouch, withScope;
};

std::ostream& operator<<(std::ostream& os, const MissingCase& c) {
    return os << c.name;
}

class ScopeExtensionWithout : public ScopeExtension, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ScopeExtensionWithout, SkipsOnlyWhatDependsOnTheMissingPiece) {
    const MissingCase& c = GetParam();
    // Cleared after the fixture's first frame, so the extension has started up with both pieces
    // and must cope with a null when the slider moves.
    if (!c.withTouch) extension->touchScriptNavy = nullptr;
    if (!c.withScope) extension->zoomScopeImage = nullptr;
    slide(0.5f);
    EXPECT_FLOAT_EQ(gun->zoomFOV, 25.0f);
    EXPECT_TRUE(input->zooming_now);
    EXPECT_EQ(breathing(), c.withTouch);
    EXPECT_EQ(scope->activeSelf(), c.withScope);
    // Without an overlay the weapon camera stays on, since hiding the gun would leave the player
    // with neither gun nor scope. Zoom itself works in both cases.
    EXPECT_EQ(lens->activeSelf(), !c.withScope);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ScopeExtensionWithout,
                         ::testing::Values(MissingCase{"no_touch_look", false, true},
                                           MissingCase{"no_scope_image", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shot_test
