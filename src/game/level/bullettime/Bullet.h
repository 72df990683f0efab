#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace kit {
class CharacterHealth;
class DamageReceiver;
class HitEffects;
}  // namespace kit

namespace game {

class TovanAnimalDamage;

// The bullet of the bullet-time kill camera. Its clip slows time and lights the trail while two tweens
// carry it to the hit point; short of the target its camera stops and watches it land, and the bullet
// then applies the shot that the weapon handed over.
class Bullet : public engine::Component {
public:
    static inline engine::Event<void()> OnBulletCollision_Event;
    static inline engine::Event<void()> OnBulletDestroy_Event;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> targetEnemy;
    bool isDestroyMe = false;
    float camStopDistance = 0.0f;
    engine::Ref<engine::GameObject> bulletMesh;
    engine::Ref<engine::GameObject> bulletTailObject;
    engine::RaycastHit hit;
    engine::Ref<kit::HitEffects> weaponEffectsComponent;
    float damageAmt = 0.0f;
    engine::Vec3 directionArg{0.0f};
    engine::Vec3 playerPos{0.0f};
    engine::Ref<engine::Transform> myTransform;
    bool isPlayer = false;
    bool isExplosion = false;
    bool isTargetHit = false;
    engine::Ref<engine::Collider> target;
    float distance = 0.0f;
    bool isCamSeparated = false;
    engine::Ref<engine::GameObject> endPart_Particle;
    engine::Ref<engine::GameObject> middlePart_Particle;
    engine::Ref<kit::CharacterHealth> targetCharacter_npc;
    engine::Ref<TovanAnimalDamage> targetAnimal;
    engine::Ref<engine::GameObject> head;
    engine::Ref<engine::GameObject> body;

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;

    void SetAttributes(kit::HitEffects* weaponEffects, const engine::RaycastHit& shotHit, float damage,
                       engine::Vec3 direction, engine::Vec3 attackerPos, engine::Transform* attacker,
                       bool byPlayer, bool byExplosion);

    // Called by the flight clip.
    void SetTimeScale(float t);
    void ActiveTrail();
    void DropBulletPart(int no);
    void TravelTowardsEnemy();

    void TargetHit(engine::Collider* collider);

    static void reflect(engine::Reflection<Bullet>& r);

private:
    // The artwork points its nose along -Z, so the bullet's forward axis points away from the hit point.
    void faceAwayFromHitPoint();
    void separateCamera();
    // Moves the camera to a spot whose view is open once the one it has is blocked.
    void keepFlightViewClear();
    kit::DamageReceiver* struckReceiver() const;
    engine::GameObject* struckTarget() const;
    void contact(engine::Collider& collider);
    void applyHitTo(engine::GameObject& enemy);
    void findHeadAndBody(engine::GameObject& enemy);
    void cleanUp();
};

}  // namespace game
