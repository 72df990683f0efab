/*
 * Spins the object each frame until StopRotation sets a flag that update checks first.
 */
#include "game/world/vehicles/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void Rotate::update() {
    if (stopped) return;
    // rot scales speed on each axis: {0, 2, 0} at speed 90 gives 180 a second about y.
    transform().rotate(rot * (speed * world().clock().deltaTime()));
}

void Rotate::StopRotation() {
    stopped = true;
}

void Rotate::reflect(engine::Reflection<Rotate>& r) {
    r.field("rot", &Rotate::rot)
        .field("speed", &Rotate::speed)
        .field("stopped", &Rotate::stopped)
        .method("StopRotation", &Rotate::StopRotation);
}

RIDGELINE_COMPONENT(Rotate, "Rotate");

}  // namespace game
