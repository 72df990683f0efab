#pragma once

#include "app/Options.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
class SceneManager;
}  // namespace engine

namespace app {

// One running game: the world with every engine module installed, the settings store open,
// the data and save directories chosen, and the game's types registered.
class Application {
public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False, with a one-line reason, when the game cannot start (missing data directory...).
    bool init(std::string& error);
    // init in two steps, for a start that needs the save before the world: the folders chosen, the
    // log and the settings store open (the one step that can fail); then the world and its modules.
    bool openSave(std::string& error);
    void build();
    bool initialised() const { return world_ != nullptr; }
    // Loads the scene the options ask for (or the splash screen).
    bool loadFirstScene(std::string& error);

    engine::World& world() { return *world_; }
    engine::SceneManager& scenes() { return *scenes_; }
    const Options& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }
    const std::filesystem::path& stateDir() const { return stateDir_; }
    std::string firstSceneName() const;

    // Adds run facts to the report (the game fills in level outcomes).
    nlohmann::json report(long frames, double wallSeconds) const;
    static void setReportExtender(std::function<void(nlohmann::json&)> extend);
    // The report the run ended with, as printed; a recording keeps its line as the summary.
    void keepReport(const nlohmann::json& report);
    const std::string& lastReportLine() const { return lastReportLine_; }

private:
    Options options_;
    std::unique_ptr<engine::World> world_;
    engine::SceneManager* scenes_ = nullptr;
    std::filesystem::path dataDir_;
    std::filesystem::path saveDir_;
    std::filesystem::path stateDir_;
    std::string lastReportLine_;
};

}  // namespace app
