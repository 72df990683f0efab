/*
 * Reads a primitive's JSON description, builds its mesh through MeshFactory, and keeps a cache so
 * equal descriptions share one mesh. Callers normally enter through shared(), which runs read()
 * and then build() when the cache has no live mesh.
 */
#include "engine/render/Primitive.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonRead.h"

#include <map>

namespace engine {
namespace {

// The numbers must follow the order of PrimitiveShape, because read() casts them straight to it.
const EnumNames kShapes{{"box", 0},  {"sphere", 1}, {"capsule", 2}, {"cylinder", 3},
                        {"cone", 4}, {"plane", 5},  {"terrain", 6}};

}  // namespace

bool Primitive::read(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("shape")) {
        ctx.error("a primitive needs a \"shape\"");
        return false;
    }
    std::string saved = ctx.path();
    ctx.setPath(saved + "/shape");
    int s = 0;
    bool ok = detail::readEnum(FieldData(j["shape"]), s, &kShapes, ctx);
    ctx.setPath(saved);
    // Leaves before any other key is read, so an unknown shape changes none of the fields.
    if (!ok) return false;
    shape = static_cast<PrimitiveShape>(s);
    using jsonread::read;
    read(j, "size", size, ctx);
    read(j, "radius", radius, ctx);
    read(j, "topRadius", topRadius, ctx);
    read(j, "height", height, ctx);
    read(j, "segments", segments, ctx);
    read(j, "rings", rings, ctx);
    read(j, "color", color, ctx);
    read(j, "flat", flat, ctx);
    read(j, "roughness", roughness, ctx);
    read(j, "jitter", jitter, ctx);
    read(j, "seed", seed, ctx);
    // Bounds the vertex count and keeps the outline a real polygon: 1 segment becomes 3, and 1000
    // becomes 128.
    segments = std::clamp(segments, 3, 128);
    rings = std::clamp(rings, 2, 128);
    if (j.contains("heightField")) {
        ctx.setPath(saved + "/heightField");
        heightField.read(j["heightField"], ctx);
        ctx.setPath(saved);
    }
    if (j.contains("colors")) {
        ctx.setPath(saved + "/colors");
        terrainColors.read(j["colors"], ctx);
        ctx.setPath(saved);
    }
    return true;
}

std::shared_ptr<Mesh> Primitive::build() const {
    Vec4 c = color.rgba();
    std::shared_ptr<Mesh> m;
    switch (shape) {
        case PrimitiveShape::Box:
            m = MeshFactory::box(size, c);
            break;
        case PrimitiveShape::Sphere:
            m = MeshFactory::sphere(radius, segments, rings, c);
            break;
        case PrimitiveShape::Capsule:
            m = MeshFactory::capsule(radius, height, segments, c);
            break;
        case PrimitiveShape::Cylinder:
            // Zero is a valid top radius and is kept; just negative values fall back to the bottom
            // one.
            m = MeshFactory::cylinder(radius, topRadius < 0 ? radius : topRadius, height, segments, c);
            break;
        case PrimitiveShape::Cone:
            m = MeshFactory::cone(radius, height, segments, c);
            break;
        case PrimitiveShape::Plane:
            m = MeshFactory::plane({size.x, size.z}, c);
            break;
        case PrimitiveShape::Terrain:
            // Returns at once, so roughness and jitter do not apply to terrain, and flat is
            // handled by the factory.
            return MeshFactory::terrain(heightField, terrainColors, flat);
    }
    // Order matters: roughening comes before the mesh is made flat, so the flat faces are made
    // from the moved surface. Face jitter comes last and needs a flat mesh.
    if (roughness > 0) MeshFactory::roughen(*m, roughness, seed);
    if (flat) m->makeFlat();
    if (jitter > 0 && flat) MeshFactory::jitterFaces(*m, jitter, seed);
    return m;
}

std::shared_ptr<Mesh> Primitive::shared(const nlohmann::json& j, LoadContext& ctx) {
    // Weak pointers let a mesh go when its last user does; the next request builds it again.
    static std::map<std::string, std::weak_ptr<Mesh>> cache;
    // The text covers the whole object. nlohmann's default object type sorts its keys, so their
    // order in the file makes no difference.
    std::string key = j.dump();
    if (auto hit = cache[key].lock()) return hit;
    Primitive p;
    if (!p.read(j, ctx)) return nullptr;
    auto mesh = p.build();
    cache[key] = mesh;
    return mesh;
}

}  // namespace engine
