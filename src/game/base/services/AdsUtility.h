#pragma once

#include <functional>
#include <string>

namespace game {

// The game's one way to the ad-mediation service and to its native utility class. Every interstitial
// request of every caller, the exit advert included, goes through one process-wide counter: each third
// request shows placement 0 whatever was asked.
class AdsUtility {
public:
    enum class BigBannerPosition : int { Left = 0, Right = 1 };

    // Density-independent units, origin at the top left.
    struct BannerRect {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
        bool operator==(const BannerRect&) const = default;
    };

    static constexpr int kExitPlacement = 0;
    static constexpr int kInterstitialPlacement = 1;
    static constexpr int kRewardedPlacement = 4;
    static inline const std::string kNoVideoToast = "No Video is Availble, Please Try Later.";

    static inline std::string fullClassName = "com.quorl.consoliquorlutils.Utills";
    static inline int ad_Counter = 0;

    static void showAd(int index);
    static void showExitAd();
    static void showBigBanner(BigBannerPosition bigBannerPosition);
    static void hideBigBanner();
    static void showBanner();
    static void hideBanner();
    // `completed` runs on the main thread if the video is watched to the end.
    static void showRewardedVideo(std::function<void()> completed = {});
    static void openRateApp();

    // The large banner beside the level-end screen on a screen of this many pixels and dots per inch:
    // a third of the width, half of the height, centred vertically, inset a twentieth from its side.
    static BannerRect bigBannerRect(BigBannerPosition position, int widthPixels, int heightPixels, float dpi);
};

}  // namespace game
