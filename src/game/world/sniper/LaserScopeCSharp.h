#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class AI;

// The enemy sniper's laser sight: once started it follows hit points that close in on the centre of
// the player's view, and shoots the player when they have met and the sight is on them.
class LaserScopeCSharp : public engine::Component {
public:
    static constexpr float kOnTargetDistance = 0.1f;

    engine::Ref<AI> AIComponent;
    engine::Ref<engine::Transform> mainCamTransform;
    float laserLookAtTargetSpeed = 0.4f;
    float PlayerHitSpawnPointsConvergeSpeed = 20.0f;
    engine::Ref<engine::Transform> PlayerHitSpawnPoints;
    engine::Ref<engine::Transform> positionOfLaserHitting;
    float playerDistance = 0.0f;
    engine::Ref<engine::Transform> targetSpawnPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    bool rotation = false;
    bool isStarted = false;
    static inline engine::Event<void()> OnCharacterDied;

    void awake() override;
    void update() override;
    void ResetTarget();

    static void reflect(engine::Reflection<LaserScopeCSharp>& r);

private:
    void track(float dt);
    void switchTarget();
    bool hitPointsHaveMet() const;
};

}  // namespace game
