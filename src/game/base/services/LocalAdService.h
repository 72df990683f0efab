#pragma once

#include "game/base/services/AdMediation.h"

#include <optional>
#include <vector>

namespace game {

class AdOverlay;

// The built-in ad-mediation service: it shows its own adverts on the service overlay, has a rewarded
// video ready whenever none is playing, and remembers what the game asked for.
class LocalAdService : public AdMediation {
public:
    struct Rect {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
        bool operator==(const Rect&) const = default;
    };

    void showInterstitial(int placement) override;
    void showBanner(int placement) override;
    void hideBanner() override;
    void showLargeBanner(int width, int height, int x, int y) override;
    void hideLargeBanner() override;
    bool isRewardedVideoReady(int placement) override;
    void loadRewardedVideo(int placement) override;
    void showRewardedVideo(int placement, std::function<void()> completed) override;

    // Placements of every interstitial asked for, shown or not, in order.
    const std::vector<int>& interstitialRequests() const { return interstitialRequests_; }
    // The large banner while it is asked to show.
    const std::optional<Rect>& largeBanner() const { return largeBanner_; }
    int rewardedVideosStarted() const { return rewardedStarted_; }

private:
    static AdOverlay* overlay();

    std::vector<int> interstitialRequests_;
    std::optional<Rect> largeBanner_;
    bool rewardedLoaded_ = true;
    int rewardedStarted_ = 0;
};

}  // namespace game
