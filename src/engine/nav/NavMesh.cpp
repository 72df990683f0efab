/*
 * Answers nearest-point and path queries on a Detour navigation mesh. A path query snaps both ends
 * to polygons, finds the chain of polygons between them and pulls that into straight corners.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {
constexpr int kMaxPolys = 512;
}

// Takes ownership of both pointers, which must come from Detour's allocators because the
// destructor frees them with its functions.
NavMesh::NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query)
    : mesh_(mesh), query_(query), filter_(std::make_unique<dtQueryFilter>()) {}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMesh::nearest(const Vec3& p, const Vec3& halfExtents, Vec3& out) const {
    dtPolyRef ref = 0;
    float hit[3];
    // Detour reports success with a zero ref when nothing lies in the box, so both are tested.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &halfExtents.x, filter_.get(), &ref, hit)) || !ref)
        return false;
    out = {hit[0], hit[1], hit[2]};
    return true;
}

bool NavMesh::findPath(const Vec3& from, const Vec3& to, const Vec3& halfExtents, NavPath& out) const {
    out = {};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    query_->findNearestPoly(&from.x, &halfExtents.x, filter_.get(), &startRef, start);
    query_->findNearestPoly(&to.x, &halfExtents.x, filter_.get(), &endRef, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPolys];
    int count = 0;
    dtStatus status = query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // A chain that fills kMaxPolys before the end polygon also counts as partial.
    out.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // Moves the end onto the last polygon reached, so that the corners stay inside the chain.
    if (out.partial) query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);

    float straight[kMaxPolys * 3];
    int corners = 0;
    status =
        query_->findStraightPath(start, end, polys, count, straight, nullptr, nullptr, &corners, kMaxPolys);
    if (dtStatusFailed(status)) return false;
    for (int i = 0; i < corners; ++i)
        out.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return !out.corners.empty();
}

int NavMesh::polygonCount() const {
    int total = 0;
    // The const pointer selects Detour's public getTile(); the non-const overload is private.
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) total += tile->header->polyCount;
    }
    return total;
}

}  // namespace engine
