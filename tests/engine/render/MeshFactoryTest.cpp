/*
 * Checks the geometry that the mesh builders produce, mostly by properties that hold for any
 * tessellation instead of by stored vertex lists: outward winding, closed surfaces, bounds, and
 * index runs that cover the whole mesh. edgeUse() serves the tests for closed surfaces and
 * expectPiecesCover() those for merged or blocked meshes. The later tests follow a mesh through
 * merging, releasing its arrays and rebuilding them from its sources, where the order of appends
 * and sources has to agree. The last one builds shared meshes from JSON descriptions.
 */
#include "engine/render/MeshFactory.h"
#include "engine/render/Primitive.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace engine;

// Holds a builder instead of a finished mesh, because makeFlat() changes a mesh in place: the
// smooth and the flat pass each need a fresh one.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
};

const Vec4 kRed{1, 0, 0, 1};

const ShapeCase kClosedShapes[] = {
    {"box",
     [] {
         return MeshFactory::box({2, 1, 3}, kRed);
     }},
    {"sphere", [] { return MeshFactory::sphere(1.5f, 12, 8, kRed); }},
    {"capsule", [] { return MeshFactory::capsule(0.5f, 3.0f, 10, kRed); }},
    {"cylinder", [] { return MeshFactory::cylinder(0.6f, 0.6f, 2.0f, 9, kRed); }},
    {"frustum", [] { return MeshFactory::cylinder(0.8f, 0.3f, 2.0f, 7, kRed); }},
    {"cone", [] { return MeshFactory::cone(1.0f, 2.0f, 8, kRed); }},
};

// Every undirected edge (by corner positions) of a closed surface belongs to exactly two triangles.
std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edgeUse(
    const Mesh& m) {
    // Vertices that differ in normal but sit at one place must count as the same corner, so
    // corners are compared by position, not by index. Rounding to 1e-4 also joins positions that
    // differ by a small float error, as where a ring closes on itself.
    auto key = [](const Vec3& p) {
        auto q = [](float v) { return std::round(v * 1e4f) / 1e4f; };
        return std::make_tuple(q(p.x), q(p.y), q(p.z));
    };
    std::map<std::pair<std::tuple<float, float, float>, std::tuple<float, float, float>>, int> edges;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            auto a = key(m.vertices[m.indices[i + e]].position);
            // The modulo closes the triangle: corners 0-1, 1-2, then 2-0.
            auto b = key(m.vertices[m.indices[i + (e + 1) % 3]].position);
            // Neighbouring triangles run along their common edge in opposite directions; putting
            // the smaller corner first makes both count under one key.
            edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)]++;
        }
    }
    return edges;
}

// Each shape in the table is convex, so the centre of its bounds lies inside and "outwards" can be
// read as "away from the centre". A concave shape added to the table could fail this check with
// correct winding.
TEST(MeshFactory, ClosedShapesFaceOutwardsAndHaveNoGaps) {
    for (const ShapeCase& c : kClosedShapes) {
        for (bool flat : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (flat ? " flat" : " smooth"));
            auto m = c.make();
            if (flat) m->makeFlat();
            // Four triangles, a tetrahedron, are the fewest that can close a surface.
            ASSERT_GT(m->triangleCount(), 3u);
            Vec3 center = m->boundsCenter();
            for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
                const Vec3& a = m->vertices[m->indices[i]].position;
                const Vec3& b = m->vertices[m->indices[i + 1]].position;
                const Vec3& d = m->vertices[m->indices[i + 2]].position;
                // The cross product follows the winding order of the indices, so its sign shows
                // which side the triangle faces, whatever the stored normals say.
                Vec3 n = glm::cross(b - a, d - a);
                Vec3 centroid = (a + b + d) / 3.0f;
                ASSERT_GT(glm::dot(n, centroid - center), 0.0f) << "triangle " << i / 3 << " faces inwards";
                // Vertex normals lean the same way as the face.
                ASSERT_GT(glm::dot(m->vertices[m->indices[i]].normal, n), 0.0f);
            }
            // A count of 1 is a hole in the surface, 3 or more means triangles lying on each other
            // or a stray face.
            for (const auto& [edge, uses] : edgeUse(*m)) ASSERT_EQ(uses, 2) << "an open or doubled edge";
        }
    }
}

TEST(MeshFactory, SizesAndBoundsMatchTheParameters) {
    auto box = MeshFactory::box({2, 1, 3}, kRed);
    EXPECT_EQ(box->boundsMin(), Vec3(-1, -0.5f, -1.5f));
    EXPECT_EQ(box->boundsMax(), Vec3(1, 0.5f, 1.5f));
    auto capsule = MeshFactory::capsule(0.5f, 3.0f, 12, kRed);
    // The height of a capsule includes its round caps: 3.0 is the whole length from tip to tip,
    // not that of the straight part.
    EXPECT_NEAR(capsule->boundsMax().y - capsule->boundsMin().y, 3.0f, 1e-4f);
    EXPECT_NEAR(capsule->boundsMax().x, 0.5f, 1e-4f);
    auto cone = MeshFactory::cone(1.0f, 2.0f, 8, kRed);
    // The cone is centred on half its height, so height 2 reaches from -1 to 1 instead of standing
    // on the origin.
    EXPECT_NEAR(cone->boundsMax().y, 1.0f, 1e-5f);
    EXPECT_NEAR(cone->boundsMin().y, -1.0f, 1e-5f);
    for (const Vertex& v : cone->vertices) EXPECT_EQ(v.color, kRed);
}

TEST(MeshFactory, FlatMeshesGiveEachFaceItsOwnNormal) {
    auto m = MeshFactory::sphere(1.0f, 8, 6, kRed);
    std::size_t smoothVertices = m->vertices.size();
    m->makeFlat();
    EXPECT_EQ(m->vertices.size(), m->triangleCount() * 3);
    EXPECT_GT(m->vertices.size(), smoothVertices);
    // With three vertices for each triangle and none shared, the vertex array can be walked in
    // triples without the indices.
    for (std::size_t i = 0; i + 2 < m->vertices.size(); i += 3) {
        EXPECT_EQ(m->vertices[i].normal, m->vertices[i + 1].normal);
        EXPECT_EQ(m->vertices[i].normal, m->vertices[i + 2].normal);
    }
}

TEST(MeshFactory, RoughenedRocksStayClosed) {
    auto m = MeshFactory::sphere(1.0f, 9, 6, kRed);
    // A full copy taken before the change; the loop below pairs old and new vertices by index,
    // which needs roughen() to keep their order and number.
    Mesh before = *m;
    MeshFactory::roughen(*m, 0.4f, 7);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < before.vertices.size(); ++i) {
        if (glm::length(before.vertices[i].position - m->vertices[i].position) > 1e-3f) ++moved;
    }
    // Asking for more than half to move shows that the roughening did something; an untouched
    // sphere would pass the seam check below as well.
    EXPECT_GT(moved, before.vertices.size() / 2);
    m->makeFlat();
    // A sphere may hold several vertices at one position, along its seam and at the poles. They
    // must all be moved by the same amount, or the edges there would no longer match in pairs.
    for (const auto& [edge, uses] : edgeUse(*m)) ASSERT_EQ(uses, 2) << "roughening opened a seam";
}

TEST(MeshFactory, TerrainFollowsItsHeightFieldAndFacesUp) {
    HeightField field;
    field.width = 40;
    field.length = 30;
    field.resolution = 10;
    field.amplitude = 3;
    TerrainColors colors;
    colors.stops = {{-100, {0, 0, 1, 1}}, {100, {0, 1, 0, 1}}};
    colors.steepness = -1;  // never steep: colour by height only
    for (bool flat : {false, true}) {
        auto m = MeshFactory::terrain(field, colors, flat);
        // 10 x 10 cells of two triangles each.
        EXPECT_EQ(m->triangleCount(), 200u);
        EXPECT_NEAR(m->boundsMax().x - m->boundsMin().x, 40.0f, 1e-4f);
        EXPECT_NEAR(m->boundsMax().z - m->boundsMin().z, 30.0f, 1e-4f);
        for (const Vertex& v : m->vertices) {
            // Heights are compared with the field at the vertex's own x and z, so the mesh must
            // sample it in the same centred coordinates.
            ASSERT_NEAR(v.position.y, field.heightAt(v.position.x, v.position.z), 1e-4f);
            ASSERT_GT(v.normal.y, 0.0f);
        }
    }
    auto plane = MeshFactory::plane({4, 2}, kRed);
    for (const Vertex& v : plane->vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
}

TEST(MeshFactory, TerrainColoursByHeightAndSlope) {
    TerrainColors colors;
    colors.stops = {{0, {0, 0, 0, 1}}, {10, {1, 1, 1, 1}}};
    colors.steepColor = {1, 0, 0, 1};
    colors.steepness = 0.7f;
    // Heights outside the stops take the colour of the nearest one: -5 reads as 0 and 50 as 10.
    // Height 5 lies halfway, which gives 0.5.
    EXPECT_EQ(colors.at(-5, 1), Vec4(0, 0, 0, 1));
    EXPECT_EQ(colors.at(50, 1), Vec4(1, 1, 1, 1));
    EXPECT_NEAR(colors.at(5, 1).r, 0.5f, 1e-6f);
    // A second argument of 0.5 is under the steepness of 0.7, so the steep colour replaces the
    // height colour outright, with no blend.
    EXPECT_EQ(colors.at(5, 0.5f), Vec4(1, 0, 0, 1));
}

TEST(MeshFactory, AppendWithAMirrorKeepsFacesOutwards) {
    Mesh merged;
    auto box = MeshFactory::box(Vec3(1), kRed);
    // A mirroring transform turns the winding of each triangle around, so append() has to swap it
    // back; without that the box would show its inside.
    merged.append(*box, glm::scale(Mat4(1), Vec3(-1, 1, 1)));
    Vec3 center = merged.boundsCenter();
    for (std::size_t i = 0; i + 2 < merged.indices.size(); i += 3) {
        const Vec3& a = merged.vertices[merged.indices[i]].position;
        Vec3 n = glm::cross(merged.vertices[merged.indices[i + 1]].position - a,
                            merged.vertices[merged.indices[i + 2]].position - a);
        // Any corner serves in place of the centroid, since each point of a face's plane gives the
        // same dot product with its normal.
        EXPECT_GT(glm::dot(n, a - center), 0.0f);
    }
}

// Every piece's sphere holds the triangles of its run, and the runs follow each other to the end.
void expectPiecesCover(const Mesh& m) {
    // The index at which the next run has to start; a gap, an overlap or a wrong order shows up as
    // a mismatch. An ASSERT in here leaves only this helper, and the calling test goes on.
    std::uint32_t next = 0;
    for (const Mesh::Piece& p : m.pieces()) {
        ASSERT_EQ(p.firstIndex, next);
        for (std::uint32_t i = p.firstIndex; i < p.firstIndex + p.indexCount; ++i) {
            ASSERT_LE(glm::length(m.vertices[m.indices[i]].position - p.center), p.radius + 1e-4f);
        }
        next += p.indexCount;
    }
    EXPECT_EQ(next, m.indices.size());
}

TEST(MeshFactory, AppendingRecordsEachPartAsAPieceWithItsBounds) {
    Mesh merged;
    auto box = MeshFactory::box(Vec3(1), kRed);
    merged.append(*box, glm::translate(Mat4(1), Vec3(10, 0, 0)));
    EXPECT_TRUE(merged.pieces().empty()) << "one part is no merge";
    // The scale applies first and the move second, so the box grows to side 2 about its own centre
    // and then lands at x = -10. Its sphere reaches the corners at (1, 1, 1) from the centre,
    // hence the radius of sqrt(3), about 1.73.
    merged.append(*box, glm::scale(glm::translate(Mat4(1), Vec3(-10, 0, 0)), Vec3(2)));
    ASSERT_EQ(merged.pieces().size(), 2u);
    expectPiecesCover(merged);
    EXPECT_NEAR(merged.pieces()[0].center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(merged.pieces()[1].center.x, -10.0f, 1e-4f);
    EXPECT_NEAR(merged.pieces()[1].radius, std::sqrt(3.0f), 1e-4f);

    // A merged mesh appended again brings its pieces along, moved.
    Mesh twice;
    // A single append normally records no pieces, but this source has two of its own, and they are
    // carried over.
    twice.append(merged, glm::translate(Mat4(1), Vec3(0, 5, 0)));
    ASSERT_EQ(twice.pieces().size(), 2u);
    expectPiecesCover(twice);
    EXPECT_NEAR(twice.pieces()[1].center.y, 5.0f, 1e-4f);

    // Indices edited by hand: the runs no longer say what is where.
    merged.indices.resize(merged.indices.size() - 3);
    // The arrays are public, so a mesh cannot notice an edit by itself; changed() tells it, and
    // the recorded runs are dropped.
    merged.changed();
    EXPECT_TRUE(merged.pieces().empty());
}

// A merged mesh lets its arrays go while only the GPU needs them and makes them again, bit for bit,
// from its sources; a merged source of its own (a scenery chunk) is made again and let go on the way.
TEST(MeshFactory, AMergedMeshMakesItsReleasedArraysAgainAsTheyWere) {
    auto box = MeshFactory::box(Vec3(1), kRed);
    auto chunk = std::make_shared<Mesh>();
    std::vector<Mesh::Source> chunkParts{{box, glm::translate(Mat4(1), Vec3(3, 0, 0))},
                                         {box, glm::rotate(Mat4(1), 0.5f, Vec3(0, 1, 0))}};
    for (const Mesh::Source& part : chunkParts) chunk->append(*part.mesh, part.transform);
    // The sources must list the same meshes and transforms in the same order as the appends, since
    // the arrays are rebuilt by going through them again.
    chunk->setSources(chunkParts);
    Mesh batch;
    // The second source is mirrored, so the rebuild also has to repeat the turned winding.
    std::vector<Mesh::Source> sources{{chunk, glm::translate(Mat4(1), Vec3(0, 0, 8))},
                                      {box, glm::scale(Mat4(1), Vec3(-1, 1, 1))}};
    for (const Mesh::Source& source : sources) batch.append(*source.mesh, source.transform);
    batch.setSources(sources);
    // The chunk is emptied before the batch is, so restoring the batch must first bring back the
    // chunk's arrays.
    ASSERT_TRUE(chunk->releaseArrays());
    const std::vector<Vertex> vertices = batch.vertices;
    const std::vector<std::uint32_t> indices = batch.indices;
    const std::size_t pieces = batch.pieces().size();
    const Vec3 lo = batch.boundsMin(), hi = batch.boundsMax();
    const std::uint64_t version = batch.version();

    ASSERT_TRUE(batch.releaseArrays());
    EXPECT_TRUE(batch.vertices.empty());
    // Triangle count, pieces and bounds must still answer while the arrays are gone.
    EXPECT_EQ(batch.triangleCount(), indices.size() / 3);
    EXPECT_EQ(batch.pieces().size(), pieces);
    EXPECT_EQ(batch.boundsMin(), lo);
    EXPECT_EQ(batch.boundsMax(), hi);

    batch.restoreArrays();
    EXPECT_EQ(batch.version(), version) << "no GPU copy goes stale";
    ASSERT_EQ(batch.vertices.size(), vertices.size());
    // Compares bytes, not values within a tolerance: the rebuild has to do the same float
    // arithmetic in the same order.
    EXPECT_EQ(0, std::memcmp(batch.vertices.data(), vertices.data(), vertices.size() * sizeof(Vertex)));
    EXPECT_EQ(batch.indices, indices);
    EXPECT_EQ(batch.pieces().size(), pieces);
    EXPECT_TRUE(chunk->released()) << "the chunk was only needed on the way";

    // Without sources, or edited since its appends, a mesh cannot make its arrays again and keeps them.
    EXPECT_FALSE(box->releaseArrays());
    // Even setting a colour the vertices already have counts as an edit. The sources know nothing
    // of such a change, so a rebuild could lose it.
    batch.setColor(kRed);
    EXPECT_FALSE(batch.releaseArrays());
    EXPECT_EQ(batch.vertices.size(), vertices.size());
}

TEST(MeshFactory, FlatTerrainComesInBlocksOfCells) {
    HeightField field;
    field.width = field.length = 160;
    field.resolution = 32;
    field.amplitude = 4;
    TerrainColors colors;
    colors.stops = {{0, {0, 1, 0, 1}}};
    auto whole = MeshFactory::terrain(field, colors, true);
    auto smooth = MeshFactory::terrain(field, colors, false);
    EXPECT_EQ(whole->pieces().size(), 64u) << "8 x 8 blocks of 4 x 4 cells";
    expectPiecesCover(*whole);
    EXPECT_TRUE(smooth->pieces().empty()) << "shared vertices stay in one run";
    // A cell is 160 / 32 = 5 wide and a block 20 x 20, so half its diagonal is about 14.1; a limit
    // of 20 leaves room for the height differences.
    for (const Mesh::Piece& p : whole->pieces()) EXPECT_LT(p.radius, 20.0f);
    // The same triangles, only in another order.
    auto corners = [](const Mesh& m) {
        // A multiset keeps repeats, so a corner used by six triangles must turn up six times in
        // both meshes, while the order of the triangles does not matter.
        std::multiset<std::tuple<float, float, float>> out;
        for (std::uint32_t i : m.indices) {
            const Vec3& p = m.vertices[i].position;
            out.insert({p.x, p.y, p.z});
        }
        return out;
    };
    EXPECT_EQ(corners(*whole), corners(*smooth));
}

TEST(Primitive, DataDescriptionsBuildAndShareMeshes) {
    LoadContext ctx("test", nullptr);
    auto j = nlohmann::json::parse(R"({"shape": "cylinder", "radius": 0.5, "topRadius": 0.25, "height": 2,
                                       "segments": 6, "color": [0, 1, 0], "flat": true})");
    auto a = Primitive::shared(j, ctx);
    auto b = Primitive::shared(j, ctx);
    ASSERT_TRUE(a);
    // Compares pointers: an equal description gives the same mesh, not a second one built alike.
    EXPECT_EQ(a, b);
    EXPECT_EQ(ctx.errors(), 0);
    EXPECT_NEAR(a->boundsMax().y, 1.0f, 1e-5f);
    EXPECT_EQ(a->vertices.size(), a->triangleCount() * 3);
    // A colour of three numbers gets alpha 1.
    EXPECT_EQ(a->vertices[0].color, Vec4(0, 1, 0, 1));

    for (const char* bad :
         {R"({"shape": "torus"})", R"({"radius": 1})", R"({"shape": "box", "size": "big"})"}) {
        SCOPED_TRACE(bad);
        LoadContext c("test", nullptr);
        // The mistakes are an unknown shape, a missing shape and a size of the wrong type.
        Primitive::shared(nlohmann::json::parse(bad), c);
        EXPECT_GT(c.errors(), 0);
    }
}

}  // namespace
