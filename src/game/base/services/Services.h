#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace game {

class AdMediation;
class Analytics;
class LocalAdService;
class LocalAnalytics;

// Where the game's adverts and analytics go. The built-in local services are used unless another one
// is installed; the player's setting "AdsAndAnalytics" = 0 turns both off entirely (absent means on).
class Services {
public:
    static inline const std::string kEnabledKey = "AdsAndAnalytics";

    static bool enabled();
    // When the services are off these are silent ones: no advert, no video ready, no event kept.
    static AdMediation& ads();
    static Analytics& analytics();

    // Null brings back the built-in service.
    static void setAds(std::unique_ptr<AdMediation> ads);
    static void setAnalytics(std::unique_ptr<Analytics> analytics);
    // The built-in services when they are the installed ones, else null.
    static LocalAdService* localAds();
    static LocalAnalytics* localAnalytics();

    // The directory of the analytics file. Until the app sets it, it follows the save directory the way
    // the app places its logs: "logs" beside a chosen save file, the user's state directory otherwise.
    static void setStateDir(std::filesystem::path dir);
    // Fresh built-in services (tests start from an empty record).
    static void reset();
};

}  // namespace game
