#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>

namespace game {

// How the built-in ad service shows its adverts: a full-screen interstitial card that can be closed
// only after a few seconds, the banners, and the rewarded video's countdown. All waits are in real
// time, since adverts also come while the game is paused. Banners show only inside the slot the
// active screen keeps free (AdSlot), at the size asked for or smaller; without a slot they wait.
class AdOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> interstitial;
    engine::Ref<engine::Text> interstitialPlacement;
    engine::Ref<engine::Button> interstitialClose;
    engine::Ref<engine::Text> interstitialCloseLabel;
    engine::Ref<engine::GameObject> banner;
    engine::Ref<engine::RectTransform> largeBanner;
    engine::Ref<engine::GameObject> rewarded;
    engine::Ref<engine::Text> rewardedCountdown;
    float closableAfter = 2;
    // Real seconds after an interstitial closes before the next one is available, as a real service
    // needs time to fetch one.
    float interstitialInterval = 0;
    int rewardedSeconds = 5;

    // False when a card is already up or waiting, or none is available yet.
    bool showInterstitial(int placement);
    bool interstitialShowing() const;
    void CloseInterstitial();

    void showBanner(bool on);
    // The size in density-independent units; the position the service was given is not used, the
    // slot decides.
    void showLargeBanner(int width, int height);
    void hideLargeBanner();
    bool largeBannerShowing() const;

    void awake() override;
    void lateUpdate() override;

    // False when a video is already playing; otherwise `completed` runs when the countdown ends.
    bool playRewardedVideo(std::function<void()> completed);
    bool rewardedVideoPlaying() const;

    static void reflect(engine::Reflection<AdOverlay>& r);

private:
    engine::Sequence InterstitialCountdown();
    void startCountdownWhenShown();
    engine::Sequence RewardedCountdown(std::function<void()> completed);

    // Lays a banner out in the slot, as large as asked or as fits; false when there is none.
    bool placeInSlot(engine::RectTransform& banner, engine::Vec2 wantedPixels);

    double nextInterstitialAt_ = 0;
    bool countingDown_ = false;
    bool bannerWanted_ = false;
    // The ordinary banner's size as laid out in the prefab, taken as density-independent units.
    engine::Vec2 bannerDp_{0};
    std::optional<engine::Vec2> largeBannerDp_;
};

}  // namespace game
