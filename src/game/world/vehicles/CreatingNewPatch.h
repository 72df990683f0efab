#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The root of an endless road: the piece left behind the vehicle is carried ahead of the others, so a
// few pieces make a road of any length.
class CreatingNewPatch : public engine::Component {
public:
    // The three pieces laid end to end along the root's local x.
    static constexpr float kRoadLength = 65.586f;

    engine::Ref<engine::GameObject> currentPatch;
    engine::Ref<engine::GameObject> previousPatch;

    void CreatingPatch(engine::GameObject* temp);

    static void reflect(engine::Reflection<CreatingNewPatch>& r);
};

}  // namespace game
