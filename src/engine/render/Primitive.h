#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane, Terrain };

// A primitive mesh as data files describe it:
// {"shape": "cylinder", "radius": 0.2, "topRadius": 0.1, "height": 2, "segments": 8, "color": [...],
//  "flat": true, "roughness": 0.2, "jitter": 0.1, "seed": 3}; a terrain adds "heightField" and "colors".
struct Primitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 size{1};  // box; plane uses x and z
    float radius = 0.5f;
    float topRadius = -1;  // cylinders: the bottom radius when negative
    float height = 1;
    int segments = 12;
    int rings = 8;
    Color color;
    bool flat = false;
    float roughness = 0;
    float jitter = 0;
    int seed = 1;
    HeightField heightField;
    TerrainColors terrainColors;

    // False (with a logged reason) when the object is not a primitive description.
    bool read(const nlohmann::json& j, LoadContext& ctx);
    std::shared_ptr<Mesh> build() const;

    // Meshes of equal descriptions are built once and shared while someone holds them.
    static std::shared_ptr<Mesh> shared(const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
