#pragma once

#include <functional>

namespace game {

// What the game needs of an ad-mediation service. Placements are the service's integer slots; sizes
// and positions are density-independent units (160 per inch) with the origin at the top left.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Nothing happens when the service has nothing to show.
    virtual void showInterstitial(int placement) = 0;
    virtual void showBanner(int placement) = 0;
    virtual void hideBanner() = 0;
    virtual void showLargeBanner(int width, int height, int x, int y) = 0;
    virtual void hideLargeBanner() = 0;

    virtual bool isRewardedVideoReady(int placement) = 0;
    virtual void loadRewardedVideo(int placement) = 0;
    // `completed` runs on the main thread once the video was watched to the end, and never otherwise.
    virtual void showRewardedVideo(int placement, std::function<void()> completed) = 0;
};

}  // namespace game
