/*
 * Drives the scope zoom by finger, wheel and right mouse button, and checks the player's weapon
 * rig as the scene sets it up. The parameterized fixture stores the gun choice in the session,
 * starts the level, presses the objective button and then collects the slider, rack, gun and look
 * components. Slider travel from 0 to 1 is the value the zoom tests act on; the label, the scope
 * overlay, the weapon camera, the field of view and the look speed are expected to follow it. The
 * rig test uses its own plain fixture and presses the start button itself.
 */
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "engine/anim/Animation.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/ui/RectTransform.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/world/look/DesktopMouseLook.h"
#include "game/world/look/SmoothMouseLook.h"
#include "game/world/look/TouchScriptNavy.h"
#include "game/world/weapon/SliderController.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "game/world/weapon/WeaponBehaviourExtention.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;

using scenario::kLookRig;
using scenario::kMainCamera;
using scenario::kPlayer;
using scenario::kScope;
using scenario::kSlider;
using scenario::kZoomText;
const std::string kWeaponLens = kLookRig + "/Weapon Camera/Lens";

// sniper and assault are the choices written to the session, and drawnSlot is the weapon expected
// in hand. It equals the sniper choice in the first two cases and the assault choice, 7, in the
// third.
struct ZoomCase {
    const char* name;
    int level;
    int sniper;
    int assault;
    const char* topText;
    int drawnSlot;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ZoomCase& c) {
    return os << c.name;
}

// A level started the way a player starts it, with the objective screen's start button, and the zoom
// slider driven by a finger on its track or by the mouse wheel.
class ZoomScenario : public ::testing::TestWithParam<ZoomCase> {
protected:
    void SetUp() override {
        // The choices must be stored before the level starts, because the gun that is drawn
        // depends on them.
        game::SessionManager::currentSelectedGunIndex() = GetParam().sniper;
        game::SessionManager::currentSelectedGunIndexAssult() = GetParam().assault;
        ASSERT_TRUE(game.startLevelAndWait(GetParam().level, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(2.5);
        slider = game.component<game::SliderController>(kSlider);
        ASSERT_NE(slider, nullptr);
        track = slider->handleLeverRT.get();
        handle = slider->handleRT.get();
        ASSERT_NE(track, nullptr);
        ASSERT_NE(handle, nullptr);
        rack = game.component<kit::WeaponRack>(kPlayer);
        ASSERT_NE(rack, nullptr);
        gun = dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior());
        ASSERT_NE(gun, nullptr);
        touch = game.component<game::TouchScriptNavy>(kLookRig);
        look = game.component<game::SmoothMouseLook>(kLookRig);
        ASSERT_NE(touch, nullptr);
        ASSERT_NE(look, nullptr);
    }

    // Screen pixels per unit of the track.
    float pixelsPerUnit() { return track->screenRect().size().y / track->height(); }

    // A finger on the handle, moved up by `units` of the track (down when negative).
    void dragHandle(float units) {
        const engine::Vec2 from = handle->screenRect().center();
        game.drag(from, from + engine::Vec2(0.0f, units * pixelsPerUnit()), 8);
        game.frame();
    }

    // The overlay has its own visible flag besides being active, and the scope counts as shown
    // only when both hold. A missing object or component reads as not scoped.
    bool scoped() {
        engine::GameObject* scope = game.find(kScope);
        auto* overlay = scope ? scope->getComponent<engine::ScopeOverlay>() : nullptr;
        return overlay && overlay->visible && overlay->isActiveAndEnabled();
    }

    GameHarness game;
    game::SliderController* slider = nullptr;
    engine::RectTransform* track = nullptr;
    engine::RectTransform* handle = nullptr;
    kit::WeaponRack* rack = nullptr;
    game::WeaponBehavior* gun = nullptr;
    game::TouchScriptNavy* touch = nullptr;
    game::SmoothMouseLook* look = nullptr;
};

TEST_P(ZoomScenario, TheSliderZoomsTheScopeToTheSnipersTopMagnification) {
    const ZoomCase& c = GetParam();
    EXPECT_EQ(rack->currentWeapon, c.drawnSlot);
    EXPECT_EQ(game.text(kZoomText), "1X");
    EXPECT_FALSE(scoped());
    EXPECT_TRUE(game.isActive(kWeaponLens));

    // Twice the track's height overshoots on purpose: the slider stops at its end, which is why
    // the value can be compared with exactly 1.
    dragHandle(track->height() * 2.0f);
    EXPECT_EQ(slider->sliderValue, 1.0f);
    EXPECT_EQ(game.text(kZoomText), c.topText);
    EXPECT_TRUE(scoped());
    EXPECT_FALSE(game.isActive(kWeaponLens)) << "the gun's own camera hides behind the scope";
    auto* extension = gun->getComponent<game::WeaponBehaviourExtention>();
    ASSERT_NE(extension, nullptr);
    EXPECT_FLOAT_EQ(gun->zoomFOV, extension->zoomFOVUPGArr.at(0));
    // Gives the camera a second to settle at the zoomed field of view before it is compared.
    game.seconds(1.0);
    EXPECT_NEAR(engine::Camera::main(game.world())->fieldOfView, gun->zoomFOV, 0.05f);
    auto* breath = game.component<engine::Animation>(kLookRig + "/Breath");
    ASSERT_NE(breath, nullptr);
    EXPECT_TRUE(breath->isPlaying("BreathEffect"));
    // The breath sways the view a little, slowly.
    engine::Transform& view = game.find(kMainCamera)->transform();
    const engine::Quat before = view.localRotation();
    game.seconds(0.7);
    // The angle of the rotation between the two poses, whatever its axis. The lower bound shows
    // that the view moves at all, the upper one that the sway stays small.
    const float swayDegrees = glm::degrees(glm::angle(glm::inverse(before) * view.localRotation()));
    EXPECT_GT(swayDegrees, 0.02f);
    EXPECT_LT(swayDegrees, 0.7f);

    // Back to half travel: the drag slows with the scope picture's span.
    dragHandle(-(handle->anchoredPosition.y - 0.5f * slider->maxYRect));
    // The drag covered the handle's height above the middle: from 100 with maxYRect 100 it goes
    // down by 50, which leaves half the travel.
    EXPECT_NEAR(slider->sliderValue, 0.5f, 1e-4f);
    // Scope and plain view are compared by the tangents of their half angles, 30 degrees being
    // half of the plain 60. A field of view of 10 degrees gives 0.0875 / 0.577, about 0.15, so 55
    // pixels turn the view about 0.83 degrees instead of 5.5.
    const float share = std::tan(glm::radians(gun->zoomFOV) * 0.5f) / std::tan(glm::radians(30.0f));
    EXPECT_NEAR(touch->degreesPerPixel(), 0.1f * share, 1e-5f);
    const float yaw = look->rotationX;
    const engine::Vec2 from{300.0f, 300.0f};
    game.drag(from, from + engine::Vec2(55.0f, 0.0f), 5);
    EXPECT_NEAR(look->rotationX - yaw, 5.5f * share, 1e-3f) << "55 px at a tenth of a degree, scaled";

    // The wheel moves the same slider: two notches down, then all the way out.
    game.input().wheel(-2.0f);
    game.frames(2);
    // A notch is worth a tenth of the travel: 0.5 less two notches is 0.3.
    EXPECT_NEAR(slider->sliderValue, 0.3f, 1e-4f);
    EXPECT_EQ(game.text(kZoomText), std::to_string(slider->xFactorAt(0.3f)) + "X");
    EXPECT_TRUE(scoped());
    game.input().wheel(-10.0f);
    game.frames(2);
    // Ten notches from 0.3 would end at -0.7, so the slider stops at its lower end, exactly 0.
    EXPECT_EQ(slider->sliderValue, 0.0f);
    EXPECT_EQ(game.text(kZoomText), "1X");
    EXPECT_FALSE(scoped());
    EXPECT_TRUE(game.isActive(kWeaponLens));
    EXPECT_EQ(game.errorsLogged(), 0u);
}

// The slider jumps to full travel while the button is held and returns to zero on release, with no
// drag in between.
TEST_P(ZoomScenario, TheRightMouseButtonHoldsTheScopeWhileItIsDown) {
    game.input().press("mouse 1");
    game.frames(2);
    EXPECT_EQ(slider->sliderValue, 1.0f);
    EXPECT_TRUE(scoped());
    game.input().release("mouse 1");
    game.frames(2);
    EXPECT_EQ(slider->sliderValue, 0.0f);
    EXPECT_FALSE(scoped());
}

INSTANTIATE_TEST_SUITE_P(Guns, ZoomScenario,
                         ::testing::Values(ZoomCase{"gun1_level0", 0, 1, 6, "6X", 1},
                                           ZoomCase{"gun5_level0", 0, 5, 6, "12X", 5},
                                           ZoomCase{"assault_level_reads_the_sniper", 2, 2, 7, "7X", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player rig as the gameplay scene holds it.
class GameplayRig : public ::testing::Test {
protected:
    // Stops before the objective button, so the rig is first examined as loaded.
    void SetUp() override { ASSERT_TRUE(game.startLevelAndWait(0, "day")); }
    GameHarness game;
};

TEST_F(GameplayRig, HoldsTheEightGunsInSlotOrderEachDrawnByTheWeaponCameraAlone) {
    auto* rack = game.component<kit::WeaponRack>(kPlayer);
    ASSERT_NE(rack, nullptr);
    ASSERT_EQ(rack->weaponOrder.size(), 8u);
    auto* mainCamera = game.component<engine::Camera>(kMainCamera);
    auto* lens = game.component<engine::Camera>(kWeaponLens);
    ASSERT_NE(mainCamera, nullptr);
    ASSERT_NE(lens, nullptr);
    engine::GameObject* bullet = game.find("/BulletHolder/Bullet");
    EXPECT_NE(bullet, nullptr) << "the bullet-time bullet";
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        // Slots count from 1, while the list and weaponNumber count from 0: slot 1 is element 0,
        // named Gun1, with weaponNumber 0.
        engine::GameObject* obj = rack->weaponOrder[static_cast<std::size_t>(slot - 1)].get();
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->name(), "Gun" + std::to_string(slot));
        auto* weapon = obj->getComponent<game::WeaponBehavior>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->weaponNumber, slot - 1);
        // Guns 1 to 5 fire single shots and 6 to 8 do not; only gun 1 is loaded round by round.
        EXPECT_EQ(weapon->semiAuto, slot <= 5);
        EXPECT_EQ(weapon->loadsRoundByRound(), slot == 1);
        // With no bullet in the scene, already reported above, the gun's reference is expected to
        // be null as well.
        EXPECT_EQ(weapon->bulletSlowMotion.get(), bullet ? &bullet->transform() : nullptr);
        auto* extension = obj->getComponent<game::WeaponBehaviourExtention>();
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->zoomScopeImage.get(), game.find(kScope));
        EXPECT_EQ(extension->touchScriptNavy.get(), game.component<game::TouchScriptNavy>(kLookRig));
        const auto parts = obj->getComponentsInChildren<engine::MeshRenderer>(true);
        EXPECT_GE(parts.size(), 6u);
        for (const engine::MeshRenderer* part : parts) {
            // Each part's layer must be in the weapon camera's mask and outside the main camera's,
            // or the gun would go undrawn or be drawn by both.
            EXPECT_TRUE(lens->cullingMask.contains(part->gameObject().layer()));
            EXPECT_FALSE(mainCamera->cullingMask.contains(part->gameObject().layer()));
        }
    }

    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(1.0);
    engine::GameObject* drawn = rack->currentWeaponObject();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->activeInHierarchy());
    // The model sits in the lower right of the weapon camera's view, in front of it.
    int inView = 0;
    for (const engine::MeshRenderer* part : drawn->getComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Vec3 v = lens->worldToViewportPoint(part->transform().position());
        // A point behind a camera can still project into the 0 to 1 range, so depth is tested too.
        // The x and y limits mark the right half and the lower half.
        if (v.z > lens->nearClipPlane && v.x > 0.5f && v.x < 1.0f && v.y > 0.0f && v.y < 0.5f) ++inView;
    }
    EXPECT_GE(inView, 3);

    auto* cameraClips = game.component<engine::Animation>(kMainCamera);
    ASSERT_NE(cameraClips, nullptr);
    for (const char* clip : {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadSingle"}) {
        bool found = false;
        for (const auto& s : cameraClips->states()) found = found || s->name() == clip;
        EXPECT_TRUE(found) << clip;
    }
    engine::GameObject* rig = game.find(kLookRig);
    ASSERT_GT(rig->transform().childCount(), 0);
    EXPECT_EQ(rig->transform().child(0)->gameObject().name(), "Breath");
    EXPECT_NE(rig->getComponent<game::DesktopMouseLook>(), nullptr);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
