/*
 * Turns the game's advert requests into calls on the service that Services::ads() returns,
 * choosing placements, computing the large banner's rect and keeping the interstitial counter.
 * Toasts and the exit dialog go to the native class through NativeBridge.
 */
#include "game/base/services/AdsUtility.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenAddress.h"
#include "engine/platform/Screen.h"
#include "game/base/services/AdMediation.h"
#include "game/base/services/NativeBridge.h"
#include "game/base/services/OutsidePages.h"
#include "game/base/services/Services.h"

namespace game {
namespace {

constexpr float kDpiPerDpUnit = 160.0f;
constexpr int kForcedEvery = 3;

}  // namespace

void AdsUtility::showAd(int index) {
    ad_Counter += 1;
    // Requests 1 and 2 show what was asked, request 3 shows kExitPlacement and resets the counter,
    // so the pattern repeats.
    if (ad_Counter == kForcedEvery) {
        Services::ads().showInterstitial(kExitPlacement);
        ad_Counter = 0;
    } else {
        Services::ads().showInterstitial(index);
    }
}

void AdsUtility::showExitAd() {
    NativeBridge::callStatic(fullClassName, "showExitDialog");
    showAd(kExitPlacement);
}

AdsUtility::BannerRect AdsUtility::bigBannerRect(BigBannerPosition position, int widthPixels,
                                                 int heightPixels, float dpi) {
    const float density = dpi / kDpiPerDpUnit;
    // Pixels become density-independent units before any share is taken. For 1920 by 1080 at 320
    // dpi the density is 2 and the screen 960 by 540, so the banner is 320 by 270 at y 135, with x
    // 48 on the left or 592 on the right. Fractions are cut off at each step.
    const int W = static_cast<int>(static_cast<float>(widthPixels) / density);
    const int H = static_cast<int>(static_cast<float>(heightPixels) / density);
    BannerRect r;
    r.width = W / 3;
    r.height = static_cast<int>(H * 0.5);
    switch (position) {
        case BigBannerPosition::Left:
            r.x = W / 20;
            r.y = H / 2 - r.height / 2;
            break;
        case BigBannerPosition::Right:
            r.x = W - W / 20 - r.width;
            r.y = H / 2 - r.height / 2;
            break;
    }
    return r;
}

void AdsUtility::showBigBanner(BigBannerPosition bigBannerPosition) {
    const BannerRect r = bigBannerRect(bigBannerPosition, engine::Screen::width(), engine::Screen::height(),
                                       engine::Screen::dpi());
    Services::ads().showLargeBanner(r.width, r.height, r.x, r.y);
}

void AdsUtility::hideBigBanner() {
    Services::ads().hideLargeBanner();
}

void AdsUtility::showBanner() {
    Services::ads().showBanner(kExitPlacement);
}

void AdsUtility::hideBanner() {
    Services::ads().hideBanner();
}

void AdsUtility::showRewardedVideo(std::function<void()> completed) {
    AdMediation& ads = Services::ads();
    if (ads.isRewardedVideoReady(kRewardedPlacement)) {
        ads.showRewardedVideo(kRewardedPlacement, std::move(completed));
        // The next video is requested after the show call, since LocalAdService clears its loaded
        // flag when a video starts; the other order would leave none loaded.
        ads.loadRewardedVideo(kRewardedPlacement);
    } else {
        // No video now: one is requested for a later try, the player gets a toast and `completed`
        // is dropped without being called.
        ads.loadRewardedVideo(kRewardedPlacement);
        NativeBridge::callStatic(fullClassName, "showToast", {kNoVideoToast});
    }
}

void AdsUtility::openRateApp() {
    const std::string address = OutsidePages::storeDetailsPage();
    if (address.empty()) {
        engine::log::warn("AdsUtility.openRateApp: the settings give no store page");
        return;
    }
    engine::OpenAddress::open(address);
}

}  // namespace game
