#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlGeometry.h"
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The runs of a merged mesh's indices that one frame draws: the pieces a test lets through, neighbours
// joined, all drawn in one call. Runs are kept until `clear`.
class GlPieceRuns {
public:
    struct Span {
        std::uint32_t first = 0;
        std::uint32_t count = 0;  // 0: nothing passed
        std::int64_t triangles = 0;
    };

    void clear() {
        counts_.clear();
        offsets_.clear();
    }

    // The pieces of `mesh`, placed by `model` and grown by its largest `scale`, whose world-space
    // sphere `passes(centre, radius)`.
    template <typename Test>
    Span select(const Mesh& mesh, const Mat4& model, const Vec3& scale, Test&& passes) {
        const float grow = std::max({scale.x, scale.y, scale.z});
        Span span{static_cast<std::uint32_t>(counts_.size())};
        std::uint32_t end = 0;
        for (const Mesh::Piece& p : mesh.pieces()) {
            if (!passes(Vec3(model * Vec4(p.center, 1)), p.radius * grow)) continue;
            if (span.count > 0 && end == p.firstIndex) {
                counts_.back() += static_cast<GLsizei>(p.indexCount);
            } else {
                counts_.push_back(static_cast<GLsizei>(p.indexCount));
                offsets_.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(p.firstIndex) *
                                                                 sizeof(std::uint32_t)));
                ++span.count;
            }
            end = p.firstIndex + p.indexCount;
            span.triangles += p.indexCount / 3;
        }
        return span;
    }

    void draw(const GlGeometry& geometry, const Span& span) const {
        geometry.drawRanges(&counts_[span.first], &offsets_[span.first], static_cast<GLsizei>(span.count));
    }

private:
    std::vector<GLsizei> counts_;
    std::vector<const void*> offsets_;
};

}  // namespace engine
