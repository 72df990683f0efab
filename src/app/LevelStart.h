#pragma once

#include "app/Options.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

class Application;

// Starting one level from the command line, the way the level selection would, and the level facts of
// the run report.
class LevelStart {
public:
    // 0 Day, 1 Snow, 2 Night; none for another text.
    static std::optional<int> modeNumber(const std::string& mode);
    static std::string modeName(int mode);

    // A level run begins in the loading scene unless a scene was asked for.
    static void adjustOptions(Options& options);
    // With the store open: the session's level and the stored mode, and the loading scene pointed at
    // the gameplay scene. Nothing without --level.
    static void apply(const Options& options);
    // Follows the level being played so the run report can name its outcome, even after a scene change.
    static void watch(engine::World& world);

    // Adds the level facts of the last level played (nothing when no level ran).
    static void extendReport(nlohmann::json& report);
};

}  // namespace app
