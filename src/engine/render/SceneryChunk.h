#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <typename T>
class Reflection;

// One model or primitive placed in a chunk, in the chunk object's local space.
struct SceneryPiece {
    std::string model;           // "models/PineTree"; or else
    std::shared_ptr<Mesh> mesh;  // a primitive
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// Scenery that never moves, merged when the level is made: on waking, every piece's meshes go into one
// mesh per material on this object's own renderers, with no object per tree or model part. What the
// rules, scripts or colliders reach stays an object of its own beside the chunk.
class SceneryChunk : public Component {
public:
    std::vector<SceneryPiece> pieces;

    void awake() override;
    static void reflect(Reflection<SceneryChunk>& r);
};

}  // namespace engine
