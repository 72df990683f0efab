#include "engine/render/ShadowFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

ShadowFit ShadowFit::fit(const ShadowViewer& viewer, const Vec3& dirToLight, float baseDistance,
                         int resolution) {
    ShadowFit s;
    const float tanY = std::max(1e-4f, viewer.tanHalfFov);
    const float zoom = std::clamp(kReferenceTanHalfFov / tanY, 0.5f, 16.0f);
    const float n = std::max(0.0f, viewer.nearPlane);
    const float d = std::max(n + 1.0f, std::min(viewer.farPlane, baseDistance * zoom));
    s.distance = d;

    // The smallest sphere round the slice [n, d] of the view: its centre lies on the view axis where
    // the near and far corners are equally far, or at the far end for wide views.
    const float tanX = tanY * std::max(1e-4f, viewer.aspect);
    const float k2 = tanX * tanX + tanY * tanY;
    float c = (d + n) * (1 + k2) * 0.5f;
    float r = 0;
    if (c >= d) {
        c = d;
        r = std::max(d * std::sqrt(k2), std::sqrt((d - n) * (d - n) + n * n * k2));
    } else {
        r = std::sqrt((d - c) * (d - c) + d * d * k2);
    }
    s.centre = viewer.position + viewer.forward * c;
    s.radius = r;

    // Light axes: z towards the light, x level where it can be.
    const Vec3 lz = glm::normalize(dirToLight);
    s.toLight = lz;
    const Vec3 helper = std::abs(lz.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 lx = glm::normalize(glm::cross(helper, lz));
    const Vec3 ly = glm::cross(lz, lx);

    const int res = std::max(1, resolution);
    s.resolution = res;
    s.texelSize = 2 * r / static_cast<float>(res);
    float cx = glm::dot(s.centre, lx), cy = glm::dot(s.centre, ly);
    const float cz = glm::dot(s.centre, lz);
    cx = std::floor(cx / s.texelSize) * s.texelSize;
    cy = std::floor(cy / s.texelSize) * s.texelSize;
    const float top = cz + r + kCasterReach, bottom = cz - r;

    // Rows: light x and y scaled to -1..1 round the snapped centre; depth -1 nearest the light.
    Mat4 m(0);
    for (int i = 0; i < 3; ++i) {
        m[i][0] = lx[i] / r;
        m[i][1] = ly[i] / r;
        m[i][2] = -2 * lz[i] / (top - bottom);
    }
    m[3][0] = -cx / r;
    m[3][1] = -cy / r;
    m[3][2] = (top + bottom) / (top - bottom);
    m[3][3] = 1;
    s.viewProj = m;
    return s;
}

Mat4 ShadowFit::textureMatrix() const {
    Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    return bias * viewProj;
}

Vec3 ShadowFit::toTexels(const Vec3& world) const {
    const Vec4 p = viewProj * Vec4(world, 1);
    const float half = 0.5f * static_cast<float>(resolution);
    return {(p.x + 1) * half, (p.y + 1) * half, p.z};
}

}  // namespace engine
