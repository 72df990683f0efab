/*
 * Runs the game frame by frame for tests and plays the part of the user through scripted touch,
 * pad and key input. prepare comes first: it returns session and services to a fresh state,
 * installs the scripted input that the input helpers use and notes the error count. The waiting
 * helpers then tick the world by game time, by frame time or until a condition holds, and the
 * lookup helpers read the scene by slash-separated paths.
 */
#include "support/GameHarness.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/services/Services.h"
#include "game/base/state/SessionManager.h"

#include <cmath>
#include <stdexcept>

namespace testing_support {

namespace {

// The session outlives scenes and so would outlive a test: each harness starts from a new game.
void resetSession() {
    using game::SessionManager;
    SessionManager::isFirstLaunch() = true;
    SessionManager::isSlowMotion() = false;
    SessionManager::screenNo() = 0;
    SessionManager::currentLevelNumber() = 0;
    SessionManager::currentSelectedGunIndex() = 1;
    SessionManager::currentSelectedGunIndexAssult() = 1;
    SessionManager::totalLevels() = 20;
    SessionManager::loadingSceneIndex() = SingleSceneTemplate::Constants::SceneNameEnum::MenuScene;
    SessionManager::LEVEL_END() = false;
    SessionManager::killCount() = 0;
    SessionManager::shouldEnableLevelSelection() = false;
    // The advert counter is kept outside the session, so it needs its own reset.
    game::AdsUtility::ad_Counter = 0;
}

}  // namespace

void GameHarness::prepare() {
    resetSession();
    game::Services::reset();
    game::Services::setStateDir(saveDir_.path() / "logs");
    engine::InputSystem* inputSystem = engine::InputSystem::of(world());
    if (!inputSystem) throw std::runtime_error("the game has no input system");
    input_ = &inputSystem->useScriptedInput();
    // Taken last, so errors logged during earlier tests or this setup do not count against the
    // test.
    errorsAtStart_ = engine::log::errorCount();
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) world().tick(kFrameTime);
}

// Waits by the game's clock, which may run slower than the frames or stand still. Frames without
// progress are added up, and the wait gives up once they reach the requested time: a paused game
// asked for 1 second at a frame time of 0.02 ends after about 50 frames.
void GameHarness::seconds(double gameSeconds) {
    const double until = world().clock().time() + gameSeconds;
    double frozen = 0;
    // The tiny tolerance keeps rounding in the summed clock from costing an extra frame.
    while (world().clock().time() + 1e-9 < until && frozen < gameSeconds) {
        const double before = world().clock().time();
        frame();
        if (world().clock().time() == before) frozen += kFrameTime;
    }
}

void GameHarness::realSeconds(double seconds) {
    // Adding a half before the cast rounds to the nearest frame: 2.6 becomes 3 and 2.4 becomes 2.
    frames(static_cast<int>(seconds / kFrameTime + 0.5));
}

bool GameHarness::stepUntil(const std::function<bool()>& done, double maxRealSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time; the
    // check after the loop covers the last frame.
    for (double t = 0; t <= maxRealSeconds; t += kFrameTime) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool GameHarness::waitForScene(const std::string& name, double maxRealSeconds) {
    return stepUntil([&] { return activeScene() == name; }, maxRealSeconds);
}

// Returns the button only if a user could press it now, otherwise null.
engine::Button* GameHarness::activeButtonAt(const std::string& path) const {
    engine::GameObject* go = find(path);
    auto* button = go && go->activeInHierarchy() ? go->getComponent<engine::Button>() : nullptr;
    return button && button->interactable && button->isActiveAndEnabled() ? button : nullptr;
}

bool GameHarness::focusPad(engine::Button& target) {
    engine::UiSystem* ui = engine::UiSystem::of(world());
    if (!ui) return false;
    auto centre = [](const engine::Button& b) {
        auto* r = b.gameObject().getComponent<engine::RectTransform>();
        return r ? r->screenRect().center() : engine::Vec2{0};
    };
    // Steers greedily, judging the direction anew after each press, and gives up after 24. With
    // nothing focused yet, it presses down.
    for (int step = 0; step < 24 && ui->focused() != &target; ++step) {
        std::string key = "pad dpdown";
        if (const engine::Button* at = ui->focused()) {
            const engine::Vec2 to = centre(target) - centre(*at);
            // The longer axis wins, and screen y grows upward: an offset of (40, -120) presses
            // down.
            key = std::abs(to.x) > std::abs(to.y) ? (to.x > 0 ? "pad dpright" : "pad dpleft")
                                                  : (to.y > 0 ? "pad dpup" : "pad dpdown");
        }
        input_->press(key).nextFrame().release(key);
        frames(2);
    }
    return ui->focused() == &target;
}

bool GameHarness::dismissAdvert() {
    auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
    if (!overlay || !overlay->interstitialShowing()) return false;
    // Counted in frames, not game time, so the close button comes due even while the game's clock
    // stands still.
    realSeconds(overlay->closableAfter + 0.1);
    engine::Button* close = overlay->interstitialClose.get();
    if (!close) return false;
    const engine::Vec2 at =
        close->gameObject().getComponent<engine::RectTransform>()
            ? close->gameObject().getComponent<engine::RectTransform>()->screenRect().center()
            : engine::Vec2{0};
    input_->touchDown(kAdvertFinger, at).nextFrame().touchUp(kAdvertFinger, at);
    frames(2);
    return !overlay->interstitialShowing();
}

// Takes steps + 2 frames: one for the touch, one for each move and one for the release. The last
// move already lies on the target, so the release adds no jump.
void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, int steps, int finger) {
    input_->touchDown(finger, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        input_->touchMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frame();
    }
    input_->touchUp(finger, to);
    frame();
}

engine::GameObject* GameHarness::find(const std::string& path) const {
    std::string rest = path.starts_with("/") ? path.substr(1) : path;
    const auto slash = rest.find('/');
    // Without a slash the position is npos, and substr then returns the whole string as the root's
    // name.
    const std::string rootName = rest.substr(0, slash);
    for (engine::GameObject* root : app_->world().roots()) {
        // Roots may share a name, so the search goes on until one of them holds the rest of the
        // path. A root queued for destruction is passed over.
        if (root->name() != rootName || root->destroyQueued()) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->transform().find(rest.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

bool GameHarness::isActive(const std::string& path) const {
    engine::GameObject* go = find(path);
    return go && go->activeInHierarchy();
}

std::string GameHarness::text(const std::string& path) const {
    auto* t = component<engine::Text>(path);
    // A missing label and an empty one both read as an empty string.
    return t ? t->text : std::string();
}

int GameHarness::storedInt(const std::string& key, int fallback) const {
    return engine::settings().getInt(key, fallback);
}

void GameHarness::storeInt(const std::string& key, int value) {
    engine::settings().setInt(key, value);
}

std::size_t GameHarness::errorsLogged() const {
    return engine::log::errorCount() - errorsAtStart_;
}

}  // namespace testing_support
