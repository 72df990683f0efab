#pragma once

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>
#include <string_view>

namespace engine {

// World-wide physics data: gravity and the layer collision matrix, read from the data directory.
//
//   {"gravity": [0, -9.81, 0], "ignoredLayerPairs": [[2, 11], [18, 18]]}
//
// A bad entry is logged with the file and its JSON path and left out; the rest still applies.
struct PhysicsSettings {
    static constexpr const char* kFileName = "physics.json";

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix layers;

    static PhysicsSettings parse(std::string_view text, const std::string& fileName);
    // The defaults (with an info line) when the data directory has no such file.
    static PhysicsSettings load(const std::string& relativeName = kFileName);
};

}  // namespace engine
