/*
 * Finds the cameras of a world and converts points between world, viewport and screen space.
 * Cameras enlist when enabled, and the lookups read that registry or walk the scene when there is
 * none. The screen conversions wrap the viewport ones by applying pixelRect, and the picking rays
 * are built from viewportToWorldPoint. The point conversions compute directly from the transform
 * and field of view instead of using the matrices, so a change to the projection has to be made in
 * both places.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps points on the camera plane from dividing by zero.
float safeDepth(float z) {
    // The sign is kept so that points just behind the camera stay on that side: -1e-7 becomes
    // -1e-6, and exactly 0 becomes 1e-6.
    return std::abs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
}

}  // namespace

Camera* Camera::main() {
    World* w = World::currentOrNull();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(World& world) {
    // Goes by enabling order, not depth: with several tagged cameras the first one listed wins.
    for (Camera* c : enabledCameras(world)) {
        if (c->gameObject().compareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::enabledCameras(World& world) {
    std::vector<Camera*> out;
    if (RenderRegistry* r = RenderRegistry::of(world)) {
        for (Camera* c : r->all<Camera>()) {
            if (c->isActiveAndEnabled()) out.push_back(c);
        }
        return out;
    }
    // Without the render module nothing enlists: walk the scene instead.
    for (GameObject* root : world.roots()) {
        for (Camera* c : root->getComponentsInChildren<Camera>()) {
            if (c->isActiveAndEnabled()) out.push_back(c);
        }
    }
    return out;
}

std::vector<Camera*> Camera::allCameras(World& world) {
    std::vector<Camera*> out = enabledCameras(world);
    // The sort must be stable, or cameras of equal depth could swap their drawing order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Vec4 Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    Vec4 r = glm::clamp(rect, Vec4(0), Vec4(1));
    float x0 = r.x * w, y0 = r.y * h;
    // The far edges are cut at the screen border. On a screen 1000 pixels wide, x 0.5 with width 1
    // gives edges 500 and 1000, so a width of 500.
    float x1 = std::min(1.0f, r.x + r.z) * w, y1 = std::min(1.0f, r.y + r.w) * h;
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Camera::aspect() const {
    Vec4 r = pixelRect();
    // An empty viewport, as with a screen of zero height, counts as square to avoid dividing by
    // zero.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // The inverse of the camera's placement: move the world by minus the position, then undo the
    // rotation. The object's scale is left out.
    Mat4 inv = glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1), -t.position());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * inv;
}

Mat4 Camera::projectionMatrix() const {
    // These limits keep the matrix finite: the angle stays inside 0 to 180 degrees, the near plane
    // above zero and the far plane beyond the near one, even after the quality setting scales it.
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    float n = std::max(1e-4f, nearClipPlane);
    float f = std::max(n * 1.001f, farClipPlane * RenderQuality::current().drawDistance);
    return glm::perspective(glm::radians(fov), aspect(), n, f);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Transform& t = transform();
    Vec3 v = glm::inverse(t.rotation()) * (world - t.position());
    float z = safeDepth(v.z);
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float x = v.x / (z * tanHalf * aspect());
    float y = v.y / (z * tanHalf);
    // The original depth is returned, not the adjusted one, so a negative z still marks a point
    // behind the camera. At a 90 degree field of view, a point 10 ahead and 5 up has y = 5 / 10 =
    // 0.5, which maps to 0.75.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, v.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    Vec3 vp = worldToViewportPoint(world);
    Vec4 r = pixelRect();
    return {r.x + vp.x * r.z, r.y + vp.y * r.w, vp.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    const Transform& t = transform();
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float z = viewport.z;
    // Undoes worldToViewportPoint: y 0.75 at depth 10 and 90 degrees gives 0.5 * 10 * 1 = 5 up. At
    // depth 0 every viewport point lands on the camera's position.
    Vec3 v((viewport.x * 2 - 1) * z * tanHalf * aspect(), (viewport.y * 2 - 1) * z * tanHalf, z);
    return t.position() + t.rotation() * v;
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    Vec4 r = pixelRect();
    // Stands in for an empty viewport's size so the division stays finite.
    float w = r.z > 0 ? r.z : 1.0f, h = r.w > 0 ? r.w : 1.0f;
    return viewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::viewportPointToRay(const Vec2& viewport) const {
    // Rays start on the near plane, where a picked point becomes visible.
    Vec3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // The same viewport point one unit deeper. The two always differ in depth, so the direction
    // can be normalized even with a near plane of 0.
    Vec3 farPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    Vec4 r = pixelRect();
    float w = r.z > 0 ? r.z : 1.0f, h = r.w > 0 ? r.w : 1.0f;
    return viewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h});
}

void Camera::onEnable() {
    // Must be paired with the delist in onDisable, since enabledCameras reads the registry's list
    // of cameras.
    enlist(this, world());
}
void Camera::onDisable() {
    delist(this, world());
}

void Camera::reflect(Reflection<Camera>& r) {
    r.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("rect", &Camera::rect)
        .field("cullingMask", &Camera::cullingMask)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("shadows", &Camera::shadows);
}

}  // namespace engine
