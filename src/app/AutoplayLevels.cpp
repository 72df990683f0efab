/*
 * Reads the level files as plain JSON and counts the entries in their animal lists, without
 * building a scene. One counting method serves the other two: one keeps the levels that list
 * targets, the other picks the largest of those by all their animals.
 */
#include "app/AutoplayLevels.h"

#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace app {

namespace {

constexpr int kLevelCount = 20;

}  // namespace

int AutoplayLevels::animalCount(const std::filesystem::path& dataDir, int index, bool targetsOnly) {
    char name[32];
    // The index counts from 0 and the file names from 1: index 4 reads levels/Level05.json.
    std::snprintf(name, sizeof name, "levels/Level%02d.json", index + 1);
    const std::optional<nlohmann::json> file = engine::JsonReader::readFile(dataDir / name);
    if (!file || !file->is_object()) return -1;
    const auto components = file->value("/object/components"_json_pointer, nlohmann::json::array());
    for (const auto& component : components) {
        if (!component.is_object() || component.value("type", "") != "LevelScript") continue;
        const auto size = [&](const char* field) {
            const auto it = component.find(field);
            return it != component.end() && it->is_array() ? static_cast<int>(it->size()) : 0;
        };
        return size("_animals") + (targetsOnly ? 0 : size("_otherAnimals"));
    }
    // A readable file without a LevelScript gives 0, which sets it apart from the -1 for an
    // unreadable one.
    return 0;
}

std::vector<int> AutoplayLevels::populated(const std::filesystem::path& dataDir) {
    std::vector<int> levels;
    for (int i = 0; i < kLevelCount; ++i) {
        // An unreadable level's -1 is dropped here together with the empty levels.
        if (animalCount(dataDir, i, true) > 0) levels.push_back(i);
    }
    return levels;
}

int AutoplayLevels::heaviest(const std::filesystem::path& dataDir) {
    int best = -1;
    int most = 0;
    for (int i : populated(dataDir)) {
        const int count = animalCount(dataDir, i, false);
        // The strict comparison gives a tie to the lowest index.
        if (count > most) {
            best = i;
            most = count;
        }
    }
    return best;
}

}  // namespace app
