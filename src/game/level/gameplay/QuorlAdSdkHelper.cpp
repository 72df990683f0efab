/*
 * Starts rewarded videos and pays for them when they complete. A button press stores the reward
 * number in index and hands the advert service a callback, which leads to RewardedVideoComplete,
 * where index picks the reward. A level skip also sets once, and the EnableOnce sequence clears it
 * after the guard time. The static methods only forward to the advert, analytics and store-page
 * services.
 */
#include "game/level/gameplay/QuorlAdSdkHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/OpenAddress.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/Analytics.h"
#include "game/base/services/DeveloperPage.h"
#include "game/base/services/Services.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/SessionManager.h"
#include "game/base/wallet/Wallet.h"
#include "game/level/gameplay/GamePlayManager.h"

namespace game {

void QuorlAdSdkHelper::ShowAd() {
    AdsUtility::showAd(AdsUtility::kInterstitialPlacement);
}

void QuorlAdSdkHelper::LogScreen(const std::string& log) {
    Services::analytics().designEvent(log);
}

void QuorlAdSdkHelper::RateApp() {
    AdsUtility::openRateApp();
}

void QuorlAdSdkHelper::MoreApps() {
    const std::string address = DeveloperPage::address();
    if (!address.empty()) engine::OpenAddress::open(address);
}

void QuorlAdSdkHelper::WatchVideoButtonClicked(int i) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // Stored before the video is requested, because RewardedVideoComplete reads it to choose the
    // reward.
    index = i;
    // The callback holds a Ref and not a bare this, since the helper may be gone when the video
    // ends; then nothing is paid.
    AdsUtility::showRewardedVideo([self = engine::Ref<QuorlAdSdkHelper>(this)] {
        if (QuorlAdSdkHelper* helper = self.get()) helper->RewardedVideoComplete();
    });
}

void QuorlAdSdkHelper::RewardedVideoComplete() {
    switch (index) {
        case 1:
            // A second report within the 10 guard seconds returns here, so it neither skips, logs
            // nor starts another timer.
            if (once) return;
            once = true;
            skipLevel();
            startSequence("EnableOnce", EnableOnce());
            LogScreen("Watch Video On Skip Clicked On Level number " +
                      std::to_string(SessionManager::currentLevelNumber()));
            break;
        case 0:
            Wallet::addCoins(kCoinReward);
            LogScreen("Watch Video To Get Coins Clicked");
            break;
        // The initial -1 and unknown numbers pay nothing.
        default:
            break;
    }
}

void QuorlAdSdkHelper::skipLevel() {
    if (GamePlayManager* gpm = GamePlayManager::gpm.get()) {
        gpm->WatchVideoToSkipLevel();
    } else {
        engine::log::warn("QuorlAdSdkHelper: a level skip was paid but no level is being played");
    }
}

engine::Sequence QuorlAdSdkHelper::EnableOnce() {
    co_await engine::waitSeconds(kSkipGuardSeconds);
    once = false;
}

void QuorlAdSdkHelper::reflect(engine::Reflection<QuorlAdSdkHelper>& r) {
    r.field("index", &QuorlAdSdkHelper::index)
        .field("once", &QuorlAdSdkHelper::once)
        .method("WatchVideoButtonClicked", &QuorlAdSdkHelper::WatchVideoButtonClicked)
        .method("RewardedVideoComplete", &QuorlAdSdkHelper::RewardedVideoComplete);
}

RIDGELINE_COMPONENT(QuorlAdSdkHelper, "QuorlAdSdkHelper");

}  // namespace game
