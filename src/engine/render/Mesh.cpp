/*
 * Edits, merges and measures triangle meshes, with a version number tying the derived data to the
 * arrays. Each edit ends in changed(), which makes the cached bounds stale and marks the recorded
 * sources as out of date. append() builds a merged mesh and records its pieces; setSources() then
 * notes how to repeat the appends. After that releaseArrays() can free the vertices and indices,
 * and restoreArrays() replays the appends without letting the version move.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A new mesh has version 0 and so do its cached bounds, so one filled by hand reports zero bounds
// until this is called.
void Mesh::changed() {
    ++version_;
}

// The pieces count only if the last one ends exactly at the index count; indices added or dropped
// afterwards break that, and the caller gets an empty list.
const std::vector<Mesh::Piece>& Mesh::pieces() const {
    static const std::vector<Piece> none;
    bool whole =
        pieces_.size() >= 2 && pieces_.back().firstIndex + pieces_.back().indexCount == indexCount();
    return whole ? pieces_ : none;
}

const Mesh::Bounds& Mesh::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    // Set before the early return, so an empty mesh caches its zero bounds too.
    boundsVersion_ = version_;
    bounds_ = Bounds{};
    if (vertices.empty()) return bounds_;
    bounds_.min = bounds_.max = vertices.front().position;
    for (const Vertex& v : vertices) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
    bounds_.center = (bounds_.min + bounds_.max) * 0.5f;
    // The sphere sits on the box centre and reaches the farthest vertex. Comparing squared lengths
    // leaves a single square root for the end. Corners at (0,0,0) and (2,2,2) give centre (1,1,1)
    // and radius sqrt(3).
    float r2 = 0;
    for (const Vertex& v : vertices) {
        Vec3 d = v.position - bounds_.center;
        r2 = std::max(r2, glm::dot(d, d));
    }
    bounds_.radius = std::sqrt(r2);
    return bounds_;
}

void Mesh::recalculateNormals() {
    for (Vertex& v : vertices) v.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Unnormalised: larger faces weigh more.
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (Vertex& v : vertices) {
        float len = glm::length(v.normal);
        // Vertices in no triangle, or only in zero-area ones, get an up normal instead of a
        // division by zero.
        v.normal = len > 1e-12f ? v.normal / len : Vec3(0, 1, 0);
    }
    changed();
}

// Copies vertices out in index order, so a quad of 4 vertices and 6 indices ends with 6 of each.
// Triangle order stays, and inBlocks() in MeshFactory.cpp relies on that.
void Mesh::makeFlat() {
    std::vector<Vertex> flat;
    flat.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex a = vertices[indices[i]];
        Vertex b = vertices[indices[i + 1]];
        Vertex c = vertices[indices[i + 2]];
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float len = glm::length(n);
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
        a.normal = b.normal = c.normal = n;
        flat.push_back(a);
        flat.push_back(b);
        flat.push_back(c);
    }
    vertices = std::move(flat);
    indices.resize(vertices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint32_t>(i);
    changed();
}

void Mesh::setColor(const Vec4& color) {
    for (Vertex& v : vertices) v.color = color;
    changed();
}

// Reads positions through the indices, so both arrays must already hold the run. An empty run is
// ignored.
void Mesh::addPiece(std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (indexCount == 0) return;
    Piece piece{firstIndex, indexCount};
    Vec3 lo = vertices[indices[firstIndex]].position, hi = lo;
    for (std::uint32_t i = firstIndex; i < firstIndex + indexCount; ++i) {
        lo = glm::min(lo, vertices[indices[i]].position);
        hi = glm::max(hi, vertices[indices[i]].position);
    }
    piece.center = (lo + hi) * 0.5f;
    for (std::uint32_t i = firstIndex; i < firstIndex + indexCount; ++i) {
        piece.radius = std::max(piece.radius, glm::length(vertices[indices[i]].position - piece.center));
    }
    pieces_.push_back(piece);
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    auto firstIndex = static_cast<std::uint32_t>(indices.size());
    // What was here before the first append counts as one piece.
    if (pieces_.empty() && firstIndex > 0) addPiece(0, firstIndex);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale. It
    // needs an invertible transform, so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    // A mirroring transform turns the faces inside out unless the winding flips with it.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    const std::vector<Piece>& inner = other.pieces();
    if (inner.empty()) addPiece(firstIndex, static_cast<std::uint32_t>(indices.size()) - firstIndex);
    // The inner runs are shifted by where this append began, and their spheres are measured again
    // from the transformed vertices.
    for (const Piece& p : inner) addPiece(firstIndex + p.firstIndex, p.indexCount);
    changed();
}

void Mesh::setSources(std::vector<Source> sources) {
    sources_ = std::move(sources);
    sourcesVersion_ = version_;
}

bool Mesh::releaseArrays() {
    if (released_) return true;
    // An edit since setSources() could not be replayed, so such a mesh keeps its arrays.
    if (sources_.empty() || sourcesVersion_ != version_) return false;
    bounds();  // worked out while the vertices are here
    releasedIndexCount_ = indices.size();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Vertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
    released_ = true;
    return true;
}

void Mesh::restoreArrays() {
    if (!released_) return;
    released_ = false;
    // append() bumps the version and adds pieces, so the old values are saved here and put back
    // after the replay.
    const std::uint64_t version = version_;
    const Bounds bounds = bounds_;
    const std::uint64_t boundsVersion = boundsVersion_;
    std::vector<Piece> pieces = std::move(pieces_);
    pieces_.clear();
    for (const Source& source : sources_) {
        // A source may itself be released: it is restored for the copy, then released again to
        // leave it as it was.
        const bool sourceReleased = source.mesh->released();
        source.mesh->restoreArrays();
        append(*source.mesh, source.transform);
        if (sourceReleased) source.mesh->releaseArrays();
    }
    pieces_ = std::move(pieces);
    version_ = sourcesVersion_ = version;
    bounds_ = bounds;
    boundsVersion_ = boundsVersion;
}

}  // namespace engine
