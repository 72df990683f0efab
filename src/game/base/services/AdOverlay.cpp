/*
 * Drives three kinds of advert from requests that are stored first and then applied. An
 * interstitial is activated, may be held back by its Modal, and starts its countdown only once it
 * is visible; closing it sets the time from which the next is allowed. Banner requests only record
 * what is wanted, and lateUpdate decides each frame what fits the current slot and is shown. A
 * rewarded video is a countdown sequence that hides its card and then calls back.
 */
#include "game/base/services/AdOverlay.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/base/services/AdSlot.h"
#include "game/base/services/Modal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

constexpr float kDpUnitsPerInch = 160.0f;

bool activeIn(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

void setText(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (text) text->setText(s);
}

}  // namespace

bool AdOverlay::showInterstitial(int placement) {
    if (!interstitial || interstitialShowing() || world().clock().realTime() < nextInterstitialAt_)
        return false;
    // A card waiting behind another modal is inactive, so interstitialShowing() misses it and the
    // queue state must be asked as well.
    if (auto* modal = interstitial->getComponent<Modal>(); modal && modal->waitingTurn()) return false;
    setText(interstitialPlacement, "Placement " + std::to_string(placement));
    // Locked before the card appears, so that it cannot be closed in the time before its countdown
    // starts.
    if (interstitialClose) interstitialClose->setInteractable(false);
    countingDown_ = false;
    // The card may have to wait behind another modal; its countdown starts once it is seen.
    interstitial->setActive(true);
    // Starts at once if the card came up; otherwise lateUpdate tries again every frame until it
    // does.
    startCountdownWhenShown();
    return true;
}

bool AdOverlay::interstitialShowing() const {
    return activeIn(interstitial);
}

// countingDown_ makes the repeated calls harmless: without it, lateUpdate would restart the
// countdown every frame and the card could never be closed.
void AdOverlay::startCountdownWhenShown() {
    if (countingDown_ || !interstitialShowing()) return;
    countingDown_ = true;
    restartSequence("InterstitialCountdown", InterstitialCountdown());
}

void AdOverlay::CloseInterstitial() {
    if (!interstitialShowing()) return;
    stopSequence("InterstitialCountdown");
    countingDown_ = false;
    interstitial->setActive(false);
    // The interval runs from the closing, not from the showing, so a card left open for long does
    // not use it up.
    nextInterstitialAt_ = world().clock().realTime() + interstitialInterval;
}

engine::Sequence AdOverlay::InterstitialCountdown() {
    if (interstitialClose) interstitialClose->setInteractable(false);
    for (int left = static_cast<int>(std::ceil(closableAfter)); left > 0; --left) {
        setText(interstitialCloseLabel, "Close in " + std::to_string(left));
        // The steps are shortened so that their sum is closableAfter exactly: 2.5 gives three
        // steps of about 0.83 s. With 0 the loop is skipped, so there is no division by zero and
        // the button opens at once.
        co_await engine::waitRealSeconds(closableAfter / std::ceil(closableAfter));
    }
    setText(interstitialCloseLabel, "CLOSE  X");
    if (interstitialClose) interstitialClose->setInteractable(true);
}

void AdOverlay::awake() {
    // Read before any layout, because placeInSlot overwrites sizeDelta with the shrunken size;
    // taking it later would make the banner smaller again and again.
    if (auto* rect = banner ? banner->getComponent<engine::RectTransform>() : nullptr)
        bannerDp_ = rect->sizeDelta;
}

void AdOverlay::showBanner(bool on) {
    bannerWanted_ = on;
    // Applies the request now instead of at the end of the frame; the same pass also settles which
    // of the two banners has the slot.
    lateUpdate();
}

void AdOverlay::showLargeBanner(int width, int height) {
    largeBannerDp_ = engine::Vec2(static_cast<float>(width), static_cast<float>(height));
    lateUpdate();
}

void AdOverlay::hideLargeBanner() {
    largeBannerDp_.reset();
    lateUpdate();
}

bool AdOverlay::largeBannerShowing() const {
    return largeBanner && largeBanner->gameObject().activeInHierarchy();
}

// Works in screen pixels and converts to canvas units at the end. Returns false, leaving the rect
// as it was, without a slot, a canvas or a positive size.
bool AdOverlay::placeInSlot(engine::RectTransform& rect, engine::Vec2 wantedPixels) {
    engine::RectTransform* slot = AdSlot::current();
    engine::Canvas* canvas = rect.canvas();
    if (!slot || !canvas || wantedPixels.x <= 0 || wantedPixels.y <= 0) return false;
    const engine::UiRect room = slot->screenRect();
    // One factor for both axes keeps the proportions, and the 1 stops enlargement: 640 by 100
    // pixels in a room of 320 by 100 gives 0.5, so 320 by 50.
    const float shrink = std::min({1.0f, room.width() / wantedPixels.x, room.height() / wantedPixels.y});
    const float unitsPerPixel = 1.0f / canvas->scaleFactor();
    // With the anchors at the canvas's lower left corner and the pivot in the middle, the anchored
    // position is simply the room's centre in canvas units.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.fit = engine::RectFit::Screen;
    rect.sizeDelta = wantedPixels * shrink * unitsPerPixel;
    rect.anchoredPosition = room.center() * unitsPerPixel;
    return true;
}

// Every frame, since a waiting card may have come up and the slot moves with the screen's size and
// with the screens that come and go.
void AdOverlay::lateUpdate() {
    startCountdownWhenShown();
    const float pixelsPerDp = engine::Screen::dpi() / kDpUnitsPerInch;
    bool large = false;
    if (engine::RectTransform* rect = largeBanner.get()) {
        // Must be settled before the ordinary banner, which gives way only to a large one that was
        // really placed.
        large = largeBannerDp_ && placeInSlot(*rect, *largeBannerDp_ * pixelsPerDp);
        if (rect->gameObject().activeSelf() != large) rect->gameObject().setActive(large);
    }
    if (engine::GameObject* go = banner.get()) {
        auto* rect = go->getComponent<engine::RectTransform>();
        // One banner at a time: the large one has the slot while it is asked for.
        bool on = bannerWanted_ && !large && rect && placeInSlot(*rect, bannerDp_ * pixelsPerDp);
        // The state is compared first, so objects are switched only when it changes.
        if (go->activeSelf() != on) go->setActive(on);
    }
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

engine::Sequence AdOverlay::RewardedCountdown(std::function<void()> completed) {
    for (int left = rewardedSeconds; left > 0; --left) {
        setText(rewardedCountdown, "Reward in " + std::to_string(left) + " s");
        co_await engine::waitRealSeconds(1);
    }
    // Hidden before the callback, so rewardedVideoPlaying() is already false when `completed`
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
