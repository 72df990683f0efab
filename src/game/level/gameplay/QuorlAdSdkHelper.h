#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

#include <string>

namespace game {

// Offers the rewarded-video buttons, pays their rewards (100 coins, or skipping the level being played)
// and forwards adverts, store pages and analytics for the rest of the game. The completion of a video
// reaches the helper whose button started it.
class QuorlAdSdkHelper : public engine::Component {
public:
    static constexpr int kCoinReward = 100;
    static constexpr float kSkipGuardSeconds = 10;

    // Which reward the next completed video pays: 0 coins, 1 level skip.
    int index = -1;
    // Set for a while after a skip so that a second report cannot skip another level.
    bool once = false;

    static void ShowAd();
    // A design event (or a screen name) for the analytics service.
    static void LogScreen(const std::string& log);
    static void RateApp();
    static void MoreApps();

    void WatchVideoButtonClicked(int i);
    void RewardedVideoComplete();

    static void reflect(engine::Reflection<QuorlAdSdkHelper>& r);

private:
    engine::Sequence EnableOnce();
    void skipLevel();
};

}  // namespace game
