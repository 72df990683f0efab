#pragma once

#include "engine/core/Component.h"
#include "engine/render/HeightField.h"
#include "engine/render/Material.h"
#include "engine/render/TerrainColors.h"

#include <memory>

namespace engine {

template <typename T>
class Reflection;

// Ground from a seeded height field, drawn by a MeshRenderer it adds to its object (or by tiles, see
// chunks). With
// snapChildren, each child is set on the ground when the terrain wakes, its authored y becoming the
// height above the ground: trees, rocks and animals can be placed by x and z alone.
class Terrain : public Component {
public:
    HeightField heightField;
    TerrainColors colors;
    bool flat = true;
    bool snapChildren = true;
    // Above 1 the ground is split into chunks x chunks tiles on child objects, so the part behind
    // the camera is culled instead of shaded.
    int chunks = 1;
    std::shared_ptr<Material> material;

    // World height of the ground under a world point.
    float heightAt(const Vec3& worldPoint) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<Terrain>& r);
};

}  // namespace engine
