/*
 * Turns level triangles into a single-tile Detour mesh with a query object. build() checks the
 * indices, turns the triangles upwards and runs the Recast stages, each reading what the one
 * before produced: height field, filters, compact field, erosion, regions, contours, polygons,
 * detail mesh. The result is packed into tile data and handed to a NavMesh. A stage that fails
 * ends the build through fail(), which logs the reason and yields null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/core/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <utility>

namespace engine {
namespace {

// The free function is a template argument, so the deleter holds no state, and an early return
// from build() releases the Recast objects made so far.
template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};

using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcFreePolyMeshDetail>>;

constexpr unsigned short kWalkableFlag = 1;
// Detour accepts at most six vertices per polygon, so a larger value would make packing the tile
// fail.
constexpr int kMaxVertsPerPoly = 6;
// Bounds the nodes one path search can open; when they run out, Detour returns a partial path.
constexpr int kMaxQueryNodes = 2048;

// Recast only walks on triangles whose (b - a) x (c - a) points up. Level sources come wound either
// way, so every triangle is turned to face up; a face that pointed down lies under solid geometry
// or too close below it to stand in, which the height filters then discard.
std::vector<int> facingUp(const NavGeometry& g) {
    std::vector<int> tris = g.indices;
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec3& a = g.vertices[static_cast<std::size_t>(tris[t])];
        const Vec3& b = g.vertices[static_cast<std::size_t>(tris[t + 1])];
        const Vec3& c = g.vertices[static_cast<std::size_t>(tris[t + 2])];
        // For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0), so b and c
        // swap. Vertical faces give 0 and keep their order.
        if (glm::cross(b - a, c - a).y < 0) std::swap(tris[t + 1], tris[t + 2]);
    }
    return tris;
}

// Must pass before facingUp(), which looks vertices up without a range check.
bool validIndices(const NavGeometry& g) {
    if (g.indices.size() % 3 != 0) return false;
    for (int i : g.indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= g.vertices.size()) return false;
    }
    return true;
}

std::unique_ptr<NavMesh> fail(const char* reason) {
    log::errorf("navigation mesh not built: {}", reason);
    return nullptr;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::build(const NavGeometry& geometry, const NavMeshSettings& s) {
    if (geometry.empty()) return fail("no level triangles");
    if (!validIndices(geometry)) return fail("a triangle is incomplete or names a missing vertex");
    std::vector<int> tris = facingUp(geometry);
    // Recast reads a flat float array, which relies on Vec3 being three packed floats.
    const float* verts = &geometry.vertices[0].x;
    int vertCount = static_cast<int>(geometry.vertices.size());
    int triCount = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts these in voxels. Height and radius round up and climb rounds down, so the
    // voxel agent never fits or steps where the real one could not: the default settings give
    // height 10, climb 2 and radius 1.67 rounded to 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: with 0.3 cells, 64 of them cover 5.76 square metres.
    // Smaller isolated regions are dropped, and those under 400 cells are merged into neighbours
    // where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
    // A cell of margin: flat bounds (a lone wall) would give a grid of zero cells, which Recast
    // rasterises out of bounds.
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= cfg.cs;
        cfg.bmax[axis] += cfg.cs;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return fail("the height field could not be made");
    }
    // Marking sets only the triangles that are flat enough, so the rest need this starting value.
    // Steep ones are still rasterised and act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount, tris.data(), triCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb)) {
        return fail("rasterising the triangles failed");
    }
    // This filter only adds walkable spans and the next two only remove them. Run last, it could
    // bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return fail("compacting the height field failed");
    }
    // The compact field holds its own copy of the spans, so this memory can go before the later
    // stages allocate theirs.
    solid.reset();
    // Shrinking the area by the radius lets path queries treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return fail("eroding by the agent radius failed");
    // The region stage floods outwards using these distances, so they must be computed first.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return fail("building regions failed");
    }
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        return fail("tracing contours failed");
    }
    PolyMesh poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
        return fail("building polygons failed");
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return fail("building the detail mesh failed");
    }
    // The stages above succeed on an empty result, so it has to be caught here.
    if (poly->npolys == 0) return fail("nothing is walkable");
    // Detour's standard filter passes only polygons that share a flag bit with its include mask,
    // so flags of 0 keep a polygon out of queries.
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants agent sizes in world units, so the settings go in unrounded instead of the
    // voxel counts from cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("packing the tile failed");

    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // The mesh takes over the data only when init succeeds, so here it is freed by hand. Once
        // that has worked, freeing the mesh frees the data too.
        dtFree(data);
        dtFreeNavMesh(mesh);
        return fail("setting up the mesh failed");
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, kMaxQueryNodes))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return fail("setting up queries failed");
    }
    return std::make_unique<NavMesh>(mesh, query);
}

}  // namespace engine
