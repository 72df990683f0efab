/*
 * Reads a chunk's pieces from scene data and, on waking, bakes them into one mesh per material.
 * The codec turns each JSON-like object into a SceneryPiece, and resets one that fails to an empty
 * piece. awake() then places each piece, walks the part tree of its model, and appends the meshes
 * to a group keyed by material. Each group ends as one MeshRenderer on the chunk's own object.
 */
#include "engine/render/SceneryChunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/RenderCodecs.h"

#include <map>
#include <string_view>

namespace engine {

// {"model": "models/PineTree" | "mesh": {primitive}, "position", "rotation" (Euler degrees), "scale"}.
template <>
struct FieldCodec<SceneryPiece> : PlainCopy<SceneryPiece> {
    static bool read(SceneryPiece& out, const FieldData& j, LoadContext& ctx, GameObject& self) {
        if (!j.isObject()) {
            ctx.error(detail::typeMismatch("a piece object", j));
            return false;
        }
        // Each member extends the path so that errors name the exact key; the base is put back
        // after the loop for the check on the whole piece.
        const std::string base = ctx.path();
        bool ok = true;
        j.forEachMember([&](std::string_view key, const FieldData& value) {
            ctx.setPath(base + "/" + std::string(key));
            if (key == "model") {
                // The read stands before "&& ok" so that it runs even after an earlier failure,
                // and one load reports every bad key.
                ok = FieldCodec<std::string>::read(out.model, value, ctx, self) && ok;
            } else if (key == "mesh") {
                ok = FieldCodec<std::shared_ptr<Mesh>>::read(out.mesh, value, ctx, self) && ok;
            } else if (key == "position") {
                ok = FieldCodec<Vec3>::read(out.position, value, ctx, self) && ok;
            } else if (key == "rotation") {
                ok = FieldCodec<Quat>::read(out.rotation, value, ctx, self) && ok;
            } else if (key == "scale") {
                float uniform = 1;
                // A single number scales all axes alike: 2 becomes (2, 2, 2).
                if (value.isNumber()) {
                    if (value.toFloat(uniform, ctx)) {
                        out.scale = Vec3(uniform);
                    } else {
                        ok = false;
                    }
                } else {
                    ok = FieldCodec<Vec3>::read(out.scale, value, ctx, self) && ok;
                }
            } else {
                ctx.error("a piece has no key '" + std::string(key) + "'");
                ok = false;
            }
        });
        ctx.setPath(base);
        // The two sides are equal when both are given (false, false) or neither is (true, true);
        // exactly one makes them differ and passes.
        if (ok && out.model.empty() == !out.mesh) {
            ctx.error("a piece holds either a \"model\" or a \"mesh\"");
            ok = false;
        }
        // A piece read wrong is left out whole rather than drawn half right.
        if (!ok) out = SceneryPiece{};
        return ok;
    }
};

namespace {

Mat4 placement(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Applied to a point from right to left: scale, then rotate, then translate.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// One material's share of the chunk. The mesh holds the combined geometry, while sources remembers
// each part with its matrix, in the order appended.
struct Merged {
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Mesh::Source> sources;

    void append(const std::shared_ptr<Mesh>& part, const Mat4& m) {
        mesh->append(*part, m);
        sources.push_back({part, m});
    }
};

void addPart(const ModelPart& part, const Mat4& parent, std::map<const Material*, Merged>& out) {
    // Parts are placed relative to their parent, so the matrix passed down accumulates: a child at
    // x 1 under a part at x 5, unrotated and unscaled, lands at x 6.
    const Mat4 m = parent * placement(part.position, part.rotation, part.scale);
    if (part.mesh && !part.mesh->empty()) {
        Merged& group = out[part.material.get()];
        // Shares ownership of the material, which keeps the map's raw key valid after the model
        // asset is let go.
        group.material = part.material;
        group.append(part.mesh, m);
    }
    // Outside the mesh test, since a part without a mesh may still hold children that have one.
    for (const ModelPart& child : part.children) addPart(child, m, out);
}

}  // namespace

void SceneryChunk::awake() {
    std::map<const Material*, Merged> groups;
    for (const SceneryPiece& piece : pieces) {
        const Mat4 m = placement(piece.position, piece.rotation, piece.scale);
        if (piece.model.empty() && !piece.mesh) continue;  // left out when read
        if (piece.mesh) {
            // Primitives name no material, so they share the null group with model parts that have
            // none.
            if (!piece.mesh->empty()) groups[nullptr].append(piece.mesh, m);
            continue;
        }
        auto asset = ModelAsset::load(piece.model);
        if (!asset) continue;  // the loader has said which
        for (const ModelPart& part : asset->parts) addPart(part, m, groups);
    }
    // The map is ordered by material address, so the order of the renderers can differ from run to
    // run. 200 trees of the same two materials give two renderers.
    for (auto& [key, group] : groups) {
        group.mesh->setSources(std::move(group.sources));
        auto* r = gameObject().addComponent<MeshRenderer>();
        r->setMesh(group.mesh);
        // The null group sets nothing, leaving the renderer with whatever material it starts with.
        if (group.material) r->setSharedMaterial(group.material);
    }
}

void SceneryChunk::reflect(Reflection<SceneryChunk>& r) {
    r.field("pieces", &SceneryChunk::pieces);
}

}  // namespace engine
