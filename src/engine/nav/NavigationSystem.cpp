/*
 * Keeps one mesh in step with a list of sources. Source changes only set stale_, while replacing
 * or dropping mesh_ also advances generation_. A pointer from navMesh() is valid only until that
 * next happens.
 */
#include "engine/nav/NavigationSystem.h"

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"

#include <algorithm>

namespace engine {

NavMesh* NavigationSystem::navMesh() {
    if (stale_) rebuild();
    return mesh_.get();
}

void NavigationSystem::rebuild() {
    stale_ = false;
    // Dead references must go first, since the loop below dereferences each one.
    std::erase_if(sources_, [](const Ref<NavMeshSource>& s) { return !s; });
    NavGeometry geometry;
    for (const auto& s : sources_) s->collect(geometry);
    mesh_ = geometry.empty() ? nullptr : NavMeshBuilder::build(geometry, settings);
    ++generation_;
}

void NavigationSystem::setNavMesh(std::unique_ptr<NavMesh> mesh) {
    mesh_ = std::move(mesh);
    stale_ = false;
    ++generation_;
}

void NavigationSystem::addSource(NavMeshSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.emplace_back(&source);
    stale_ = true;
}

void NavigationSystem::removeSource(NavMeshSource& source) {
    std::erase_if(sources_, [&](const Ref<NavMeshSource>& s) { return !s || s == &source; });
    stale_ = true;
}

void NavigationSystem::frameStart(World&) {
    if (stale_) rebuild();
}

void NavigationSystem::sceneUnloaded(World&) {
    std::erase_if(sources_, [](const Ref<NavMeshSource>& s) { return !s; });
    mesh_.reset();
    // Sources that outlived the scene still need a mesh, so the next frame start builds one from
    // them.
    stale_ = !sources_.empty();
    ++generation_;
}

}  // namespace engine
