#pragma once

#include "engine/motion/SplineCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A path as stored in data/paths/<name>.json:
// {"points": [[x, y, z], ...], "closed": false, "curve": "CatmullRom" | "Linear"}
struct PathAsset {
    std::vector<Vec3> points;
    bool closed = false;
    PathCurve curve = PathCurve::CatmullRom;

    // Bad parts are logged with file and JSON path and left out; nullopt below two usable points.
    static std::optional<PathAsset> fromJson(const nlohmann::json& doc, const std::string& file);
};

// Path assets by name, read once. A missing or broken one is logged once and stays missing.
class PathLibrary {
public:
    using Locator = std::function<std::optional<std::filesystem::path>(const std::string& pathName)>;
    static void setLocator(Locator locator);
    static std::shared_ptr<const PathAsset> find(const std::string& name);
    static void clear();
};

}  // namespace engine
