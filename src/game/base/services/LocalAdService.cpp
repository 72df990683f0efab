/*
 * Records what the game asks for and passes it to the AdOverlay on the service overlay. The
 * overlay is looked up on each call, and without one the requests are still recorded but nothing
 * is shown.
 */
#include "game/base/services/LocalAdService.h"

#include "engine/core/Log.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/ServiceOverlay.h"

namespace game {

AdOverlay* LocalAdService::overlay() {
    return ServiceOverlay::component<AdOverlay>();
}

void LocalAdService::showInterstitial(int placement) {
    interstitialRequests_.push_back(placement);
    if (AdOverlay* o = overlay()) o->showInterstitial(placement);
}

void LocalAdService::showBanner(int /*placement*/) {
    if (AdOverlay* o = overlay()) o->showBanner(true);
}

void LocalAdService::hideBanner() {
    if (AdOverlay* o = overlay()) o->showBanner(false);
}

void LocalAdService::showLargeBanner(int width, int height, int x, int y) {
    // Keeps the position asked for, although the overlay takes only the size.
    largeBanner_ = Rect{width, height, x, y};
    if (AdOverlay* o = overlay()) o->showLargeBanner(width, height);
}

void LocalAdService::hideLargeBanner() {
    largeBanner_.reset();
    if (AdOverlay* o = overlay()) o->hideLargeBanner();
}

bool LocalAdService::isRewardedVideoReady(int /*placement*/) {
    AdOverlay* o = overlay();
    return rewardedLoaded_ && o && !o->rewardedVideoPlaying();
}

void LocalAdService::loadRewardedVideo(int /*placement*/) {
    rewardedLoaded_ = true;
}

void LocalAdService::showRewardedVideo(int placement, std::function<void()> completed) {
    AdOverlay* o = overlay();
    // The checks run in this order so that the callback is handed over only when a video is loaded
    // and an overlay exists. On failure it is never called, and the loaded flag stays as it was.
    if (!rewardedLoaded_ || !o || !o->playRewardedVideo(std::move(completed))) {
        engine::log::warnf("ads: no rewarded video to show at placement {}", placement);
        return;
    }
    rewardedLoaded_ = false;
    ++rewardedStarted_;
}

}  // namespace game
