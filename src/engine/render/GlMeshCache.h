#pragma once

#include "engine/render/GlGeometry.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <unordered_map>

namespace engine {

// GPU copies of meshes, uploaded on first draw and again when a mesh's version changes; copies of
// meshes nobody holds any more are freed by collect().
class GlMeshCache {
public:
    const GlGeometry* get(const std::shared_ptr<Mesh>& mesh);
    void collect();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        std::uint64_t version = 0;
        std::unique_ptr<GlGeometry> geometry;
    };
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
