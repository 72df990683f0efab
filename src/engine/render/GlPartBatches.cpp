/*
 * Gathers small meshes by key and bakes each camera's parts into one streamed geometry, with one
 * run of indices per batch. The order is clear, add for each part, upload, then draw with the
 * number add returned; beginFrame comes before the frame's first upload. Parts hold plain
 * pointers, so their meshes must keep their arrays until upload has read them.
 */
#include "engine/render/GlPartBatches.h"

#include <algorithm>

namespace engine {

void GlPartBatches::clear() {
    // The used_ count is left alone, so a second camera in the frame takes another geometry.
    batches_.clear();
    current_ = nullptr;
}

std::size_t GlPartBatches::add(const Key& key, const Mesh& mesh, const Mat4& model, const Vec4& tint) {
    auto it = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& b) { return b.key == key; });
    if (it == batches_.end()) {
        batches_.emplace_back().key = key;
        it = batches_.end() - 1;
    }
    it->parts.push_back({&mesh, model, tint});
    return static_cast<std::size_t>(it - batches_.begin());
}

void GlPartBatches::upload(const Vec3& eye) {
    // Sizes for the worst case first, since the raw output pointers below would dangle if the
    // vectors grew.
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Batch& b : batches_) {
        for (const Part& p : b.parts) {
            vertexCount += p.mesh->vertices.size();
            // Drops a trailing incomplete triangle: 8 indices count as 6.
            indexCount += p.mesh->indices.size() / 3 * 3;
        }
    }
    vertices_.resize(vertexCount);
    indices_.resize(indexCount);
    Vertex* out = vertices_.data();
    std::uint32_t* outIndex = indices_.data();
    for (Batch& b : batches_) {
        const auto first = static_cast<std::size_t>(outIndex - indices_.data());
        for (const Part& p : b.parts) {
            // Rebases indices: after a part of 24 vertices, index 5 becomes 29.
            const auto base = static_cast<std::uint32_t>(out - vertices_.data());
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.model)));
            for (const Vertex& v : p.mesh->vertices) {
                *out++ = {Vec3(p.model * Vec4(v.position, 1)), normalMatrix * v.normal, v.color * p.tint,
                          v.uv};
            }
            // A mirrored part turns its faces inside out: its triangles wind the other way round.
            const bool mirrored = glm::determinant(glm::mat3(p.model)) < 0;
            const std::vector<std::uint32_t>& in = p.mesh->indices;
            for (std::size_t i = 0; i + 2 < in.size(); i += 3) {
                const std::uint32_t ia = base + in[i], ib = base + in[mirrored ? i + 2 : i + 1],
                                    ic = base + in[mirrored ? i + 1 : i + 2];
                // A face turned away would be culled after its vertices were shaded: it is not sent. Faces
                // nearly edge-on are left to the rasteriser's own rule.
                const Vec3& pa = vertices_[ia].position;
                const Vec3 n = glm::cross(vertices_[ib].position - pa, vertices_[ic].position - pa);
                const Vec3 toEye = eye - pa;
                // Compares the cosine of the angle with -0.001, whatever the triangle's size or
                // distance. A triangle without area gives 0 on both sides and is kept.
                if (glm::dot(n, toEye) < -1e-3f * glm::length(n) * glm::length(toEye)) continue;
                *outIndex++ = ia;
                *outIndex++ = ib;
                *outIndex++ = ic;
            }
        }
        // A byte offset, as GL wants: first 36 becomes 144.
        b.indexOffset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        b.indexCount = static_cast<GLsizei>(static_cast<std::size_t>(outIndex - indices_.data()) - first);
    }
    indices_.resize(static_cast<std::size_t>(outIndex - indices_.data()));
    // With nothing facing the eye, current_ stays null from clear and draw does nothing.
    if (indices_.empty()) return;
    if (used_ == geometry_.size()) geometry_.push_back(std::make_unique<GlGeometry>());
    GlGeometry& g = *geometry_[used_++];
    g.upload(vertices_, indices_, true);
    current_ = &g;
}

void GlPartBatches::draw(std::size_t batch) const {
    const Batch& b = batches_[batch];
    if (current_ && b.indexCount > 0) current_->drawRanges(&b.indexCount, &b.indexOffset, 1);
}

}  // namespace engine
