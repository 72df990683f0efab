#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class GameObject;
class Transform;

// One node of a model: a pose relative to its parent and, unless it is only a pivot, a primitive mesh.
struct ModelPart {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<ModelPart> children;
};

// A low-poly model from data/models/*.json: {"parts": [{"name", "position", "rotation", "scale",
// "material", "children", and the keys of a primitive such as "shape", "size", "color"}]}.
// Parts become child objects named after them, so animation clips can address them by path.
class ModelAsset {
public:
    std::string name;
    std::vector<ModelPart> parts;

    // Read once per data directory and name, then shared; null (with an error line) when missing.
    static std::shared_ptr<const ModelAsset> load(const std::string& name);
    static std::shared_ptr<ModelAsset> fromJson(const nlohmann::json& j, LoadContext& ctx);

    // Builds the part objects under `parent` (layers follow the parent) and returns the top ones.
    std::vector<GameObject*> instantiate(World& world, Transform* parent) const;
    int partCount() const;
};

}  // namespace engine
