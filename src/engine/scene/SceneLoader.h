#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;
class GameObject;
class Transform;

struct LoadResult {
    bool ok = false;  // false when the file could not be read or parsed at all
    int errors = 0;   // parts left out
    std::vector<GameObject*> roots;
};

// Builds objects from scene and prefab files. Every object of one call wakes together when the call
// ends, after every reference in it has been resolved. Bad parts are logged with file and JSON path
// and left out; the rest still loads.
class SceneLoader {
public:
    // Maps a prefab name such as "prefabs/Deer" to a file; set by the app from the data directory.
    using Locator = std::function<std::optional<std::filesystem::path>(const std::string& name)>;
    static void setPrefabLocator(Locator locator);

    static LoadResult loadFile(World& world, const std::filesystem::path& file, Transform* parent = nullptr);
    static LoadResult load(World& world, const nlohmann::json& doc, const std::string& fileName,
                           Transform* parent = nullptr);
    // Builds the prefab of an instance marked "buildOnActivate" into its still inactive placeholder.
    static void fillPlaceholder(GameObject& placeholder, const std::string& prefab, const nlohmann::json& instance);
    // A prefab by name, placed under parent (or at the root).
    static GameObject* instantiatePrefab(World& world, const std::string& name, Transform* parent = nullptr);
};

}  // namespace engine
