#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <vector>

namespace engine {
class Transform;
}

namespace kit {

// An NPC's patrol: waypoints in walking order. Without a list in the data the children are the route.
class PatrolRoute : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> wayPoints;

    void awake() override;
    // The route, read from the children on first use: an NPC may set out before this object wakes.
    const std::vector<engine::Ref<engine::Transform>>& points();

    static void reflect(engine::Reflection<PatrolRoute>& r);
};

}  // namespace kit
