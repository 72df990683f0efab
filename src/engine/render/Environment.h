#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A named look of a scene: its sky material with the ambient, fog, snow and sun that go with it.
struct Environment {
    std::string name;
    std::shared_ptr<Material> sky;
    Color ambientLight{0.4f, 0.42f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    float fogDensity = 0.01f;
    float snowCover = 0;
    std::optional<Color> sunColor;
    std::optional<float> sunIntensity;
};

// The presets of data/sky.json ({"environments": {"day": {...}, ...}}), read once per data directory.
class EnvironmentLibrary {
public:
    static const Environment* find(const std::string& name);
    static std::vector<std::string> names();

private:
    static const std::vector<Environment>& all();
};

}  // namespace engine
