#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T>
class Reflection;

// The soft dark patch on the ground under an actor that stands on it (an animal, a person, a car),
// drawn when the sun's shadows are off so the actor does not float. The patch is an ellipse
// `size` metres across (x) and along (z) the object, round the point `offset` (local x, z) from the
// object's origin, which is at its feet; it lies on the ground there.
class ContactShadow : public Component {
public:
    Vec2 size{0.8f, 0.8f};
    Vec2 offset{0};
    float strength = 0.5f;  // how much light the centre takes away, 0..1

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<ContactShadow>& r);
};

}  // namespace engine
