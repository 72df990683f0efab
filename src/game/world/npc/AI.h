/*
 * Declares an armed NPC whose behaviour is split into separate routines that share one large set
 * of fields. Public calls place the NPC, send it somewhere or change its side, while watching,
 * patrolling, attacking, shooting, reloading, turning and footsteps are private sequences. Most
 * routines return nothing or just a sequence, so what one learns about the target, timing or
 * movement reaches the others through members. Those fields are public and unguarded, so renaming
 * one or changing its meaning affects outside code as well as the routines here.
 */
#pragma once

#include "engine/audio/AudioClipRef.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/physics/RaycastHit.h"
#include "kit/NpcBrain.h"

#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here because these types are held only through Ref or passed as
// raw pointers. RaycastHit is stored by value further down, so it needs its full header.
class Animation;
class Animator;
class AudioSource;
class Collider;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace kit {
class CharacterHealth;
class NpcGunner;
class NpcRoster;
class PatrolRoute;
class PlayerMotor;
class WeaponRack;
}  // namespace kit

namespace game {

class WeaponBehavior;

// An armed combat NPC on the navigation mesh: it stands watch, patrols or hunts, looks (and, when
// hostile, listens) for the player every 0.3 s, turns on him and shoots through its kit gunner.
class AI : public kit::NpcBrain {
public:
    // One bit per layer: 1 + 1024 + 2048 + 8192 + 1048576 = 1059841. To add layer n, add 1 << n
    // and extend the list of layers.
    static constexpr int kSearchMask = 1059841;  // layers 0, 10, 11, 13 and 20
    // A target that shows itself for less than this can fall between two looks and go unseen. The
    // constant is shared by every instance, so it cannot be tuned per NPC.
    static constexpr float kCheckInterval = 0.3f;

    bool spawned = false;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::GameObject> NPCMgrObj;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<kit::PlayerMotor> PlayerMotorComponent;
    engine::Ref<kit::NpcGunner> NpcGunnerComponent;
    engine::Ref<kit::WeaponRack> WeaponRackComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    engine::Ref<kit::CharacterHealth> TargetCharacterHealthComponent;
    engine::Ref<kit::CharacterHealth> CharacterHealthComponent;
    engine::Ref<kit::NpcRoster> NpcRosterComponent;
    engine::Ref<AI> TargetAIComponent;
    engine::Ref<engine::NavMeshAgent> agent;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool collisionState = false;
    engine::Ref<engine::Animation> AnimationComponent;
    engine::Ref<engine::Animator> AnimatorComponent;
    float animSpeed = 0.0f;
    bool useMecanim = false;
    bool recycleNpcObjOnDeath = false;
    engine::Ref<engine::Transform> objectWithAnims;
    float randomSpawnChance = 1.0f;
    float runSpeed = 6.0f;
    float walkSpeed = 1.0f;
    float walkAnimSpeed = 1.0f;
    float runAnimSpeed = 1.0f;
    float speedAmt = 1.0f;
    float lastRunTime = 0.0f;
    float idleYaw = 0.0f;
    float movingYaw = 0.0f;
    float yawAmt = 0.0f;
    // Writing this directly changes what faction() reports but bypasses ChangeFaction.
    int factionNum = 1;
    bool ignoreFriendlyFire = false;
    bool playerAttacked = false;
    // Starts below zero so that "never" does not look recent: at clock 0 the elapsed time is 0 -
    // (-16) = 16 s, not 0. attackTime starts the same way.
    float attackedTime = -16.0f;
    engine::Ref<engine::Transform> myTransform;
    engine::Vec3 upVec{0.0f, 1.0f, 0.0f};
    bool huntPlayer = false;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    engine::Ref<engine::Transform> curWayPoint;
    engine::Ref<kit::PatrolRoute> waypointGroup;
    engine::Ref<kit::PatrolRoute> wayPointHolder;
    int firstWaypoint = 1;
    bool standWatch = false;
    bool followPlayer = false;
    bool followOnUse = false;
    bool leadPlayer = false;
    bool orderedMove = false;
    bool playerFollow = false;
    float commandedTime = 0.0f;
    float talkedTime = 0.0f;
    bool countBackwards = false;
    float pickNextDestDist = 2.5f;
    engine::Vec3 startPosition{0.0f};
    float spawnTime = 0.0f;
    float vocalVol = 0.7f;
    engine::AudioClipRef stayFx1, stayFx2, followFx1, followFx2, moveToFx1, moveToFx2, jokeFx, jokeFx2;
    int jokeActivate = 33;
    float jokePlaying = 0.0f;
    int jokeCount = 0;
    std::vector<engine::AudioClipRef> tauntSnds;
    bool cancelAttackTaunt = false;
    float lastTauntTime = 0.0f;
    float tauntDelay = 2.0f;
    float tauntChance = 0.5f;
    float tauntVol = 0.7f;
    std::vector<engine::AudioClipRef> alertSnds;
    float alertVol = 0.7f;
    bool alertTaunt = false;
    // Voice and footsteps have a source each, so a step need not take over the one a spoken line
    // is using.
    engine::Ref<engine::AudioSource> vocalFx;
    engine::Ref<engine::AudioSource> footstepsFx;
    std::vector<engine::AudioClipRef> footSteps;
    float footStepVol = 0.5f;
    float walkStepTime = 1.0f;
    float runStepTime = 1.0f;
    float stepInterval = -1.0f;
    float stepTime = 0.0f;
    // With the defaults, a target 20 units away is inside attackRange (30) but outside shootRange
    // (15).
    float shootRange = 15.0f;
    float attackRange = 30.0f;
    float listenRange = 30.0f;
    float shotDuration = 0.0f;
    float shootAnimSpeed = 1.0f;
    // Starts equal to attackRange, but the two initialisers are independent: editing the default
    // of one does not move the other.
    float attackRangeAmt = 30.0f;
    float sneakRangeMod = 0.4f;
    float shootAngle = 3.0f;
    float delayShootTime = 0.35f;
    float randShotDelay = 0.75f;
    float eyeHeight = 0.4f;
    bool drawDebugGizmos = false;
    engine::Ref<engine::Transform> target;
    bool targetVisible = false;
    float lastVisibleTime = 0.0f;
    // A copied position, not a view of target: it keeps its last assigned value while the target
    // moves on.
    engine::Vec3 targetPos{0.0f};
    float targetRadius = 0.0f;
    float attackTime = -16.0f;
    // Starts true because before the first attack there is none to wait for.
    bool attackFinished = true;
    bool turning = false;
    bool cancelRotate = false;
    bool followed = false;
    float targetDistance = 0.0f;
    engine::Vec3 targetDirection{0.0f};
    // Being a member, this keeps its contents between calls, so old hits stay until they are
    // cleared or overwritten.
    std::vector<engine::RaycastHit> hits;
    bool sightBlocked = false;
    bool playerIsBehind = false;
    float targetEyeHeight = 0.0f;
    bool pursueTarget = false;
    // The initial zero vector looks the same as a real sighting at the world origin, so the value
    // alone does not tell whether the target was ever seen.
    engine::Vec3 lastVisibleTargetPosition{0.0f};
    float timeout = 0.0f;
    bool heardPlayer = false;
    bool heardTarget = false;
    bool damaged = false;
    bool damagedState = false;
    float lastDamageTime = 0.0f;
    // A per-instance copy of the constant, so one NPC's mask can change without affecting the
    // others.
    engine::LayerMask searchMask{kSearchMask};
    engine::RaycastHit attackHit;
    bool isReloading = false;
    float reloadTime = 3.0f;
    int magzineSize = 4;
    float startReloading = 1.0f;
    // Counts from 1, not 0: three increments bring it to the default magzineSize of 4.
    int shootCount = 1;
    bool reloadJustEnded = false;
    std::string idleAnim, walkAnim, runAnim, shootAnim, reloadAnim;

    void onEnable() override;
    void start() override;

    void SpawnNPC();
    // Returns void despite the question in its name, so it cannot be used as a condition; callers
    // have to read the outcome from the object's state.
    void CanSeeTarget();
    void TravelToPoint(engine::Vec3 position);
    void SearchTarget(engine::Vec3 position);
    void SetSpeed(float speed);
    engine::Transform* PickNextWaypoint(engine::Transform* currentWaypoint, int curWaypointNumber);
    void GoToPosition(engine::Vec3 position, bool runToPos);
    void ChangeFaction(int factionChange);
    void CommandNPC();

    int faction() const override { return factionNum; }
    bool fighting() const override;
    // The argument is the base type, so only the NpcBrain interface is available on it without a
    // cast, whereas TargetAIComponent needs an AI.
    void takeTarget(kit::NpcBrain& other) override;
    void onHit(const kit::NpcHitReport& hit) override;
    void onDeath() override;

    static void reflect(engine::Reflection<AI>& r);

private:
    engine::Sequence StandWatch();
    engine::Sequence Patrol();
    engine::Sequence AttackTarget();
    engine::Sequence Shoot();
    engine::Sequence ReloadComplete();
    // The position is passed by value, so a target that moves after the call does not shift the
    // point given to this turn.
    engine::Sequence RotateTowards(engine::Vec3 position, float rotationSpeed, float turnTimer,
                                   bool attacking);
    engine::Sequence UpdateModelYaw();
    engine::Sequence PlayFootSteps();

    void prepareAnimations();
    void prepareVoices();
    void crossFade(const std::string& clip, float fade);
    void playClip(const std::string& clip);
    // Three independent flags, so the signature does not make them exclusive; the caller decides
    // which combination is set.
    void setAnimatorBools(bool idle, bool walk, bool run);
    void playVoice(const engine::AudioClipRef& clip, float volume);
    // Returns a reference rather than a copy, so do not pass a temporary list or keep the result
    // after the list changes.
    const engine::AudioClipRef& pickClip(const std::vector<engine::AudioClipRef>& clips) const;
    void updateSightRange();
    bool noticed() const;
    void askRosterForTarget();
    void holdPost();
    void followStep();
    void turnOnAttacker(const kit::NpcHitReport& hit);
    engine::Vec3 eyePoint() const;
    engine::Vec3 targetEyePoint() const;
    bool targetIsPlayer() const;
    // A quarter of the player's body height.
    float playerEyeHeight() const;
    void stopMoving();
    float now() const;
};

}  // namespace game
