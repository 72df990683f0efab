#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// Arms a second trigger once anything has entered this one.
class EdgeClimbTriggerActivate : public engine::Component {
public:
    engine::Ref<engine::Collider> triggerToActivate;

    void onTriggerEnter(engine::Collider& other) override;

    static void reflect(engine::Reflection<EdgeClimbTriggerActivate>& r);
};

}  // namespace game
