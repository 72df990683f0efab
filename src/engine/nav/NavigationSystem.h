#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class NavMeshSource;

// Owns the scene's navigation mesh, built from every enabled NavMeshSource. A change of sources marks
// the mesh stale; it is rebuilt at the next frame start or when first asked for, so a scene load
// builds once after all of its sources woke.
class NavigationSystem : public System {
public:
    NavMeshSettings settings;

    // Null when the scene has no walkable geometry.
    NavMesh* navMesh();
    // Changes each time the mesh is rebuilt or replaced, so agents know to plan again.
    std::uint64_t generation() const { return generation_; }
    void rebuild();
    // A mesh built elsewhere (for example cached); it stays until the sources change.
    void setNavMesh(std::unique_ptr<NavMesh> mesh);

    void addSource(NavMeshSource& source);
    void removeSource(NavMeshSource& source);

    void frameStart(World& world) override;
    void sceneUnloaded(World& world) override;

private:
    std::vector<Ref<NavMeshSource>> sources_;
    std::unique_ptr<NavMesh> mesh_;
    bool stale_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
