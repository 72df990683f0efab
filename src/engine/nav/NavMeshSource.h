#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"
#include "engine/nav/NavGeometry.h"

#include <vector>

namespace engine {

enum class NavShape { Mesh, Box };
RIDGELINE_ENUM_NAMES(NavShape, {"Mesh", 0}, {"Box", 1})

// Static level geometry the navigation mesh is built from: triangles in this object's space, or a box.
class NavMeshSource : public Component {
public:
    NavShape shape = NavShape::Mesh;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    Vec3 center{0};
    Vec3 size{1};

    void onEnable() override;
    void onDisable() override;

    // Appends the world-space triangles; false (with a log line naming the object) for unusable data.
    bool collect(NavGeometry& out) const;

    static void reflect(Reflection<NavMeshSource>& r);
};

}  // namespace engine
