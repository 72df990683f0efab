#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/render/HeightField.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/TerrainColors.h"

#include <memory>

namespace engine {

class Material;
class Mesh;

// Scene fields holding a mesh: a primitive description. Copies share the mesh.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool read(std::shared_ptr<Mesh>& out, const FieldData& j, LoadContext& ctx, GameObject&);
    static void copy(const std::shared_ptr<Mesh>& src, std::shared_ptr<Mesh>& dst, const CloneMap&) {
        dst = src;
    }
};

// Scene fields holding a material: a material file name or an inline material object.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool read(std::shared_ptr<Material>& out, const FieldData& j, LoadContext& ctx, GameObject&);
    static void copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst, const CloneMap&) {
        dst = src;
    }
};

// A renderer's material field: read like a material; a copy shares the material, not yet its own.
template <>
struct FieldCodec<MaterialSlot> {
    static bool read(MaterialSlot& out, const FieldData& j, LoadContext& ctx, GameObject& self);
    static void copy(const MaterialSlot& src, MaterialSlot& dst, const CloneMap&) {
        dst.setShared(src.raw());
    }
};

// Plain data read by their own readers: keys override the defaults.
template <>
struct FieldCodec<HeightField> : PlainCopy<HeightField> {
    static bool read(HeightField& out, const FieldData& j, LoadContext& ctx, GameObject&);
};

template <>
struct FieldCodec<TerrainColors> : PlainCopy<TerrainColors> {
    static bool read(TerrainColors& out, const FieldData& j, LoadContext& ctx, GameObject&);
};

}  // namespace engine
