#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace kit {

// Keeps a far-travelling player near the origin, where floats are fine-grained: once `player` strays
// farther than `recenterDistance` across the ground, every root object of the world moves back by his
// offset. The camera reads `worldRecenterTime` so that its smoothing jumps with the shift.
class WorldRecenter : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    float recenterDistance = 1000.0f;
    // Game time of the last shift; far in the past before any.
    float worldRecenterTime = -1000.0f;

    void lateUpdate() override;

    static void reflect(engine::Reflection<WorldRecenter>& r);
};

}  // namespace kit
