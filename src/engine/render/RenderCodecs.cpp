/*
 * Connects render types to the reflected field system, so that scene data can fill meshes,
 * materials, height fields and terrain colours. Each reader returns false after a failure it
 * detects, and most of the work is passed on to the type's own loader.
 */
#include "engine/render/RenderCodecs.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitive.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<std::shared_ptr<Mesh>>::read(std::shared_ptr<Mesh>& out, const FieldData& j, LoadContext& ctx,
                                             GameObject&) {
    // Goes through the shared cache, so fields with equal descriptions point at one mesh. On
    // failure the field keeps its old value.
    auto mesh = Primitive::shared(j.json(), ctx);
    if (!mesh) return false;
    out = std::move(mesh);
    return true;
}

bool FieldCodec<std::shared_ptr<Material>>::read(std::shared_ptr<Material>& out, const FieldData& j,
                                                 LoadContext& ctx, GameObject&) {
    // An explicit null is valid and clears the material, unlike a name that fails to load, which
    // leaves the old one in place.
    if (j.isNull()) return out.reset(), true;
    if (j.isString()) {
        auto m = Material::load(j.asString());
        if (!m) {
            ctx.error("material '" + j.asString() + "' could not be loaded");
            return false;
        }
        out = std::move(m);
        return true;
    }
    out = Material::fromJson(j.json(), ctx);
    return true;
}

bool FieldCodec<MaterialSlot>::read(MaterialSlot& out, const FieldData& j, LoadContext& ctx,
                                    GameObject& self) {
    // Read into a temporary first, so a failed read leaves the slot untouched. A JSON null
    // succeeds and puts a null material in the slot, and the renderer then uses its default.
    std::shared_ptr<Material> m;
    if (!FieldCodec<std::shared_ptr<Material>>::read(m, j, ctx, self)) return false;
    out.setShared(std::move(m));
    return true;
}

bool FieldCodec<HeightField>::read(HeightField& out, const FieldData& j, LoadContext& ctx, GameObject&) {
    if (!j.isObject()) {
        ctx.error(detail::typeMismatch("a height field object", j));
        return false;
    }
    // Checked for type first; the reader then works on the existing value in place.
    out.read(j.json(), ctx);
    return true;
}

bool FieldCodec<TerrainColors>::read(TerrainColors& out, const FieldData& j, LoadContext& ctx, GameObject&) {
    if (!j.isObject()) {
        ctx.error(detail::typeMismatch("a terrain colours object", j));
        return false;
    }
    out.read(j.json(), ctx);
    return true;
}

}  // namespace engine
