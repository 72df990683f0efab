#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T>
class Reflection;

enum class LightType { Directional, Point, Spot };
RIDGELINE_ENUM_NAMES(LightType, {"directional", 0}, {"point", 1}, {"spot", 2})

// A light shining along the object's +Z (directional and spot) or all round (point).
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    float range = 10;      // point and spot: no light beyond it
    float spotAngle = 30;  // full cone angle, degrees

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<Light>& r);
};

}  // namespace engine
