#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

template <typename T>
class Reflection;

// Draws a mesh with a material at the object's transform while enabled.
class MeshRenderer : public Component {
public:
    // Whether the mesh is drawn into the sun's shadow map (opaque materials only).
    bool castShadows = true;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // The material as shared with other renderers (the default one when none is set).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy, made on first use: changing it changes no other renderer.
    Material& material();

    // World-space bounding sphere of the mesh.
    Vec3 worldBoundsCenter() const;
    float worldBoundsRadius() const;

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<MeshRenderer>& r);

private:
    std::shared_ptr<Mesh> mesh_;
    MaterialSlot material_;
};

}  // namespace engine
