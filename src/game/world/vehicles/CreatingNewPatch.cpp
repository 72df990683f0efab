#include "game/world/vehicles/CreatingNewPatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void CreatingNewPatch::CreatingPatch(engine::GameObject* temp) {
    currentPatch = previousPatch;
    // Moved while inactive, so its trigger re-enters physics at the new place rather than sweeping there.
    if (engine::GameObject* piece = currentPatch.get()) {
        piece->setActive(false);
        engine::Transform& t = piece->transform();
        t.setLocalPosition(t.localPosition() + engine::Vec3{kRoadLength, 0.0f, 0.0f});
        piece->setActive(true);
    }
    previousPatch.reset(temp);
}

void CreatingNewPatch::reflect(engine::Reflection<CreatingNewPatch>& r) {
    r.field("currentPatch", &CreatingNewPatch::currentPatch)
        .field("previousPatch", &CreatingNewPatch::previousPatch)
        .method("CreatingPatch", &CreatingNewPatch::CreatingPatch);
}

RIDGELINE_COMPONENT(CreatingNewPatch, "CreatingNewPatch");

}  // namespace game
