#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    Vec2 uv{0};
};

// Triangles with vertex colours, in the object's local space. Front faces wind so that
// cross(b - a, c - a) points outwards. The GPU copy follows `version()`.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indexCount() / 3; }
    bool empty() const { return indexCount() == 0; }
    std::size_t indexCount() const { return released_ ? releasedIndexCount_ : indices.size(); }

    // Call after editing the arrays: marks the bounds stale and asks for a new upload.
    void changed();
    std::uint64_t version() const { return version_; }
    Vec3 boundsCenter() const { return bounds().center; }
    float boundsRadius() const { return bounds().radius; }
    Vec3 boundsMin() const { return bounds().min; }
    Vec3 boundsMax() const { return bounds().max; }

    // Averages face normals over shared vertices: smooth within each separately indexed patch.
    void recalculateNormals();
    // Gives every triangle its own three vertices and its face normal: the faceted low-poly look.
    void makeFlat();
    void setColor(const Vec4& color);
    // Appends another mesh moved by `transform` (normals follow the rotation and scale) as a piece.
    void append(const Mesh& other, const Mat4& transform);

    // A run of triangles one `append` added, with its bounding sphere: a merged mesh can be drawn
    // in part, only the pieces in view.
    struct Piece {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Vec3 center{0};
        float radius = 0;
    };
    // The pieces of a mesh made by appending (an appended mesh's own pieces carry over); empty when it
    // has fewer than two or its indices were edited otherwise since (moving the vertices of a merged
    // mesh in place leaves them behind).
    const std::vector<Piece>& pieces() const;
    // Marks the next run of indices, after the last piece, as a piece of its own.
    void addPiece(std::uint32_t firstIndex, std::uint32_t indexCount);

    // What a merged mesh was appended from, in order. With them it can let its arrays go while only the
    // GPU needs them, and make them again, the same, when another GL context asks.
    struct Source {
        std::shared_ptr<Mesh> mesh;
        Mat4 transform{1};
    };
    // Call right after the appends; an edit after that makes the arrays unrepeatable and keeps them.
    void setSources(std::vector<Source> sources);
    // Frees the arrays of a mesh whose sources can make them again (counts, bounds, pieces and version
    // stay); false and nothing done for any other.
    bool releaseArrays();
    bool released() const { return released_; }
    // Makes a released mesh's arrays again from its sources; its version stays, so no copy goes stale.
    void restoreArrays();

private:
    struct Bounds {
        Vec3 min{0}, max{0}, center{0};
        float radius = 0;
    };
    // Worked out on first use: batching appends thousands of parts, and a full pass per append is quadratic.
    const Bounds& bounds() const;

    std::uint64_t version_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Source> sources_;
    std::uint64_t sourcesVersion_ = 0;
    bool released_ = false;
    std::size_t releasedIndexCount_ = 0;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
};

}  // namespace engine
