#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

// Turns a prop (wheel, rotor, fan) in its own axes at a fixed rate until told to stop.
class Rotate : public engine::Component {
public:
    engine::Vec3 rot{0, 1, 0};
    float speed = 0.0f;
    bool stopped = false;

    void update() override;

    void StopRotation();

    static void reflect(engine::Reflection<Rotate>& r);
};

}  // namespace game
