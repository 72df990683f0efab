/*
 * Installs the functions that turn a prefab or clip name into a file path, both resolved by
 * Resources. Each must be installed before the loads that rely on it.
 */
#include "support/ShippedData.h"

#include "engine/anim/ClipLibrary.h"
#include "engine/platform/Resources.h"
#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

void useShippedPrefabs() {
    engine::SceneLoader::setPrefabLocator(
        [](const std::string& name) -> std::optional<std::filesystem::path> {
            auto path = engine::Resources::resolveDataPath(name + ".json");
            // A folder or a missing file counts as not found.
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
