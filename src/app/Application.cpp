/*
 * Starts one run of the game and sums it up at the end. Folders are settled first and handed to
 * process-wide services (log, resources, settings), and the world is then built on top of them,
 * since scene and prefab lookups resolve against the data directory. Loading a scene needs that
 * world; a report does not.
 */
#include "app/Application.h"

#include "app/DataLocation.h"
#include "app/Modules.h"
#include "app/StateDigest.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneModule.h"
#include "game/base/services/SaveProblemNotice.h"
#include "game/base/services/Services.h"
#include "game/front/menus/ControlBindings.h"
#include "game/front/menus/QualitySettings.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

// One slot shared by the whole process, created on first use and empty until setReportExtender
// fills it; a later call replaces the earlier function.
std::function<void(nlohmann::json&)>& reportExtender() {
    static std::function<void(nlohmann::json&)> extend;
    return extend;
}

// Names from data files stay inside the data directory.
std::optional<std::filesystem::path> dataFile(const std::string& relative) {
    // The extension is added here, so callers pass bare names: "scenes/SplashScene" looks for
    // "scenes/SplashScene.json". A directory of that name counts as not found.
    auto path = engine::Resources::resolveDataPath(relative + ".json");
    if (!path || !std::filesystem::is_regular_file(*path)) return std::nullopt;
    return path;
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
    // The world goes first, so anything its teardown runs still finds the settings store in place.
    world_.reset();
    engine::setSettings(nullptr);
}

void Application::setReportExtender(std::function<void(nlohmann::json&)> extend) {
    reportExtender() = std::move(extend);
}

bool Application::init(std::string& error) {
    if (!openSave(error)) return false;
    build();
    return true;
}

bool Application::openSave(std::string& error) {
    dataDir_ = options_.dataDir.empty() ? defaultGameDataDir() : std::filesystem::path(options_.dataDir);
    if (dataDir_.empty()) {
        error = "cannot tell which folder the game runs from (is /proc mounted?); --data-dir names the data";
        return false;
    }
    // Checked before any global service is touched, so a failed start opens no log and no settings
    // store.
    if (!std::filesystem::is_directory(dataDir_)) {
        error = "data directory " + dataDir_.string() + " does not exist (--data-dir names another)";
        return false;
    }
    saveDir_ = options_.saveDir.empty() ? engine::defaultSaveDir() : std::filesystem::path(options_.saveDir);
    // A chosen save directory keeps its logs inside itself, apart from the default state
    // directory.
    stateDir_ = options_.saveDir.empty() ? engine::defaultStateDir() : saveDir_ / "logs";

    engine::log::openFile(stateDir_.string());
    game::Services::setStateDir(stateDir_);
    engine::Resources::setDataDir(dataDir_);
    engine::setSettings(engine::SettingsStore::open(saveDir_.string()));
    return true;
}

void Application::build() {
    // Seeded before the world exists, so random draws made while building it already follow the
    // seed.
    engine::Random::seed(options_.seed);

    world_ = std::make_unique<engine::World>();
    scenes_ =
        &engine::installScenes(*world_, [](const std::string& name) { return dataFile("scenes/" + name); });
    engine::SceneLoader::setPrefabLocator([](const std::string& name) { return dataFile(name); });
    installModules(*world_, options_);
    game::QualitySettings::apply(game::QualitySettings::load());
    game::ControlBindings::applyStored(*world_);
    game::SaveProblemWatch::install(*world_);
}

std::string Application::firstSceneName() const {
    return options_.scene.empty() ? "SplashScene" : options_.scene;
}

bool Application::loadFirstScene(std::string& error) {
    std::string name = firstSceneName();
    // Needs build() to have run, as scenes_ is null until then.
    if (!scenes_->sceneExists(name)) {
        error = "unknown scene '" + name + "'";
        return false;
    }
    if (!scenes_->loadSceneImmediately(*world_, name)) {
        error = "scene '" + name + "' could not be loaded";
        return false;
    }
    return true;
}

void Application::keepReport(const nlohmann::json& report) {
    lastReportLine_ = report.dump();
}

nlohmann::json Application::report(long frames, double wallSeconds) const {
    nlohmann::json r;
    r["scene"] = scenes_ ? scenes_->activeScene() : "";
    r["frames"] = frames;
    r["game_seconds"] = world_ ? world_->clock().time() : 0.0;
    r["wall_seconds"] = wallSeconds;
    r["errors"] = engine::log::errorCount();
    if (reportExtender()) reportExtender()(r);
    // Added after the extender has run, so the extender cannot overwrite the digest, though it can
    // change the earlier keys. Without a world the key is absent.
    if (world_) r["digest"] = stateDigest(*world_);
    return r;
}

}  // namespace app
