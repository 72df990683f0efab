/*
 * Handles the three answers to the rating prompt: each plays the click and ends in close, which
 * deactivates the component's own object. Two of them write the stored flag on the way.
 */
#include "game/front/menus/RateUs.h"

#include "engine/core/GameObject.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SavedSettings.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"

namespace game {

using SingleSceneTemplate::Constants;

void RateUs::RateUsClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // Stored before RateApp is called, so the flag records the click and not whether the player
    // really left a rating.
    SavedSettings::writeInt(Constants::rateUs, 1);
    QuorlAdSdkHelper::RateApp();
    close();
}

void RateUs::NotNowClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    close();
}

void RateUs::NeverClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    SavedSettings::writeInt(Constants::rateUs, 1);
    close();
}

void RateUs::close() {
    gameObject().setActive(false);
}

void RateUs::reflect(engine::Reflection<RateUs>& r) {
    r.method("RateUsClicked", &RateUs::RateUsClicked)
        .method("NotNowClicked", &RateUs::NotNowClicked)
        .method("NeverClicked", &RateUs::NeverClicked);
}

RIDGELINE_COMPONENT(RateUs, "RateUs");

}  // namespace game
