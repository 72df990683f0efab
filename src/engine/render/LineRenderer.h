#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"

#include <memory>
#include <vector>

namespace engine {

template <typename T>
class Reflection;

// A camera-facing ribbon through a list of points, its width and colour blended from start to end.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    bool useWorldSpace = true;  // false: points are in the object's space

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void setPositionCount(int n);
    // Out-of-range indexes are ignored (with a warning) rather than writing past the end.
    void setPosition(int index, const Vec3& p);
    Vec3 getPosition(int index) const;
    Vec3 worldPoint(int index) const;

    // The material it draws with (shared; a default one when none is set), and its own copy for
    // changes such as a "_TintColor" fade.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m) { material_.setShared(std::move(m)); }
    Material& material();

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<LineRenderer>& r);

private:
    MaterialSlot material_;
};

}  // namespace engine
