#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/render/HeightField.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"
#include "engine/render/TerrainColors.h"

#include <memory>

namespace engine {

// Scene fields holding a mesh: a primitive description. Copies share the mesh.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool read(std::shared_ptr<Mesh>& out, const nlohmann::json& j, LoadContext& ctx, GameObject&) {
        auto mesh = Primitive::shared(j, ctx);
        if (!mesh) return false;
        out = std::move(mesh);
        return true;
    }
    static void copy(const std::shared_ptr<Mesh>& src, std::shared_ptr<Mesh>& dst, const CloneMap&) {
        dst = src;
    }
};

// Scene fields holding a material: a material file name or an inline material object.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool read(std::shared_ptr<Material>& out, const nlohmann::json& j, LoadContext& ctx, GameObject&) {
        if (j.is_null()) return out.reset(), true;
        if (j.is_string()) {
            auto m = Material::load(j.get<std::string>());
            if (!m) {
                ctx.error("material '" + j.get<std::string>() + "' could not be loaded");
                return false;
            }
            out = std::move(m);
            return true;
        }
        out = Material::fromJson(j, ctx);
        return true;
    }
    static void copy(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst, const CloneMap&) {
        dst = src;
    }
};

// A renderer's material field: read like a material; a copy shares the material, not yet its own.
template <>
struct FieldCodec<MaterialSlot> {
    static bool read(MaterialSlot& out, const nlohmann::json& j, LoadContext& ctx, GameObject& self) {
        std::shared_ptr<Material> m;
        if (!FieldCodec<std::shared_ptr<Material>>::read(m, j, ctx, self)) return false;
        out.setShared(std::move(m));
        return true;
    }
    static void copy(const MaterialSlot& src, MaterialSlot& dst, const CloneMap&) {
        dst.setShared(src.raw());
    }
};

// Plain data read by their own readers: keys override the defaults.
template <>
struct FieldCodec<HeightField> : PlainCopy<HeightField> {
    static bool read(HeightField& out, const nlohmann::json& j, LoadContext& ctx, GameObject&) {
        if (!j.is_object()) {
            ctx.error(detail::typeMismatch("a height field object", j));
            return false;
        }
        out.read(j, ctx);
        return true;
    }
};

template <>
struct FieldCodec<TerrainColors> : PlainCopy<TerrainColors> {
    static bool read(TerrainColors& out, const nlohmann::json& j, LoadContext& ctx, GameObject&) {
        if (!j.is_object()) {
            ctx.error(detail::typeMismatch("a terrain colours object", j));
            return false;
        }
        out.read(j, ctx);
        return true;
    }
};

}  // namespace engine
