#pragma once

#include "engine/core/Math.h"
#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"
#include "engine/render/TerrainColors.h"

#include <memory>

namespace engine {

// Builds the primitive meshes, centred on the origin with Y as the long axis. Shapes come out
// smooth within each patch (a cylinder's side, each cap); Mesh::makeFlat gives the faceted look.
class MeshFactory {
public:
    static std::shared_ptr<Mesh> box(const Vec3& size, const Vec4& color);
    static std::shared_ptr<Mesh> sphere(float radius, int segments, int rings, const Vec4& color);
    // `height` is the whole length, caps included.
    static std::shared_ptr<Mesh> capsule(float radius, float height, int segments, const Vec4& color);
    // A frustum when the radii differ; a cone is one with a top radius of zero.
    static std::shared_ptr<Mesh> cylinder(float bottomRadius, float topRadius, float height, int segments,
                                          const Vec4& color);
    static std::shared_ptr<Mesh> cone(float radius, float height, int segments, const Vec4& color);
    // Faces +Y.
    static std::shared_ptr<Mesh> plane(const Vec2& size, const Vec4& color);
    // The whole field, or one tile of a chunks x chunks split (tiles share their edge vertices'
    // heights, so they meet without cracks).
    static std::shared_ptr<Mesh> terrain(const HeightField& field, const TerrainColors& colors, bool flat,
                                         int chunks = 1, int chunkX = 0, int chunkZ = 0);

    // Pushes vertices in or out along their direction from the centre by seeded noise: rocks.
    static void roughen(Mesh& mesh, float amount, int seed);
    // Varies the brightness of each face a little; for flat meshes.
    static void jitterFaces(Mesh& mesh, float amount, int seed);
};

}  // namespace engine
