/*
 * Copies the anchor's pose to its own object at start and after each frame's updates, and stays
 * put without an anchor.
 */
#include "game/level/bullettime/BulletMount.h"

#include "engine/core/Transform.h"

namespace game {

void BulletMount::start() {
    follow();
}

void BulletMount::lateUpdate() {
    follow();
}

void BulletMount::follow() {
    const engine::Transform* eye = anchor.get();
    if (!eye) return;
    // The offset turns with the anchor: (0, 0, 0.5) stays half a unit along its forward axis.
    transform().setPositionAndRotation(eye->transformPoint(offset), eye->rotation());
}

void BulletMount::reflect(engine::Reflection<BulletMount>& r) {
    r.field("anchor", &BulletMount::anchor).field("offset", &BulletMount::offset);
}

RIDGELINE_COMPONENT(BulletMount, "BulletMount");

}  // namespace game
