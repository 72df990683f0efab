/*
 * Turns --level and --mode into the session state the game starts from, and gathers the facts of
 * the played level for the run report. A system in the world copies them on each late update from
 * the gameplay manager into one static record, which outlives the scene, and extendReport reads
 * that record. Levels count from zero in the session and the record, but from one on the command
 * line and in the report.
 */
#include "app/LevelStart.h"

#include "app/Application.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/world/weapon/WeaponBehavior.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;

// What the report says of a level, as it stood at the last frame the gameplay scene ran.
struct LevelFacts {
    // Set once a gameplay manager has been seen; until then the report gets no level fields.
    bool ran = false;
    int level = 0;
    int mode = 0;
    std::string outcome = "running";
    std::optional<std::string> hint;
    int kills = 0;
    int shots = 0;
    int headShots = 0;
    int bodyShots = 0;
    bool bulletTime = false;
    int coinsPaid = 0;
    int xpPaid = 0;
};

// Shared by the watcher, which fills the record, and the static methods of LevelStart, which clear
// and read it.
LevelFacts& facts() {
    static LevelFacts f;
    return f;
}

bool screenShown(const engine::Ref<game::LevelCompleteFail>& screen) {
    return screen && screen->gameObject().activeInHierarchy();
}

// Counts every round the weapon fires, whoever pulled the trigger (a person, a script or the bot);
// a new gameplay scene (retry, next level) starts the count again, as it does the kills.
class LevelWatcher : public engine::System {
public:
    LevelWatcher() { game::WeaponBehavior::onFireOneShot.add(this, &LevelWatcher::countShot); }
    // The event holds a pointer to this object, so the subscription must end with it.
    ~LevelWatcher() override { game::WeaponBehavior::onFireOneShot.remove(this, &LevelWatcher::countShot); }

    void lateUpdate(engine::World&) override {
        game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
        // Outside gameplay the record is left as it stands, which keeps the last level's facts for
        // the report.
        if (!gpm) return;
        followLevel(gpm);
        LevelFacts& f = facts();
        f.ran = true;
        f.level = game::SessionManager::currentLevelNumber();
        f.mode = engine::settings().getInt(Constants::MOD_SELECTED, 0);
        game::LevelScript* level = gpm->_currentLevelScript.get();
        f.kills = level ? level->killCount : 0;
        f.headShots = gpm->outcome().headShotCount;
        f.bodyShots = gpm->outcome().bodyShotCount;
        f.bulletTime = game::SessionManager::isSlowMotion() || (level && level->isSlowMotion);
        const bool complete = screenShown(gpm->_levelCompleteScript);
        // Complete wins if both screens are active, so a level is never reported as both.
        const bool fail = !complete && screenShown(gpm->_levelFailScript);
        f.outcome = complete ? "complete" : fail ? "fail" : "running";
        // Cleared on every update, so the hint of a failed try does not carry over into a retry.
        f.hint.reset();
        if (fail && gpm->_levelFailScript->txt_failHint) f.hint = gpm->_levelFailScript->txt_failHint->text;
        // Asked of EconomyManager with the zero-based level, and zero unless the complete screen
        // is up.
        f.coinsPaid = complete ? EconomyManager::coins(f.level) : 0;
        f.xpPaid = complete ? EconomyManager::xp(f.level) : 0;
    }

private:
    // Tells a new gameplay scene by its manager's address and restarts the shot count when that
    // changes.
    void followLevel(const game::GamePlayManager* gpm) {
        if (gpm == level_) return;
        level_ = gpm;
        facts().shots = 0;
    }

    void countShot() {
        // A shot may come before the new scene's first late update. Switching here first puts it
        // in the new count; otherwise that update would wipe it.
        followLevel(game::GamePlayManager::gpm.get());
        ++facts().shots;
    }

    const game::GamePlayManager* level_ = nullptr;
};

}  // namespace

// The reverse of modeName for the three known names. Unknown text gives no value here, whereas
// modeName turns an unknown number into "day".
std::optional<int> LevelStart::modeNumber(const std::string& mode) {
    if (mode == "day") return 0;
    if (mode == "snow") return 1;
    if (mode == "night") return 2;
    return std::nullopt;
}

std::string LevelStart::modeName(int mode) {
    switch (mode) {
        case 1:
            return "snow";
        case 2:
            return "night";
        default:
            return "day";
    }
}

void LevelStart::adjustOptions(Options& options) {
    if (options.level > 0 && options.scene.empty()) {
        options.scene = Constants::sceneName(Constants::SceneNameEnum::LoadingScene);
    }
}

void LevelStart::apply(const Options& options) {
    if (options.level <= 0) return;
    // The session counts from zero: --level 5 stores 4.
    game::SessionManager::currentLevelNumber() = options.level - 1;
    game::SessionManager::loadingSceneIndex() = Constants::SceneNameEnum::GamePlayScene;
    engine::settings().setInt(Constants::MOD_SELECTED, modeNumber(options.mode).value_or(0));
}

void LevelStart::watch(engine::World& world) {
    // One watcher per world is enough, as a second one would count each shot twice; calling again
    // only clears the record.
    if (!world.system<LevelWatcher>()) world.addSystem<LevelWatcher>();
    facts() = LevelFacts{};
    Application::setReportExtender(&LevelStart::extendReport);
}

void LevelStart::extendReport(nlohmann::json& report) {
    const LevelFacts& f = facts();
    if (!f.ran) return;
    report["level"] = f.level + 1;
    report["mode"] = modeName(f.mode);
    report["outcome"] = f.outcome;
    // Written as JSON null when there is no hint, so the key is present for every level reported.
    report["hint"] = f.hint ? nlohmann::json(*f.hint) : nlohmann::json(nullptr);
    report["kills"] = f.kills;
    report["shots"] = f.shots;
    report["head_shots"] = f.headShots;
    report["body_shots"] = f.bodyShots;
    report["bullet_time"] = f.bulletTime;
    report["coins_paid"] = f.coinsPaid;
    report["xp_paid"] = f.xpPaid;
}

}  // namespace app
