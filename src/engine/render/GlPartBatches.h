#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Small opaque meshes drawn together: each frame their vertices are moved to world space and coloured by
// their material's tint here, and the parts that share a shader variant, texture and snow are one draw.
// A software rasteriser pays as much for a draw call as for a few dozen triangles, and an animal or a
// person is forty parts.
class GlPartBatches {
public:
    // Bigger meshes draw on their own: moving their vertices every frame would cost more than the call.
    static constexpr std::size_t kMaxVertices = 256;
    static bool fits(const Mesh& mesh) {
        return !mesh.released() && mesh.vertices.size() <= kMaxVertices && mesh.pieces().empty();
    }

    struct Key {
        unsigned flags = 0;  // the surface shader variant
        GLuint texture = 0;
        bool snow = false;
        bool operator==(const Key&) const = default;
    };

    // Starts a frame: the geometry of the last one is free again.
    void beginFrame() { used_ = 0; }
    // Starts a camera's batches.
    void clear();
    // Adds a part, placed by `model` and coloured by `tint`, to the batch of `key`; returns the batch.
    std::size_t add(const Key& key, const Mesh& mesh, const Mat4& model, const Vec4& tint);
    std::size_t partCount(std::size_t batch) const { return batches_[batch].parts.size(); }
    // After `upload`: the triangles of a batch that face the eye.
    std::int64_t triangles(std::size_t batch) const { return batches_[batch].indexCount / 3; }
    // Builds and uploads the camera's batches, less the faces turned away from `eye`; after the last
    // `add`, before the first `draw`.
    void upload(const Vec3& eye);
    void draw(std::size_t batch) const;

private:
    struct Part {
        const Mesh* mesh;
        Mat4 model;
        Vec4 tint;
    };
    struct Batch {
        Key key;
        std::vector<Part> parts;
        GLsizei indexCount = 0;
        const void* indexOffset = nullptr;
    };

    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // One per camera drawn in a frame: a buffer the frame's earlier draws still read is not refilled.
    std::vector<std::unique_ptr<GlGeometry>> geometry_;
    std::size_t used_ = 0;
    const GlGeometry* current_ = nullptr;
};

}  // namespace engine
