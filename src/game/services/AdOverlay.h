#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>

namespace game {

// How the built-in ad service shows its adverts: a full-screen interstitial card that can be closed
// only after a few seconds, the banners, and the rewarded video's countdown. All waits are in real
// time, since adverts also come while the game is paused.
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

    // False when a card is already up or none is available yet.
    bool showInterstitial(int placement);
    bool interstitialShowing() const;
    void CloseInterstitial();

    void showBanner(bool on);
    // The rectangle in density-independent units, origin at the top left of the screen.
    void showLargeBanner(int width, int height, int x, int y);
    void hideLargeBanner();
    bool largeBannerShowing() const;

    // False when a video is already playing; otherwise `completed` runs when the countdown ends.
    bool playRewardedVideo(std::function<void()> completed);
    bool rewardedVideoPlaying() const;

    static void reflect(engine::Reflection<AdOverlay>& r);

private:
    engine::Sequence InterstitialCountdown();
    engine::Sequence RewardedCountdown(std::function<void()> completed);

    double nextInterstitialAt_ = 0;
};

}  // namespace game
