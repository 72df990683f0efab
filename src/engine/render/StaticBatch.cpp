/*
 * Sorts the renderers below this object by material and cell, then bakes each group of two or more
 * into one mesh that a new child object draws. The source renderers are switched off as they are
 * appended, and their meshes' arrays are released only once the whole group is in, as two
 * renderers may share a mesh.
 */
#include "engine/render/StaticBatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

void StaticBatch::start() {
    // Matches the excluded object itself as well as its descendants; empty references are passed
    // over.
    auto excluded = [&](const Transform& t) {
        return std::any_of(exclude.begin(), exclude.end(), [&](const Ref<GameObject>& e) {
            return e && (&t == &e->transform() || t.isChildOf(&e->transform()));
        });
    };
    using Key = std::tuple<const Material*, int, int>;
    std::map<Key, std::vector<MeshRenderer*>> groups;
    // The group key holds a bare pointer, so this map keeps the shared owner to hand to the merged
    // renderer.
    std::map<const Material*, std::shared_ptr<Material>> materials;
    // Vertices are baked into this object's space because the batch objects are created below it.
    Mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    for (MeshRenderer* r : gameObject().getComponentsInChildren<MeshRenderer>()) {
        if (!r->enabled() || !r->mesh() || r->mesh()->empty() || excluded(r->transform())) continue;
        int cx = 0, cz = 0;
        if (cellSize > 0) {
            Vec3 c = Vec3(toLocal * Vec4(r->worldBoundsCenter(), 1));
            // floor keeps cells even across the origin: with cells 20 wide, x = -5 gives cell -1,
            // where a bare cast would give 0.
            cx = static_cast<int>(std::floor(c.x / cellSize));
            cz = static_cast<int>(std::floor(c.z / cellSize));
        }
        groups[{r->sharedMaterial().get(), cx, cz}].push_back(r);
        materials[r->sharedMaterial().get()] = r->sharedMaterial();
    }
    for (auto& [key, renderers] : groups) {
        // A lone renderer stays as it is, since merging it would save no draw call.
        if (renderers.size() < 2) continue;
        auto mesh = std::make_shared<Mesh>();
        std::vector<Mesh::Source> sources;
        for (MeshRenderer* r : renderers) {
            sources.push_back({r->mesh(), toLocal * r->transform().localToWorldMatrix()});
            mesh->append(*r->mesh(), sources.back().transform);
            r->setEnabled(false);
            // A mesh no one else holds (a scenery chunk's, a ground tile's) lives on in the batch alone.
            if (r->mesh().use_count() == 2) r->setMesh(nullptr);
        }
        // Merged, a scenery chunk's own mesh is needed only should the batch make its arrays again.
        for (const Mesh::Source& source : sources) source.mesh->releaseArrays();
        mesh->setSources(std::move(sources));
        GameObject* holder = world().createObject("Static batch " + std::to_string(batches_), &transform());
        holder->setLayer(gameObject().layer());
        auto* merged = holder->addComponent<MeshRenderer>();
        merged->setMesh(mesh);
        merged->setSharedMaterial(materials[std::get<0>(key)]);
        ++batches_;
        merged_ += static_cast<int>(renderers.size());
    }
}

void StaticBatch::reflect(Reflection<StaticBatch>& r) {
    r.field("exclude", &StaticBatch::exclude).field("cellSize", &StaticBatch::cellSize);
}

}  // namespace engine
