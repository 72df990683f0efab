#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

#include <vector>

namespace engine {

template <typename T>
class Reflection;

class World;

// What a camera does to its viewport before drawing: the sky, a solid colour, only the depth, nothing.
enum class CameraClearFlags { Sky, SolidColor, DepthOnly, Nothing };
RIDGELINE_ENUM_NAMES(CameraClearFlags, {"sky", 0}, {"solidColor", 1}, {"depthOnly", 2}, {"nothing", 3})

// A view into the world through the object's +Z, +Y up. Screen points are pixels with the origin at
// the bottom left, y up; their z is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;        // lower draws first
    Vec4 rect{0, 0, 1, 1};  // x, y, width, height as fractions of the screen
    LayerMask cullingMask = LayerMask::all();
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Whether the sun's shadows are fitted to this view and drawn in it (overlays like the gun's own
    // camera leave them out).
    bool shadows = true;

    // The first enabled camera tagged "MainCamera" of the current world.
    static Camera* main();
    static Camera* main(World& world);
    // Enabled cameras on active objects, by depth (equal depths keep their enabling order).
    static std::vector<Camera*> allCameras(World& world);
    // The same in the order they were enabled (scene order).
    static std::vector<Camera*> enabledCameras(World& world);

    // x, y, width, height in pixels.
    Vec4 pixelRect() const;
    float aspect() const;
    // GL eye space (looking down -Z): the engine's +Z forward is flipped here, so +X stays on the right.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 worldToViewportPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Ray screenPointToRay(const Vec2& screen) const;
    Ray viewportPointToRay(const Vec2& viewport) const;

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<Camera>& r);
};

}  // namespace engine
