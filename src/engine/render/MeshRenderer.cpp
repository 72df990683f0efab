/*
 * Ties a mesh and a material slot to an object in the world. Enabling enlists the renderer with
 * its world and disabling delists it. The world bounds come from the mesh's local ones through the
 * object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    // Static because the slot may return a reference to this very pointer, which must outlive the
    // call.
    static const std::shared_ptr<Material> fallback = Material::defaultLit();
    return material_.shared(fallback);
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    material_.setShared(std::move(m));
}

// The first call clones the shared material, and later calls return that clone. Don't keep the
// reference across setSharedMaterial(), which replaces it.
Material& MeshRenderer::material() {
    return material_.own(Material::defaultLit());
}

Vec3 MeshRenderer::worldBoundsCenter() const {
    return mesh_ ? transform().transformPoint(mesh_->boundsCenter()) : transform().position();
}

float MeshRenderer::worldBoundsRadius() const {
    if (!mesh_) return 0;
    // The largest axis scale keeps the sphere big enough under uneven or mirrored scale: radius 2
    // at scale (1, -3, 2) gives 6.
    Vec3 s = glm::abs(transform().lossyScale());
    return mesh_->boundsRadius() * std::max({s.x, s.y, s.z});
}

void MeshRenderer::onEnable() {
    enlist(this, world());
}
void MeshRenderer::onDisable() {
    delist(this, world());
}

void MeshRenderer::reflect(Reflection<MeshRenderer>& r) {
    r.field("mesh", &MeshRenderer::mesh_)
        .field("material", &MeshRenderer::material_)
        .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
