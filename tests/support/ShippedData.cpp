/*
 * Points the engine's prefab and clip lookups at the data folder by installing locator callbacks.
 * Names are resolved at each lookup, not when the callback is installed.
 */
#include "support/ShippedData.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneLoader.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

std::string shippedDataDir() {
    const char* dir = std::getenv("RIDGELINE_DATA_DIR");
    // Unset and empty both give an empty string, which callers take as no data.
    return dir && *dir ? dir : std::string();
}

void useShippedPrefabs() {
    engine::SceneLoader::setPrefabLocator(
        [](const std::string& name) -> std::optional<std::filesystem::path> {
            auto path = engine::Resources::resolveDataPath(name + ".json");
            // A folder of that name counts as not found.
            if (!path || !std::filesystem::is_regular_file(*path)) return std::nullopt;
            return path;
        });
}

void useShippedClips() {
    engine::ClipLibrary::setLocator([](const std::string& name) {
        return engine::Resources::resolveDataPath("clips/" + name + ".json");
    });
}

}  // namespace testing_support
