/*
 * Draws the adverts by switching overlay objects on and off, so an object's active state is itself
 * the record of whether its advert is showing. The interstitial and the rewarded video each run a
 * named countdown sequence, and a second request is refused while the first is up. An interstitial
 * ends through CloseInterstitial, which also sets when the next may come; a rewarded video ends by
 * itself and then calls back.
 */
#include "game/services/AdOverlay.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

namespace game {
namespace {

constexpr float kDpUnitsPerInch = 160.0f;

bool activeIn(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (text) text->setText(s);
}

}  // namespace

bool AdOverlay::showInterstitial(int placement) {
    // The wait counts from the last close, and nextInterstitialAt_ starts at 0, so it holds
    // nothing back before the first card.
    if (!interstitial || interstitialShowing() || world().clock().realTime() < nextInterstitialAt_)
        return false;
    setText(interstitialPlacement, "Placement " + std::to_string(placement));
    interstitial->setActive(true);
    restartSequence("InterstitialCountdown", InterstitialCountdown());
    return true;
}

bool AdOverlay::interstitialShowing() const {
    return activeIn(interstitial);
}

void AdOverlay::CloseInterstitial() {
    // Without this return, a repeated call with no card up would push nextInterstitialAt_ further
    // into the future.
    if (!interstitialShowing()) return;
    stopSequence("InterstitialCountdown");
    interstitial->setActive(false);
    nextInterstitialAt_ = world().clock().realTime() + interstitialInterval;
}

engine::Sequence AdOverlay::InterstitialCountdown() {
    if (interstitialClose) interstitialClose->setInteractable(false);
    for (int left = static_cast<int>(std::ceil(closableAfter)); left > 0; --left) {
        setText(interstitialCloseLabel, "Close in " + std::to_string(left));
        // The label steps in whole numbers while the steps share the exact time: 2.5 s gives the
        // labels 3, 2, 1 at 2.5 / 3 = 0.83 s each. At 0 the loop is skipped, so nothing is divided
        // by zero.
        co_await engine::waitRealSeconds(closableAfter / std::ceil(closableAfter));
    }
    setText(interstitialCloseLabel, "CLOSE  X");
    if (interstitialClose) interstitialClose->setInteractable(true);
}

void AdOverlay::showBanner(bool on) {
    setActive(banner, on);
}

void AdOverlay::showLargeBanner(int width, int height, int x, int y) {
    engine::RectTransform* rect = largeBanner.get();
    if (!rect) return;
    // Density-independent units to canvas units: first to pixels, then by the canvas's own scale.
    engine::Canvas* canvas = rect->canvas();
    // At 320 dpi one unit is 2 pixels; with a canvas scale of 1.5 that is 1.33 canvas units, so a
    // width of 300 becomes 400.
    const float pixelsPerDp = engine::Screen::dpi() / kDpUnitsPerInch;
    const float unitsPerDp = pixelsPerDp / (canvas ? canvas->scaleFactor() : 1.0f);
    // Anchors and pivot all sit at the parent's top left corner, where canvas y grows upwards,
    // hence the negated y below.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {width * unitsPerDp, height * unitsPerDp};
    rect->anchoredPosition = {x * unitsPerDp, -y * unitsPerDp};
    rect->gameObject().setActive(true);
}

void AdOverlay::hideLargeBanner() {
    if (largeBanner) largeBanner->gameObject().setActive(false);
}

bool AdOverlay::largeBannerShowing() const {
    return largeBanner && largeBanner->gameObject().activeInHierarchy();
}

bool AdOverlay::playRewardedVideo(std::function<void()> completed) {
    if (!rewarded || rewardedVideoPlaying()) return false;
    rewarded->setActive(true);
    startSequence("RewardedCountdown", RewardedCountdown(std::move(completed)));
    return true;
}

bool AdOverlay::rewardedVideoPlaying() const {
    return activeIn(rewarded);
}

// `completed` is taken by value because the coroutine outlives the call that starts it; a
// reference would dangle after the first wait.
engine::Sequence AdOverlay::RewardedCountdown(std::function<void()> completed) {
    for (int left = rewardedSeconds; left > 0; --left) {
        setText(rewardedCountdown, "Reward in " + std::to_string(left) + " s");
        co_await engine::waitRealSeconds(1);
    }
    // Hidden before the callback, so that rewardedVideoPlaying() is already false when `completed`
    // runs.
    rewarded->setActive(false);
    if (completed) completed();
}

void AdOverlay::reflect(engine::Reflection<AdOverlay>& r) {
    r.field("interstitial", &AdOverlay::interstitial)
        .field("interstitialPlacement", &AdOverlay::interstitialPlacement)
        .field("interstitialClose", &AdOverlay::interstitialClose)
        .field("interstitialCloseLabel", &AdOverlay::interstitialCloseLabel)
        .field("banner", &AdOverlay::banner)
        .field("largeBanner", &AdOverlay::largeBanner)
        .field("rewarded", &AdOverlay::rewarded)
        .field("rewardedCountdown", &AdOverlay::rewardedCountdown)
        .field("closableAfter", &AdOverlay::closableAfter)
        .field("interstitialInterval", &AdOverlay::interstitialInterval)
        .field("rewardedSeconds", &AdOverlay::rewardedSeconds)
        .method("CloseInterstitial", &AdOverlay::CloseInterstitial);
}

RIDGELINE_COMPONENT(AdOverlay, "AdOverlay");

}  // namespace game
