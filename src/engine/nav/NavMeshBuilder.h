#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

#include <memory>

namespace engine {

// Voxelises level triangles and builds one navigation mesh tile from them. Null (with a log line)
// when nothing walkable comes out.
class NavMeshBuilder {
public:
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavMeshSettings& settings);
};

}  // namespace engine
