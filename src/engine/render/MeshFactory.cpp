/*
 * Generates primitive and terrain meshes from parametric surfaces. Most shapes describe themselves
 * as a function of u and v, which gridPatch() samples into vertices and triangles with zero
 * normals; finish() or terrain() then works the normals out from the winding. Patches never share
 * vertices, which keeps the edges between them hard. Flat terrain goes further: it is split into
 * separate triangles, coloured per face and regrouped into blocks. roughen() and jitterFaces()
 * alter a finished mesh in place.
 */
#include "engine/render/MeshFactory.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A (cols+1) x (rows+1) vertex grid over u, v in [0, 1]; `at` must make cross(dP/du, dP/dv) point outwards.
void gridPatch(Mesh& m, int cols, int rows, const Vec4& color, const std::function<Vec3(float, float)>& at) {
    // Indices are offset by the vertices already there, so several patches can go into one mesh.
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            float u = static_cast<float>(c) / static_cast<float>(cols);
            float v = static_cast<float>(r) / static_cast<float>(rows);
            m.vertices.push_back({at(u, v), Vec3(0), color, Vec2(u, v)});
        }
    }
    // Rows hold cols + 1 vertices: with 4 columns, column 1 of row 2 is base + 11.
    auto index = [&](int c, int r) { return base + static_cast<std::uint32_t>(r * (cols + 1) + c); };
    auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Collapsed rings at a pole give zero-area triangles: leave them out.
        const Vec3& pa = m.vertices[a].position;
        Vec3 n = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
        // Compares the squared length of the cross product, so the limit is a length of 1e-7, or
        // half that in area.
        if (glm::dot(n, n) < 1e-14f) return;
        m.indices.insert(m.indices.end(), {a, b, c});
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Both triangles run from du towards dv, which gives them the facing that `at`
            // promises.
            addTriangle(index(c, r), index(c + 1, r), index(c + 1, r + 1));
            addTriangle(index(c, r), index(c + 1, r + 1), index(c, r + 1));
        }
    }
}

// Regroups a flat grid patch of rows x cols cells (two triangles each, row by row) into square blocks
// of cells, each a piece: the narrow view through a scope then draws only the blocks it sees.
void inBlocks(Mesh& m, int rows, int cols) {
    constexpr int kBlock = 4;
    // The reordering below assumes six consecutive vertices per cell, as makeFlat() leaves them.
    // If gridPatch() dropped a triangle the offsets would be wrong, so the mesh stays as it is.
    if (m.triangleCount() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) * 2) return;
    // This would make a single block, and Mesh::pieces() reports nothing for fewer than two.
    if (rows <= kBlock && cols <= kBlock) return;
    std::vector<Vertex> grouped;
    grouped.reserve(m.vertices.size());
    std::vector<std::uint32_t> blockEnds;
    for (int br = 0; br < rows; br += kBlock) {
        for (int bc = 0; bc < cols; bc += kBlock) {
            for (int r = br; r < std::min(rows, br + kBlock); ++r) {
                for (int c = bc; c < std::min(cols, bc + kBlock); ++c) {
                    // Start of the cell's six vertices: row 1, column 2 of an 8-column patch is
                    // cell 10, at vertex 60.
                    auto first = static_cast<std::size_t>(r * cols + c) * 6;
                    grouped.insert(grouped.end(), m.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                                   m.vertices.begin() + static_cast<std::ptrdiff_t>(first + 6));
                }
            }
            blockEnds.push_back(static_cast<std::uint32_t>(grouped.size()));
        }
    }
    // The indices simply count 0, 1, 2 and so on, so they fit the new order unchanged. The
    // vertices must be in place before addPiece() measures them. An 8 x 8 patch gives four pieces
    // of 96 indices.
    m.vertices = std::move(grouped);
    std::uint32_t start = 0;
    for (std::uint32_t end : blockEnds) {
        m.addPiece(start, end - start);
        start = end;
    }
}

// A disc at height y; `up` chooses which side faces out.
void cap(Mesh& m, float radius, float y, int segments, bool up, const Vec4& color) {
    auto center = static_cast<std::uint32_t>(m.vertices.size());
    // The cap has a rim of its own rather than the side's vertices; sharing them would blend the
    // normals and round the edge.
    m.vertices.push_back({Vec3(0, y, 0), Vec3(0), color, Vec2(0.5f)});
    for (int i = 0; i < segments; ++i) {
        float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back({Vec3(radius * std::sin(a), y, radius * std::cos(a)), Vec3(0), color,
                              Vec2(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a))});
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t a = center + 1 + static_cast<std::uint32_t>(i);
        // The modulo joins the last rim vertex back to the first.
        std::uint32_t b = center + 1 + static_cast<std::uint32_t>((i + 1) % segments);
        // The angle runs from +Z towards +X, so centre, a, b faces +Y; swapping a and b turns it
        // to -Y.
        if (up) {
            m.indices.insert(m.indices.end(), {center, a, b});
        } else {
            m.indices.insert(m.indices.end(), {center, b, a});
        }
    }
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m) {
    m->recalculateNormals();
    return m;
}

// A repeatable value from 0 to 1, both included, for a seed and an index. The low 24 bits are used
// because a float holds them exactly.
float hash(int seed, int i) {
    auto x = static_cast<std::uint32_t>(seed) * 0x9E3779B9u ^ static_cast<std::uint32_t>(i) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    return static_cast<float>(x & 0xffffffu) / static_cast<float>(0xffffff);
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::box(const Vec3& size, const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    struct Face {
        Vec3 n, a, b;
    };
    // cross(a, b) == n for every face, so each patch winds outwards.
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const Face& f : faces) {
        // Each face has four vertices of its own, 24 in all, so the corners stay sharp. The patch
        // is laid out on a unit cube and stretched by `size`.
        gridPatch(*m, 1, 1, color, [&](float u, float v) {
            return (f.n * 0.5f + f.a * (u - 0.5f) + f.b * (v - 0.5f)) * size;
        });
    }
    return finish(m);
}

std::shared_ptr<Mesh> MeshFactory::sphere(float radius, int segments, int rings, const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    // Fewer than three segments or two rings would enclose no volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    gridPatch(*m, segments, rings, color, [&](float u, float v) {
        float lon = u * kTau;
        // Latitude runs from the south pole at v = 0 to the north pole at v = 1.
        float lat = (v - 0.5f) * std::numbers::pi_v<float>;
        return radius * Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
    });
    return finish(m);
}

std::shared_ptr<Mesh> MeshFactory::capsule(float radius, float height, int segments, const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(3, segments);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5, so the tips reach y
    // = 1 and -1. A height below twice the radius gives 0 and the shape becomes a sphere, its tube
    // band dropped by gridPatch() as zero-area.
    float half = std::max(0.0f, height * 0.5f - radius);
    int hemiRings = std::max(2, segments / 4);
    // Rings 0..hemiRings are the lower cap, the rest the upper one; the two equator rings are the tube.
    int rows = 2 * hemiRings + 1;
    gridPatch(*m, segments, rows, color, [&](float u, float v) {
        // Turns v back into its ring number; rounding absorbs the float error of the division in
        // gridPatch().
        int r = static_cast<int>(std::lround(v * static_cast<float>(rows)));
        bool upper = r > hemiRings;
        // The upper half repeats the equator's latitude. With 16 segments hemiRings is 4, so rings
        // 4 and 5 both use k = 4, one lowered by `half` and one raised, and the band between them
        // is the tube.
        int k = upper ? r - 1 : r;
        float lat =
            (static_cast<float>(k) / static_cast<float>(2 * hemiRings) - 0.5f) * std::numbers::pi_v<float>;
        float lon = u * kTau;
        Vec3 p = radius * Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
        p.y += upper ? half : -half;
        return p;
    });
    return finish(m);
}

std::shared_ptr<Mesh> MeshFactory::cylinder(float bottomRadius, float topRadius, float height, int segments,
                                            const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(3, segments);
    float h = height * 0.5f;
    gridPatch(*m, segments, 1, color, [&](float u, float v) {
        float a = u * kTau;
        float r = bottomRadius + (topRadius - bottomRadius) * v;
        return Vec3(r * std::sin(a), -h + v * height, r * std::cos(a));
    });
    // A zero radius needs no cap: the side already closes to a point there, as it does for cone().
    if (topRadius > 0) cap(*m, topRadius, h, segments, true, color);
    if (bottomRadius > 0) cap(*m, bottomRadius, -h, segments, false, color);
    return finish(m);
}

std::shared_ptr<Mesh> MeshFactory::cone(float radius, float height, int segments, const Vec4& color) {
    return cylinder(radius, 0.0f, height, segments, color);
}

std::shared_ptr<Mesh> MeshFactory::plane(const Vec2& size, const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    // u runs along z and v along x so that the face points up.
    gridPatch(*m, 1, 1, color,
              [&](float u, float v) { return Vec3((v - 0.5f) * size.x, 0, (u - 0.5f) * size.y); });
    return finish(m);
}

std::shared_ptr<Mesh> MeshFactory::terrain(const HeightField& field, const TerrainColors& colors, bool flat,
                                           int chunks, int chunkX, int chunkZ) {
    auto m = std::make_shared<Mesh>();
    int n = std::max(1, field.resolution);
    // With no more tiles than cells, each tile gets at least one cell.
    chunks = std::clamp(chunks, 1, n);
    // Cell ranges of this tile along x (v) and z (u).
    auto range = [&](int i) { return std::pair(i * n / chunks, (i + 1) * n / chunks); };
    auto [x0, x1] = range(std::clamp(chunkX, 0, chunks - 1));
    auto [z0, z1] = range(std::clamp(chunkZ, 0, chunks - 1));
    auto fn = static_cast<float>(n);
    // Positions stay in the whole field's coordinates, not the tile's, so tiles fit together under
    // the same transform. Columns run along z and rows along x, which makes the surface face up.
    gridPatch(*m, z1 - z0, x1 - x0, Vec4(1), [&](float u, float v) {
        float cx = static_cast<float>(x0) + v * static_cast<float>(x1 - x0);
        float cz = static_cast<float>(z0) + u * static_cast<float>(z1 - z0);
        float x = (cx / fn - 0.5f) * field.width;
        float z = (cz / fn - 0.5f) * field.length;
        return Vec3(x, field.heightAt(x, z), z);
    });
    m->recalculateNormals();
    if (flat) {
        m->makeFlat();
        // One colour per face, from its centre: the faceted look wants flat colours too.
        for (std::size_t i = 0; i + 2 < m->vertices.size(); i += 3) {
            Vec3 c =
                (m->vertices[i].position + m->vertices[i + 1].position + m->vertices[i + 2].position) / 3.0f;
            // Colours depend on height and on the normal's y, which is 1 on level ground and
            // shrinks as the slope steepens.
            Vec4 col = colors.at(c.y, m->vertices[i].normal.y);
            for (std::size_t k = 0; k < 3; ++k) m->vertices[i + k].color = col;
        }
        // Rows are x cells and columns z cells, matching the gridPatch() call above. It comes
        // after colouring, as whole vertices are moved, colours included.
        inBlocks(*m, x1 - x0, z1 - z0);
    } else {
        for (Vertex& vx : m->vertices) vx.color = colors.at(vx.position.y, vx.normal.y);
    }
    // Colours and vertex order were edited directly after the last version bump.
    m->changed();
    return m;
}

void MeshFactory::roughen(Mesh& mesh, float amount, int seed) {
    // Shifts the place the noise is sampled from: seed 3 moves it by 21.93. Only the remainder
    // counts, so seeds 3 and 1003 give the same shape.
    float offset = static_cast<float>(seed % 1000) * 7.31f;
    // Taken once as a copy, so the centre stays put while the vertices move.
    Vec3 center = mesh.boundsCenter();
    for (Vertex& v : mesh.vertices) {
        Vec3 d = v.position - center;
        float len = glm::length(d);
        if (len < 1e-6f) continue;
        // Noise of the position, so vertices that share a place (seams) move together.
        float n = stb_perlin_noise3(v.position.x * 2.1f + offset, v.position.y * 2.1f, v.position.z * 2.1f, 0,
                                    0, 0);
        // Scales the distance from the centre: with amount 0.2 and noise of 0.5 a vertex moves out
        // by a tenth.
        v.position = center + d * (1.0f + amount * n);
    }
    // Also bumps the version, so the bounds are measured again. A flat mesh stays faceted, since
    // its triangles share no vertices.
    mesh.recalculateNormals();
}

void MeshFactory::jitterFaces(Mesh& mesh, float amount, int seed) {
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        // Maps the hash from 0..1 to -1..1, so amount 0.1 gives factors from 0.9 to 1.1. A vertex
        // shared by several faces would be scaled once for each.
        float k = 1.0f + amount * (2.0f * hash(seed, static_cast<int>(t)) - 1.0f);
        for (std::size_t i = 0; i < 3; ++i) {
            Vec4& c = mesh.vertices[mesh.indices[t + i]].color;
            // Alpha is left alone, and brightened channels stop at 1.
            c = Vec4(glm::clamp(Vec3(c) * k, Vec3(0), Vec3(1)), c.a);
        }
    }
    mesh.changed();
}

}  // namespace engine
