/*
 * Offers an object's geometry to the NavigationSystem while the component is enabled. Enabling and
 * disabling only change the system's source list; the triangles are read later, when a rebuild
 * calls collect().
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavMeshSource::reflect(Reflection<NavMeshSource>& r) {
    r.field("shape", &NavMeshSource::shape)
        .field("vertices", &NavMeshSource::vertices)
        .field("indices", &NavMeshSource::indices)
        .field("center", &NavMeshSource::center)
        .field("size", &NavMeshSource::size);
}

void NavMeshSource::onEnable() {
    if (auto* nav = world().system<NavigationSystem>()) nav->addSource(*this);
}

void NavMeshSource::onDisable() {
    if (auto* nav = world().system<NavigationSystem>()) nav->removeSource(*this);
}

bool NavMeshSource::collect(NavGeometry& out) const {
    // Taken at collection time, so the triangles stand where the object was when the mesh was
    // built.
    Mat4 toWorld = transform().localToWorldMatrix();
    if (shape == NavShape::Box) {
        out.addBox(center, size, toWorld);
        return true;
    }
    if (indices.empty() || indices.size() % 3 != 0) {
        log::errorf("'{}': NavMeshSource indices must list whole triangles ({} given); left out",
                    gameObject().name(), indices.size());
        return false;
    }
    // Every index is checked before anything is appended, so a rejected source leaves out
    // untouched and the other sources still build.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
            log::errorf("'{}': NavMeshSource indices/{} names vertex {} of {}; left out", gameObject().name(),
                        i, indices[i], vertices.size());
            return false;
        }
    }
    out.addTriangles(vertices, indices, toWorld);
    return true;
}

}  // namespace engine
