#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class SplineMover;
}  // namespace engine

namespace game {

// Stages the helicopter of the helicopter levels: on the intro level the third-person player runs to
// the door and climbs in, then the gun and gunner show and the helicopter takes off; on the others the
// gun and gunner are simply shown.
class chopperScript : public engine::Component {
public:
    static constexpr float kRunDelay = 2.2f;
    static constexpr float kAdjustParentDelay = 3.0f;
    static constexpr float kTakeOffDelay = 7.0f;
    static constexpr float kSeatHeight = 0.33f;

    engine::Ref<engine::GameObject> chopper;
    engine::Ref<engine::GameObject> chopperCamera;
    engine::Ref<engine::GameObject> fpcCamera;
    engine::Ref<engine::GameObject> fpc_Player;
    engine::Ref<engine::GameObject> tpc_Player;
    engine::Ref<engine::GameObject> tpc_Parent;
    engine::Ref<engine::GameObject> gunView;
    std::vector<engine::Ref<engine::GameObject>> gunMesh;
    std::int32_t level = 0;
    engine::Ref<engine::SplineMover> sM;

    void awake() override;
    void start() override;

    void startRunning();
    void AdjustParent();
    void startMovingPlane();
    void activateMeshes();

    static void reflect(engine::Reflection<chopperScript>& r);
};

}  // namespace game
