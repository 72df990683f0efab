/*
 * Extracts clip planes from a matrix and tests spheres against their signed distances.
 */
#include "engine/render/Frustum.h"

namespace engine {

FrustumPlanes frustumPlanes(const Mat4& m) {
    Mat4 t = glm::transpose(m);
    // The transpose makes the matrix rows reachable as t[i]; row 3 plus row 0 is the plane x = -w.
    FrustumPlanes p{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vec4& plane : p) plane /= glm::length(Vec3(plane));
    return p;
}

bool sphereVisible(const FrustumPlanes& planes, const Vec3& c, float r) {
    for (const Vec4& p : planes) {
        // Each plane is tested alone, so a sphere just outside a corner may still pass.
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    }
    return true;
}

bool sphereInside(const FrustumPlanes& planes, const Vec3& c, float r) {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), c) + p.w < r) return false;
    }
    return true;
}

}  // namespace engine
