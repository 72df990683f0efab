#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavPath {
    std::vector<Vec3> corners;  // from the start to the end, straight lines between them
    bool partial = false;       // the destination is unreachable; the path ends as close as it gets
};

// A built navigation mesh and the queries agents make on it.
class NavMesh {
public:
    NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point on the mesh within `halfExtents` of `p`.
    bool nearest(const Vec3& p, const Vec3& halfExtents, Vec3& out) const;
    // False when either end is not near the mesh.
    bool findPath(const Vec3& from, const Vec3& to, const Vec3& halfExtents, NavPath& out) const;
    int polygonCount() const;

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace engine
