/*
 * Steers a laser at one of the points under PlayerHitSpawnPoints while tweens draw those points
 * together. ResetTarget sets this up once: it detaches the sight, shows the line, picks a point
 * and starts the tweens. With rotation set, update calls track on each frame outside slow motion.
 * When the aim comes close enough, track changes to another point and raises OnCharacterDied if
 * the points have met.
 */
#include "game/world/sniper/LaserScopeCSharp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/motion/Tweens.h"
#include "engine/render/LineRenderer.h"
#include "game/base/state/SessionManager.h"
#include "game/world/npc/AI.h"

namespace game {

void LaserScopeCSharp::awake() {
    if (auto* own = getComponent<engine::LineRenderer>()) lineRenderer = own;
    if (auto* line = lineRenderer.get()) line->setEnabled(false);
}

void LaserScopeCSharp::ResetTarget() {
    if (isStarted) return;
    // Set before the points are checked, so a call that finds none still shows the line but leaves
    // rotation false and update idle.
    isStarted = true;

    // Once detached, the sight is no longer carried or turned by its former parent.
    transform().setParent(nullptr);
    if (auto* line = lineRenderer.get()) line->setEnabled(true);

    engine::Transform* points = PlayerHitSpawnPoints.get();
    if (!points || points->childCount() == 0) return;
    // Under the camera the points move with the view, so the laser has to keep following it.
    if (engine::Transform* cam = mainCamTransform.get()) points->setParent(cam, false);
    points->setLocalRotation(engine::Quat(1, 0, 0, 0));
    if (engine::Transform* place = positionOfLaserHitting.get())
        points->setLocalPosition(place->localPosition());

    // The upper bound has to be exclusive, since childCount() is one past the last child.
    targetSpawnPoint = points->child(engine::Random::rangeInt(0, points->childCount()));
    transform().lookAt(targetSpawnPoint->position());
    rotation = true;

    engine::Tweens* tweens = engine::Tweens::of(world());
    if (!tweens) return;
    for (engine::Transform* point : points->children()) {
        engine::MoveTween tween;
        // All the points share this local goal, so they end at the same place, which
        // hitPointsHaveMet() waits for.
        tween.position = engine::Vec3(0);
        tween.isLocal = true;
        tween.time = PlayerHitSpawnPointsConvergeSpeed;
        tween.ease = engine::Ease::Linear;
        tweens->moveTo(point->gameObject(), tween);
    }
}

void LaserScopeCSharp::update() {
    if (!rotation || !targetSpawnPoint || SessionManager::isSlowMotion()) return;
    track(world().clock().deltaTime());
}

void LaserScopeCSharp::track(float dt) {
    engine::Transform& self = transform();
    const engine::Vec3 target = targetSpawnPoint->position();
    const engine::Vec3 toTarget = target - self.position();
    // A zero vector has no direction to look along, so the rotation is left as it is.
    if (glm::length(toTarget) > 0.0f) {
        // Turns by a share of the remaining angle: at 0.4 and a 0.02 s frame that is 0.008, so the
        // sight slows as it closes in.
        self.setRotation(engine::math::slerp(self.rotation(), engine::math::lookRotation(toTarget),
                                             dt * laserLookAtTargetSpeed));
    }
    // The spot on the sight's line as far out as the target, so playerDistance is the size of the
    // miss, not the range. At 10 units, being 0.01 radians off gives about 0.1, right at the
    // limit.
    const engine::Vec3 aim = self.position() + self.forward() * glm::length(toTarget);
    playerDistance = glm::distance(aim, target);
    if (playerDistance > kOnTargetDistance) return;

    switchTarget();
    if (hitPointsHaveMet() && OnCharacterDied.hasListeners()) OnCharacterDied.raise();
}

// Goes by the name of the current point: one containing '1' leads to child 1, any other to child
// 0. To alternate, child 0 needs a '1' in its name and child 1 must have none. With a single
// child, index 1 is out of range and the target stays.
void LaserScopeCSharp::switchTarget() {
    engine::Transform* points = PlayerHitSpawnPoints.get();
    if (!points) return;
    const bool onOne = targetSpawnPoint->gameObject().name().find('1') != std::string::npos;
    const int next = onOne ? 1 : 0;
    if (next < points->childCount()) targetSpawnPoint = points->child(next);
}

bool LaserScopeCSharp::hitPointsHaveMet() const {
    const engine::Transform* points = PlayerHitSpawnPoints.get();
    if (!points || points->childCount() < 2) return false;
    // An exact comparison, which holds once both tweens have landed on the shared local origin.
    return points->child(0)->position() == points->child(1)->position();
}

void LaserScopeCSharp::reflect(engine::Reflection<LaserScopeCSharp>& r) {
    r.field("AIComponent", &LaserScopeCSharp::AIComponent)
        .field("mainCamTransform", &LaserScopeCSharp::mainCamTransform)
        .field("laserLookAtTargetSpeed", &LaserScopeCSharp::laserLookAtTargetSpeed)
        .field("PlayerHitSpawnPointsConvergeSpeed", &LaserScopeCSharp::PlayerHitSpawnPointsConvergeSpeed)
        .field("PlayerHitSpawnPoints", &LaserScopeCSharp::PlayerHitSpawnPoints)
        .field("positionOfLaserHitting", &LaserScopeCSharp::positionOfLaserHitting)
        .field("playerDistance", &LaserScopeCSharp::playerDistance)
        .field("targetSpawnPoint", &LaserScopeCSharp::targetSpawnPoint)
        .field("lineRenderer", &LaserScopeCSharp::lineRenderer)
        .field("rotation", &LaserScopeCSharp::rotation)
        .field("isStarted", &LaserScopeCSharp::isStarted)
        .method("ResetTarget", &LaserScopeCSharp::ResetTarget);
}

RIDGELINE_COMPONENT(LaserScopeCSharp, "LaserScopeCSharp");

}  // namespace game
