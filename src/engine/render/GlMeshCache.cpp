#include "engine/render/GlMeshCache.h"

namespace engine {

const GlGeometry* GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->empty()) return nullptr;
    Entry& e = entries_[mesh.get()];
    // An expired owner means a new mesh now lives at a freed address.
    bool stale = !e.geometry || e.owner.expired() || e.owner.lock() != mesh || e.version != mesh->version();
    if (stale) {
        if (!e.geometry) e.geometry = std::make_unique<GlGeometry>();
        mesh->restoreArrays();
        e.geometry->upload(mesh->vertices, mesh->indices, false);
        e.owner = mesh;
        e.version = mesh->version();
        // The GPU holds it now; a merged mesh makes its arrays again should another context ask.
        mesh->releaseArrays();
    }
    return e.geometry.get();
}

void GlMeshCache::collect() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace engine
