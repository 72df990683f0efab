/*
 * Chooses which advert and analytics objects the game talks to. Each request checks the player's
 * setting first, then an installed replacement, and last the built-in service, created when first
 * needed. All of them live in one process-wide record, so callers should ask again rather than
 * keep a reference across setAds, setAnalytics or reset.
 */
#include "game/base/services/Services.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "game/base/services/LocalAdService.h"
#include "game/base/services/LocalAnalytics.h"

#include <optional>

namespace game {
namespace {

// Does nothing and reports no video ready. Its showRewardedVideo drops the callback uncalled, so
// no reward is given while services are off.
class SilentAds : public AdMediation {
public:
    void showInterstitial(int) override {}
    void showBanner(int) override {}
    void hideBanner() override {}
    void showLargeBanner(int, int, int, int) override {}
    void hideLargeBanner() override {}
    bool isRewardedVideoReady(int) override { return false; }
    void loadRewardedVideo(int) override {}
    void showRewardedVideo(int, std::function<void()>) override {}
};

class SilentAnalytics : public Analytics {
public:
    void designEvent(const std::string&) override {}
};

// Replacements and built-in services have separate slots, so removing a replacement brings back
// the same built-in object with its state.
struct Installed {
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<LocalAdService> localAds;
    std::unique_ptr<LocalAnalytics> localAnalytics;
    std::optional<std::filesystem::path> stateDir;
};

Installed& installed() {
    static Installed i;
    return i;
}

// An explicit directory wins; a store without a path gives an empty one. Otherwise the save file
// decides: a store at "/tmp/run/save.json" gives "/tmp/run/logs", unless that folder is the
// default save directory.
std::filesystem::path analyticsDir() {
    const Installed& i = installed();
    if (i.stateDir) return *i.stateDir;
    const std::string store = engine::settings().path();
    if (store.empty()) return {};
    const std::filesystem::path saveDir = std::filesystem::path(store).parent_path();
    // Normalised so that spellings such as "a/./b" and "a/b" compare equal; this works on the text
    // alone and does not resolve links.
    if (saveDir.lexically_normal() == engine::defaultSaveDir().lexically_normal())
        return engine::defaultStateDir();
    return saveDir / "logs";
}

}  // namespace

bool Services::enabled() {
    return engine::settings().getInt(kEnabledKey, 1) != 0;
}

AdMediation& Services::ads() {
    static SilentAds silent;
    if (!enabled()) return silent;
    Installed& i = installed();
    if (i.ads) return *i.ads;
    if (!i.localAds) i.localAds = std::make_unique<LocalAdService>();
    return *i.localAds;
}

Analytics& Services::analytics() {
    static SilentAnalytics silent;
    if (!enabled()) return silent;
    Installed& i = installed();
    if (i.analytics) return *i.analytics;
    if (!i.localAnalytics) {
        i.localAnalytics = std::make_unique<LocalAnalytics>();
        i.localAnalytics->setDirectory(analyticsDir());
    }
    return *i.localAnalytics;
}

void Services::setAds(std::unique_ptr<AdMediation> ads) {
    installed().ads = std::move(ads);
}

void Services::setAnalytics(std::unique_ptr<Analytics> analytics) {
    installed().analytics = std::move(analytics);
}

LocalAdService* Services::localAds() {
    Installed& i = installed();
    if (i.ads) return nullptr;
    // Called for its side effect of creating the service. With services off it creates nothing, so
    // the result is null unless one was built earlier.
    ads();
    return i.localAds.get();
}

LocalAnalytics* Services::localAnalytics() {
    Installed& i = installed();
    if (i.analytics) return nullptr;
    analytics();
    return i.localAnalytics.get();
}

void Services::setStateDir(std::filesystem::path dir) {
    Installed& i = installed();
    i.stateDir = std::move(dir);
    // The directory is otherwise handed over only at creation, so an existing service has to be
    // told of the change.
    if (i.localAnalytics) i.localAnalytics->setDirectory(*i.stateDir);
}

// Installed replacements and the chosen state directory are kept; only the built-in services are
// dropped, to be created again on the next request.
void Services::reset() {
    Installed& i = installed();
    i.localAds.reset();
    i.localAnalytics.reset();
}

}  // namespace game
