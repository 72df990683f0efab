#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

template <typename T>
class Reflection;
class GameObject;

// Merges, once every object has woken, the meshes of the enabled renderers below this object into
// one renderer per material, on child objects of its own. Each draw call costs a software
// rasteriser dearly, so scenery that never moves (trees, rocks, posts) should be drawn in a few big
// batches. Subtrees in `exclude` keep their own renderers (animated animals, cameras, effects).
// The merged renderers are disabled, not removed; enabling one again would draw it twice, unless its
// mesh was its own: that one goes to the batch and the renderer is left without a mesh.
class StaticBatch : public Component {
public:
    std::vector<Ref<GameObject>> exclude;
    // Above 0 the batches are also split into square cells this wide (on x and z, by each
    // renderer's centre), so the cells behind the camera are culled.
    float cellSize = 0;

    int batchCount() const { return batches_; }
    int mergedRenderers() const { return merged_; }

    void start() override;
    static void reflect(Reflection<StaticBatch>& r);

private:
    int batches_ = 0;
    int merged_ = 0;
};

}  // namespace engine
