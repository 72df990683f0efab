/*
 * Draws a gun again once the level runs, then fires it and follows the clips, the flash, the
 * magazine and the ejected shell. The draw has to wait for the objective button, since the level's
 * own draw shows no ready clip.
 */
#include "GameplayScenario.h"

#include "engine/anim/Animation.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/WeaponRack.h"

#include <gtest/gtest.h>

namespace {

using SingleSceneTemplate::Constants;
using namespace scenario;

// A gun with no animation component counts as not playing.
bool playing(game::WeaponBehavior& gun, const char* clip) {
    engine::Animation* anim = gun.WeaponAnimationComponent.get();
    return anim && anim->isPlaying(clip);
}

class WeaponHandlingScenario : public DayLevelScenario {};

TEST_F(WeaponHandlingScenario, TheDrawnGunComesUpThenFiresWithItsFlashThroughTheFireButton) {
    kit::WeaponRack* rack = gpm->playerWeapons.get();
    ASSERT_NE(rack, nullptr);
    auto* gun = dynamic_cast<game::WeaponBehavior*>(rack->currentWeaponBehavior());
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(playing(*gun, "Ready")) << "the level's own draw comes too early for the ready show";

    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    game.seconds(2.5);
    // Selecting the slot already in hand repeats the draw, which starts the ready clip.
    rack->selectWeapon(rack->currentWeapon);
    EXPECT_TRUE(playing(*gun, "Ready"));
    game.seconds(1.0);
    EXPECT_FALSE(playing(*gun, "Ready"));
    EXPECT_FALSE(gun->muzzleEffects().flashVisible());

    // Read just before the shot, so the check needs no knowledge of the magazine's size.
    const int left = gun->bulletsLeft;
    ASSERT_TRUE(game.press("FireButton"));
    EXPECT_EQ(gun->bulletsLeft, left - 1);
    EXPECT_TRUE(playing(*gun, "Fire"));
    EXPECT_TRUE(gun->muzzleEffects().flashVisible());
    EXPECT_TRUE(gun->muzzleEffects().lightOn());
    game.seconds(0.5);
    EXPECT_FALSE(gun->muzzleEffects().flashVisible()) << "the flash is gone well within half a second";
    // One shot, one shell: nothing was ejected earlier in this level.
    EXPECT_EQ(gun->shellEjection().ejected(), 1u);
    EXPECT_EQ(game.errorsLogged(), 0u);
}

}  // namespace
