/*
 * Runs an armed NPC as a set of sequences on top of a nav mesh agent. onEnable() gathers the
 * components and calls SpawnNPC(), which starts one main loop: StandWatch(), Patrol() or, for a
 * hunter, AttackTarget(). The first two look for a target at every check and await AttackTarget(),
 * which awaits Shoot(), so the outer loop rests while a fight lasts. Side sequences turn the body,
 * reload and play footsteps. They work together through shared flags such as attackFinished,
 * isReloading and turning, and through times on the world clock; hits and orders change the same
 * fields for the next check to act on.
 */
#include "game/world/npc/AI.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/world/weapon/WeaponBehavior.h"
#include "kit/CharacterHealth.h"
#include "kit/NpcGunner.h"
#include "kit/NpcRoster.h"
#include "kit/PatrolRoute.h"
#include "kit/PlayerMotor.h"
#include "kit/WeaponRack.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kDefaultFade = engine::Animation::kDefaultFade;
// Shared by several rules: how long a hit widens the sight range, how long it lets the NPC notice
// a player behind it, and how long a player lost from sight is still chased.
constexpr float kRememberHitSeconds = 6.0f;
// The cosine of about 117 degrees from straight ahead, so a cone of some 63 degrees around the
// NPC's back counts as behind.
constexpr float kBehindDot = -0.45f;
constexpr float kMaxVoiceDistance = 10.0f;

// Climbs the parents, so a collider on a limb counts as part of its character. The root itself is
// within; a null on either side gives false.
bool isWithin(const engine::Transform* t, const engine::Transform* root) {
    for (; t; t = t->parent()) {
        if (t == root) return true;
    }
    return false;
}

engine::Vec3 flat(engine::Vec3 v) {
    v.y = 0.0f;
    return v;
}

// Height is left out, so a waypoint placed above or below the ground can still be reached.
float horizontalDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(flat(a - b));
}

// Gives -1 for a waypoint that is not on the route; PickNextWaypoint() then keeps the current one.
int indexOf(const kit::PatrolRoute& route, const engine::Transform* wayPoint) {
    for (std::size_t i = 0; i < route.wayPoints.size(); ++i) {
        if (route.wayPoints[i].get() == wayPoint) return static_cast<int>(i);
    }
    return -1;
}

engine::AudioSource* addEmitter(engine::GameObject& go, float volume) {
    auto* source = go.addComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    source->setSpatialBlend(1.0f);
    source->setPitch(1.0f);
    source->setMaxDistance(kMaxVoiceDistance);
    source->setVolume(volume);
    return source;
}

}  // namespace

float AI::now() const {
    return static_cast<float>(world().clock().time());
}

engine::Vec3 AI::eyePoint() const {
    return transform().position() + upVec * eyeHeight;
}

// With the target gone the last remembered point is given instead, so callers have a position to
// aim at in either case.
engine::Vec3 AI::targetEyePoint() const {
    const engine::Transform* t = target.get();
    return t ? t->position() + t->up() * targetEyeHeight : lastVisibleTargetPosition;
}

bool AI::targetIsPlayer() const {
    return target && target.get() == playerTransform.get();
}

// A quarter of the capsule's height above the player's origin: a height of 2 gives 0.5. Without a
// player or a capsule it is 0.
float AI::playerEyeHeight() const {
    const engine::GameObject* player = playerObj.get();
    const auto* body = player ? player->getComponent<engine::CapsuleCollider>() : nullptr;
    return body ? body->height * 0.25f : 0.0f;
}

// The order counts: voices, animations, player and agent have to be in place before SpawnNPC() at
// the end, since the sequences it starts use them.
void AI::onEnable() {
    myTransform = &transform();
    upVec = engine::kUp;
    startPosition = transform().position();
    timeout = 0.0f;
    // Far enough before the start of the clock that a fresh NPC does not count as hit within the
    // last six seconds.
    attackedTime = -16.0f;
    // Two clip lengths before zero, so that CommandNPC() does not take the joke for one still
    // playing: a clip of 5 s gives -10.
    if (!jokeFx.empty()) jokePlaying = -2.0f * static_cast<float>(jokeFx.length());
    collisionState = false;
    prepareVoices();
    searchMask = engine::LayerMask{kSearchMask};
    prepareAnimations();
    if (!playerObj) playerObj = world().find("FPS Player");
    if (engine::GameObject* player = playerObj.get()) {
        playerTransform = &player->transform();
        target = &player->transform();
        PlayerMotorComponent = player->getComponent<kit::PlayerMotor>();
        WeaponRackComponent = player->getComponent<kit::WeaponRack>();
        WeaponBehaviorComponent = player->getComponentInChildren<WeaponBehavior>();
        // The rig's origin sits on the vantage point's ground, where the brow of a ridge hides it: look
        // for the body from the start, as a wounded NPC does.
        targetEyeHeight = playerEyeHeight();
    }
    NpcGunnerComponent = getComponent<kit::NpcGunner>();
    if (kit::NpcGunner* gunner = NpcGunnerComponent.get()) gunner->target = playerTransform;
    CharacterHealthComponent = getComponent<kit::CharacterHealth>();
    agent = getComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* a = agent.get()) {
        a->speed = runSpeed;
        a->acceleration = 60.0f;
    }
    // Emptied first, because enabling the component again would otherwise list the same colliders
    // twice.
    colliders.clear();
    for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>())
        colliders.emplace_back(c);
    attackRangeAmt = attackRange;
    setAnimatorBools(true, false, false);
    crossFade(idleAnim, kDefaultFade);
    // With spawned set, the setup ends here without starting a main loop, and SpawnNPC() has to be
    // called from elsewhere. Otherwise old sequences are stopped first, so that enabling again
    // does not leave two main loops running.
    if (!spawned) {
        stopAllSequences();
        SpawnNPC();
    }
}

// Emitters that are already there are kept, so enabling again does not add a second pair.
void AI::prepareVoices() {
    if (!footstepsFx) footstepsFx = addEmitter(gameObject(), footStepVol);
    if (!vocalFx) vocalFx = addEmitter(gameObject(), vocalVol);
}

void AI::prepareAnimations() {
    if (!objectWithAnims) objectWithAnims = &transform();
    engine::GameObject& model = objectWithAnims->gameObject();
    // Looks up the component of one animation system only. The helpers setAnimatorBools(),
    // crossFade() and playClip() do nothing without theirs, which is why onEnable() can call for
    // both systems without asking.
    if (useMecanim) {
        AnimatorComponent = model.getComponent<engine::Animator>();
        return;
    }
    AnimationComponent = model.getComponent<engine::Animation>();
    engine::Animation* anim = AnimationComponent.get();
    if (!anim) return;
    // All clips are set to loop first and the shot clip is then switched back to a single run. The
    // reload clip stays looping, so ReloadComplete() has to stop it.
    for (const auto& state : anim->states()) state->wrapMode = engine::WrapMode::Loop;
    if (auto* s = anim->state(shootAnim)) {
        s->wrapMode = engine::WrapMode::Once;
        s->speed = shootAnimSpeed;
    }
    for (const std::string* name : {&idleAnim, &walkAnim, &runAnim}) {
        if (auto* s = anim->state(*name)) s->layer = -1;
    }
    if (auto* s = anim->state(walkAnim)) s->speed = walkAnimSpeed;
    if (auto* s = anim->state(runAnim)) s->speed = runAnimSpeed;
    anim->stop();
}

void AI::start() {
    NPCMgrObj = world().find("NPC Manager");
    if (engine::GameObject* mgr = NPCMgrObj.get()) NpcRosterComponent = mgr->getComponent<kit::NpcRoster>();
    if (kit::NpcRoster* roster = NpcRosterComponent.get()) roster->add(*this);
    // A chance of 1 keeps the NPC; 0.25 removes about three in four.
    if (engine::Random::value() > randomSpawnChance) world().destroy(&gameObject());
}

// Chooses the main loop from the current flags. StandWatch() and Patrol() also call it when
// huntPlayer is switched on later, and then end themselves. Without an agent on the nav mesh it
// logs a message and starts nothing.
void AI::SpawnNPC() {
    engine::NavMeshAgent* a = agent.get();
    if (!a || !a->isOnNavMesh()) {
        engine::log::debug(
            "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or reposition NPC "
            "closer "
            "to navmesh.");
        return;
    }
    spawnTime = now();
    startSequence("PlayFootSteps", PlayFootSteps());
    // Only a model below the NPC in the hierarchy can have its own yaw; on the NPC's own transform
    // it would fight with RotateTowards().
    if (objectWithAnims.get() != &transform()) startSequence("UpdateModelYaw", UpdateModelYaw());
    kit::PatrolRoute* route = waypointGroup.get();
    // firstWaypoint counts from 1: a 1 means index 0, while 0 gives -1 and sends the NPC to stand
    // watch.
    const int first = firstWaypoint - 1;
    if (huntPlayer) {
        target = playerTransform;
        factionNum = 2;
        targetEyeHeight = 0.5f;
        // attackRange itself is overwritten, not just the working copy, so a later
        // updateSightRange() cannot shrink the hunter's range again.
        attackRange = 2048.0f;
        attackRangeAmt = attackRange;
        if (const engine::Transform* p = playerTransform.get())
            lastVisibleTargetPosition = p->position() + p->up() * 0.5f;
        startSequence("AttackTarget", AttackTarget());
        speedAmt = runSpeed;
        if (const engine::Transform* p = playerTransform.get()) TravelToPoint(p->position());
    } else if (!standWatch && route && first >= 0 && first < static_cast<int>(route->points().size()) &&
               route->wayPoints[static_cast<std::size_t>(first)]) {
        curWayPoint = route->wayPoints[static_cast<std::size_t>(first)];
        speedAmt = runSpeed;
        // The post moves to the first waypoint, so the place where the NPC was set down is no
        // longer where it returns to.
        startPosition = curWayPoint->position();
        TravelToPoint(startPosition);
        startSequence("Patrol", Patrol());
    } else {
        TravelToPoint(startPosition);
        startSequence("StandWatch", StandWatch());
    }
}

void AI::TravelToPoint(engine::Vec3 position) {
    engine::NavMeshAgent* a = agent.get();
    // While a shot runs attackFinished is false and the call is ignored, which keeps the NPC in
    // place until Shoot() is over. The speed comes from speedAmt, so callers set that first.
    if (!attackFinished || !a) return;
    a->setDestination(position);
    // stopMoving() and RotateTowards() leave the agent stopped; a new destination alone is not
    // relied on to start it again.
    a->resume();
    a->speed = speedAmt;
    SetSpeed(speedAmt);
}

// Heads for the player's present position, whichever point the caller passes. For another kind of
// target it orders no move but clears the timeout, so AttackTarget() gives up the chase when it
// next tests it.
void AI::SearchTarget(engine::Vec3) {
    if (!attackFinished || isReloading) return;
    if (targetIsPlayer()) {
        if (!huntPlayer) {
            speedAmt = runSpeed;
            TravelToPoint(target->position());
        }
    } else {
        timeout = 0.0f;
        damaged = false;
    }
}

// Leaves the agent's speed alone and picks the animation and the step interval that suit it. A
// speed above walkSpeed means running, one up to walkSpeed walking; without a path the NPC counts
// as standing, whatever the speed.
void AI::SetSpeed(float speed) {
    const engine::NavMeshAgent* a = agent.get();
    const bool moving = a && a->hasPath();
    if (speed > walkSpeed && moving) {
        if (useMecanim) {
            if (auto* animator = AnimatorComponent.get()) animator->setBool("Attacking", false);
            setAnimatorBools(false, false, true);
        } else {
            // Clears what the reload left playing, once, before the run is faded in.
            if (reloadJustEnded) {
                reloadJustEnded = false;
                if (auto* anim = AnimationComponent.get()) anim->stop();
            }
            crossFade(runAnim, 0.2f);
        }
        stepInterval = runStepTime;
    } else if (speed > 0.0f && moving) {
        if (useMecanim) {
            if (auto* animator = AnimatorComponent.get()) animator->setBool("Attacking", false);
            setAnimatorBools(false, true, false);
        } else {
            crossFade(walkAnim, kDefaultFade);
        }
        stepInterval = walkStepTime;
    } else {
        if (useMecanim) {
            if (auto* animator = AnimatorComponent.get()) {
                // attackTime lies two seconds after the last shot, so the NPC keeps its fighting
                // pose that long before it goes idle.
                const bool settled = attackFinished && now() >= attackTime;
                animator->setBool("Idle", settled);
                if (settled) animator->setBool("Attacking", false);
                animator->setBool("Walk", false);
                animator->setBool("Run", false);
            }
        } else if (magzineSize >= 2 && shootCount % magzineSize == 0) {
            // Sizes below 2 would start a reload on every standing update, so they mean no reloading.
            ++shootCount;
            // The count has just been moved off the multiple, so the next standing update does not
            // start a second reload. With a magzineSize of 5 a count of 5 starts one and becomes
            // 6, and the next is due at 10.
            isReloading = true;
            startSequence("ReloadComplete", ReloadComplete());
        } else if (!isReloading) {
            // Held back during a reload, whose clip the idle clip would cut short.
            playClip(idleAnim);
        }
        // A negative interval means standing: PlayFootSteps() falls silent and UpdateModelYaw()
        // turns to the idle yaw.
        stepInterval = -1.0f;
    }
}

// Tests hearing first, then range, then the back, then cover. The answer is left in targetVisible,
// sightBlocked, pursueTarget and heardPlayer, which noticed() and AttackTarget() read afterwards.
void AI::CanSeeTarget() {
    const engine::Vec3 eye = eyePoint();
    const engine::Transform* player = playerTransform.get();
    // An NPC of faction 1 listens for the player only after he has attacked it.
    if (factionNum != 1 || playerAttacked) {
        if (!heardPlayer && !huntPlayer && player && glm::distance(eye, player->position()) < listenRange &&
            (targetIsPlayer() || !target)) {
            // Hearing needs no clear line. The check ends here with targetVisible unchanged; since
            // heardPlayer is now set, the next one goes on to the sight test.
            pursueTarget = true;
            heardPlayer = true;
            return;
        }
    }
    if (!targetIsPlayer()) {
        targetVisible = false;
        return;
    }
    targetPos = targetEyePoint();
    targetDistance = glm::distance(eye, targetPos);
    // At zero distance there is no direction to divide out, so the NPC's own forward stands in.
    targetDirection = targetDistance > 0.0f ? (targetPos - eye) / targetDistance : transform().forward();
    if (targetDistance > attackRangeAmt) {
        sightBlocked = true;
        targetVisible = false;
        return;
    }
    // A thin sphere is cast instead of a ray: an agent radius of 0.5 gives 0.175, so a slit
    // narrower than about 0.35 still hides the player.
    const float radius = agent ? agent->radius * 0.35f : 0.1f;
    hits = engine::Physics::sphereCastAll(eye, radius, targetDirection, targetDistance, searchMask,
                                          engine::QueryTriggers::Ignore);
    sightBlocked = false;
    const bool behind = glm::dot(targetDirection, transform().forward()) < kBehindDot;
    // A player behind the NPC goes unnoticed unless it hunts him, has heard him, was hit within
    // six seconds or still has a timeout running from its last sight of him.
    if (!huntPlayer && now() >= timeout && now() - attackedTime > kRememberHitSeconds && !heardPlayer &&
        behind) {
        sightBlocked = true;
        playerIsBehind = true;
        targetVisible = false;
        return;
    }
    playerIsBehind = false;
    // The loop below stops at the first hit that matters, so the nearest has to come first.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    bool blocked = false;
    for (const engine::RaycastHit& hit : hits) {
        const engine::GameObject* struck = hit.object.get();
        if (!struck) continue;
        if (isWithin(&struck->transform(), target.get())) {
            attackHit = hit;
            break;
        }
        // The cast starts inside the NPC's own body, so its own colliders are passed over.
        // Whatever else comes before the target is cover; no hit at all means a clear view.
        if (isWithin(&struck->transform(), &transform())) continue;
        blocked = true;
        break;
    }
    // Cover between the eye and the player hides him: the sight check exists to make walls matter.
    sightBlocked = blocked;
    targetVisible = !blocked;
    // A clear view ends the pursuit of a remembered point, and AttackTarget() goes back to
    // refreshing lastVisibleTargetPosition.
    if (!blocked) pursueTarget = false;
}

// For six seconds after a hit a range of 50 becomes 300, enough to find a distant shooter. The two
// outer loops call this before CanSeeTarget(); AttackTarget() does not, so a fight keeps the range
// it began with.
void AI::updateSightRange() {
    attackRangeAmt = now() - attackedTime < kRememberHitSeconds ? attackRange * 6.0f : attackRange;
}

bool AI::noticed() const {
    return (target && targetVisible) || heardPlayer || heardTarget;
}

void AI::askRosterForTarget() {
    if (kit::NpcRoster* roster = NpcRosterComponent.get())
        roster->FindClosestTarget(gameObject(), *this, transform().position(), attackRangeAmt, factionNum);
}

// Leaves speedAmt at 0, so a caller that wants to move again has to set it before TravelToPoint().
// Standing is also the moment when SetSpeed() may start a reload.
void AI::stopMoving() {
    speedAmt = 0.0f;
    if (engine::NavMeshAgent* a = agent.get()) a->stop();
    SetSpeed(0.0f);
}

// Back to the post, or along with the player when following, or stand.
void AI::holdPost() {
    const engine::Vec3 here = transform().position();
    const engine::Transform* player = playerTransform.get();
    // An order takes precedence over following the player and is carried out at a run; an NPC that
    // has merely strayed walks back.
    if ((!followPlayer || orderedMove) && horizontalDistance(here, startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        TravelToPoint(startPosition);
    } else if (followPlayer && !orderedMove && player &&
               horizontalDistance(here, player->position()) > pickNextDestDist) {
        followStep();
    } else {
        stopMoving();
        if (useMecanim) {
            setAnimatorBools(now() >= attackTime, false, false);
        } else {
            crossFade(idleAnim, kDefaultFade);
        }
    }
}

// Runs when farther than twice pickNextDestDist and goes on running until two seconds after it was
// last that far, so the gait does not flicker at the limit. With a distance of 2.5 the run begins
// beyond 5.
void AI::followStep() {
    const engine::Transform* player = playerTransform.get();
    if (!player) return;
    if (horizontalDistance(transform().position(), player->position()) > 2.0f * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = now();
    } else if (now() - lastRunTime > 2.0f) {
        speedAmt = walkSpeed;
    }
    TravelToPoint(player->position());
}

engine::Sequence AI::StandWatch() {
    for (;;) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        updateSightRange();
        CanSeeTarget();
        if (noticed()) {
            // Awaited, not started alongside, so the NPC is not sent back to its post in the
            // middle of a fight.
            co_await engine::until(AttackTarget());
        } else {
            askRosterForTarget();
        }
        // For two seconds after a shot the NPC stays where it fired from.
        if (now() >= attackTime) holdPost();
        co_await engine::waitSeconds(kCheckInterval);
    }
}

engine::Sequence AI::Patrol() {
    for (;;) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        kit::PatrolRoute* route = waypointGroup.get();
        engine::Transform* wayPoint = curWayPoint.get();
        // If the route or the waypoint goes away during the game, the NPC falls back to standing
        // watch at its post.
        if (!route || !wayPoint) {
            startSequence("StandWatch", StandWatch());
            co_return;
        }
        const engine::Vec3 wayPointPos = wayPoint->position();
        const int index = indexOf(*route, wayPoint);
        const int count = static_cast<int>(route->wayPoints.size());
        const bool arrived = horizontalDistance(transform().position(), wayPointPos) < pickNextDestDist;
        // The end of a one-time patrol, or a route of a single point: on arrival this point
        // becomes the post and StandWatch() takes over.
        if ((patrolOnce && index == count - 1) || count == 1) {
            if (arrived) {
                speedAmt = 0.0f;
                startPosition = wayPointPos;
                startSequence("StandWatch", StandWatch());
                co_return;
            }
        } else if (arrived) {
            // wayPointPos keeps the point just reached for the rest of this pass, so the walk to
            // the new one begins at the next check.
            curWayPoint = PickNextWaypoint(wayPoint, index);
            if (spawned) speedAmt = walkSpeed;
        }
        updateSightRange();
        CanSeeTarget();
        if (noticed()) {
            co_await engine::until(AttackTarget());
            // AttackTarget() can return without having waited; this pause keeps the loop from
            // going round again within the same frame.
            co_await engine::waitSeconds(kCheckInterval);
            continue;
        }
        askRosterForTarget();
        if (now() >= attackTime) {
            // An ordered position comes before the route. The NPC runs there and then stands
            // watch, which ends the patrol.
            if (orderedMove && !followPlayer) {
                if (horizontalDistance(transform().position(), startPosition) > pickNextDestDist) {
                    speedAmt = runSpeed;
                    TravelToPoint(startPosition);
                } else {
                    stopMoving();
                    playClip(idleAnim);
                    startSequence("StandWatch", StandWatch());
                    co_return;
                }
            } else if (followPlayer) {
                holdPost();
            } else {
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(wayPointPos);
            }
        }
        co_await engine::waitSeconds(kCheckInterval);
    }
}

// Walks the route to its end and back again: three points give 0, 1, 2, 1, 0, 1. countBackwards
// remembers the direction between calls. The limits at both turns keep a single point on index 0,
// and an unknown index or an empty route returns the current waypoint.
engine::Transform* AI::PickNextWaypoint(engine::Transform* currentWaypoint, int curWaypointNumber) {
    const kit::PatrolRoute* route = waypointGroup.get();
    const int count = route ? static_cast<int>(route->wayPoints.size()) : 0;
    if (count == 0 || curWaypointNumber < 0) return currentWaypoint;
    auto at = [route](int i) { return route->wayPoints[static_cast<std::size_t>(i)].get(); };
    if (!countBackwards) {
        if (curWaypointNumber + 1 < count) return at(curWaypointNumber + 1);
        countBackwards = true;
        return at(std::max(0, curWaypointNumber - 1));
    }
    if (curWaypointNumber > 0) return at(curWaypointNumber - 1);
    countBackwards = false;
    return at(std::min(1, count - 1));
}

// Repeats one round of look, turn and shoot per check interval. It returns to the awaiting loop
// when the target is gone, is beyond attackRangeAmt or has been out of sight until the timeout;
// while huntPlayer is set none of these exits applies.
engine::Sequence AI::AttackTarget() {
    while (world().clock().timeSinceSceneLoad() < 1.0) co_await engine::waitSeconds(1.0f);
    for (;;) {
        if (!target && !huntPlayer) {
            timeout = 0.0f;
            heardTarget = false;
            damaged = false;
            TargetAIComponent = nullptr;
            co_return;
        }
        // Once tauntDelay has passed the chance is rolled at every check. Where there are alert
        // sounds, taunts wait until one of them has been played.
        if (now() - lastTauntTime > tauntDelay && engine::Random::value() < tauntChance &&
            (alertTaunt || alertSnds.empty()) && !tauntSnds.empty()) {
            playVoice(pickClip(tauntSnds), tauntVol);
            lastTauntTime = now();
        }
        if (!alertTaunt && !alertSnds.empty()) {
            playVoice(pickClip(alertSnds), alertVol);
            lastTauntTime = now();
            // One alert per encounter: the flag is cleared when the target is given up, so the
            // next sighting is announced again.
            alertTaunt = true;
        }
        const float distance = target ? glm::distance(transform().position(), target->position()) : 0.0f;
        if (huntPlayer) {
            target = playerTransform;
            speedAmt = runSpeed;
            if (const engine::Transform* p = playerTransform.get()) TravelToPoint(p->position());
        } else {
            if ((heardPlayer && targetIsPlayer()) || heardTarget) {
                speedAmt = runSpeed;
                SearchTarget(target->position());
            }
            // Too far away: the outer loop takes over, and with it the way back to the post or the
            // route.
            if (distance > attackRangeAmt) {
                speedAmt = walkSpeed;
                co_return;
            }
        }
        // Frozen between hearing the player and the first clear view of him; CanSeeTarget() clears
        // pursueTarget then.
        if (!pursueTarget && target) lastVisibleTargetPosition = targetEyePoint();
        CanSeeTarget();
        if (targetVisible) {
            // Renewed at every sighting: a player last seen at 20 s is searched for until 26 s.
            timeout = now() + kRememberHitSeconds;
            if (distance > shootRange) {
                if (!huntPlayer) SearchTarget(lastVisibleTargetPosition);
            } else {
                if (!turning)
                    restartSequence("RotateTowards",
                                    RotateTowards(lastVisibleTargetPosition, 20.0f, 2.0f, true));
                speedAmt = 0.0f;
                SetSpeed(0.0f);
                if (engine::NavMeshAgent* a = agent.get()) a->speed = 0.0f;
            }
            // The NPC may be standing now, but the next TravelToPoint() takes its speed from here.
            speedAmt = runSpeed;
            const engine::Vec3 toAim = flat(lastVisibleTargetPosition - eyePoint());
            const engine::Vec3 forward = flat(transform().forward());
            // Stays at 180 when the target is straight above or below, where no heading can be
            // told, so a narrower shootAngle holds the fire.
            float angle = 180.0f;
            if (glm::length(toAim) > 1e-4f && glm::length(forward) > 1e-4f) {
                const float c = glm::dot(glm::normalize(toAim), glm::normalize(forward));
                // Rounding can push the cosine slightly past 1, for which acos gives no number.
                angle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
            }
            if (distance < shootRange && angle < shootAngle) {
                if (attackFinished && !isReloading) {
                    co_await engine::until(Shoot());
                } else {
                    stopMoving();
                }
            }
        } else if (!huntPlayer && attackFinished) {
            // Out of sight: until the timeout the NPC runs after the target, then it forgets the
            // encounter and returns.
            if (now() >= timeout) {
                heardTarget = false;
                alertTaunt = false;
                stopMoving();
                co_return;
            }
            speedAmt = runSpeed;
            SetSpeed(runSpeed);
            SearchTarget(lastVisibleTargetPosition);
        }
        co_await engine::waitSeconds(kCheckInterval);
    }
}

engine::Sequence AI::Shoot() {
    // Blocks TravelToPoint(), SearchTarget() and a second shot until the last line sets it again.
    attackFinished = false;
    if (useMecanim) {
        setAnimatorBools(false, false, false);
        if (auto* animator = AnimatorComponent.get()) animator->setBool("Attacking", true);
    } else {
        // Counted for the clip-based animation alone, since SetSpeed() starts reloads only there.
        ++shootCount;
        playClip(shootAnim);
    }
    stopMoving();
    co_await engine::waitSeconds(delayShootTime);
    if (kit::NpcGunner* gunner = NpcGunnerComponent.get()) gunner->Fire();
    if (cancelAttackTaunt) {
        if (auto* voice = vocalFx.get()) voice->stop();
    }
    // Measured from the moment of firing; it delays both the idle pose and the return to post or
    // patrol.
    attackTime = now() + 2.0f;
    if (useMecanim) {
        co_await engine::waitSeconds(delayShootTime +
                                     engine::Random::range(shotDuration, shotDuration + 0.75f));
        if (auto* animator = AnimatorComponent.get()) animator->setBool("Attacking", false);
    } else {
        const engine::Animation* anim = AnimationComponent.get();
        const engine::AnimationState* clip =
            anim ? const_cast<engine::Animation*>(anim)->state(shootAnim) : nullptr;
        const float clipLength = clip ? clip->length() : 0.0f;
        // With a clip of 1 s, a delayShootTime of 0.25, a shotDuration of 0.5 and a randShotDelay
        // of 0.5, the shot falls at 0.25 s and attackFinished comes back after 2.0 to 2.5 s. A
        // missing clip counts as 0 s.
        co_await engine::waitSeconds(clipLength + delayShootTime +
                                     engine::Random::range(shotDuration, shotDuration + randShotDelay));
    }
    attackFinished = true;
}

// Started by SetSpeed(), which has set isReloading beforehand. Until that flag is cleared here,
// AttackTarget() does not shoot and SearchTarget() does not move.
engine::Sequence AI::ReloadComplete() {
    co_await engine::waitSeconds(startReloading);
    playClip(reloadAnim);
    if (kit::NpcGunner* gunner = NpcGunnerComponent.get()) gunner->PlayReloadSound();
    co_await engine::waitSeconds(reloadTime);
    if (engine::Animation* anim = AnimationComponent.get(); anim && !reloadAnim.empty())
        anim->stop(reloadAnim);
    isReloading = false;
    reloadJustEnded = true;
    attackFinished = true;
    // This picks the running animation for a target out of reach; the destination itself is set by
    // AttackTarget() at its next check.
    if (!huntPlayer && target && glm::distance(transform().position(), target->position()) > shootRange) {
        speedAmt = runSpeed;
        SetSpeed(runSpeed);
    }
}

engine::Sequence AI::RotateTowards(engine::Vec3 position, float rotationSpeed, float turnTimer,
                                   bool attacking) {
    const float started = now();
    SetSpeed(0.0f);
    if (engine::NavMeshAgent* a = agent.get()) a->stop();
    // Ends after turnTimer seconds or as soon as GoToPosition() sets cancelRotate. While it runs,
    // turning keeps AttackTarget() and CommandNPC() from starting the turn anew.
    while (now() - started < turnTimer && !cancelRotate) {
        turning = true;
        engine::Vec3 aim = position;
        // A pursuit faces the remembered point, an attack on the player follows him as he moves,
        // and any other turn keeps to the position it was given.
        if (pursueTarget) {
            aim = lastVisibleTargetPosition;
        } else if (attacking && targetIsPlayer()) {
            aim = targetEyePoint();
        }
        // Written back so that AttackTarget() measures its shooting angle to the point the body is
        // turning to.
        if (!pursueTarget) lastVisibleTargetPosition = aim;
        const engine::Vec3 offset = flat(aim - transform().position());
        // Directly above or below there is no heading, and a zero vector cannot be normalized.
        if (offset.x == 0.0f && offset.z == 0.0f) break;
        const engine::Quat wanted = engine::math::lookRotation(glm::normalize(offset));
        // Covers a share of the remaining angle per frame, quick at first and slower near the end:
        // a speed of 20 at 60 frames per second gives a third.
        const engine::Quat turned =
            engine::math::slerp(transform().rotation(), wanted, rotationSpeed * world().clock().deltaTime());
        const engine::Vec3 euler = engine::math::toEuler(turned);
        // Only the heading is kept, so the body stays upright.
        transform().setRotation(engine::math::fromEuler({0.0f, euler.y, 0.0f}));
        co_await engine::nextFrame();
    }
    // Both flags are reset, or the next turn would end at once and later ones would be held back.
    cancelRotate = false;
    turning = false;
}

engine::Sequence AI::UpdateModelYaw() {
    for (;;) {
        const float wanted = stepInterval > 0.0f ? movingYaw : idleYaw;
        const float step = 180.0f * world().clock().deltaTime();
        // Moves at 180 degrees per second and stops exactly at the wanted yaw, so 45 degrees take
        // a quarter of a second.
        yawAmt = wanted > yawAmt ? std::min(wanted, yawAmt + step) : std::max(wanted, yawAmt - step);
        if (engine::Transform* model = objectWithAnims.get())
            model->setLocalRotation(engine::math::angleAxis(yawAmt, engine::kUp));
        co_await engine::nextFrame();
    }
}

engine::Sequence AI::PlayFootSteps() {
    for (;;) {
        if (!footSteps.empty() && stepInterval > 0.0f) {
            if (auto* steps = footstepsFx.get()) {
                steps->setPitch(1.0f);
                steps->playOneShot(pickClip(footSteps), footStepVol);
            }
        }
        if (stepInterval > 0.0f) {
            co_await engine::waitSeconds(stepInterval);
        } else {
            // While standing it looks again every frame, so the first step sounds as soon as the
            // NPC moves.
            co_await engine::nextFrame();
        }
    }
}

// Records the order without moving the NPC: StandWatch() or Patrol() acts on it at the next check.
// With runToPos false the position is simply a new post to walk to.
void AI::GoToPosition(engine::Vec3 position, bool runToPos) {
    startPosition = position;
    orderedMove = runToPos;
    cancelRotate = true;
}

void AI::ChangeFaction(int factionChange) {
    factionNum = factionChange;
}

void AI::CommandNPC() {
    if (factionNum != 1 || !followOnUse) return;
    const engine::Transform* player = playerTransform.get();
    // A use within half a second of the last command does not switch following again but counts
    // towards a joke. With a jokeActivate of 3 the fourth such use plays it.
    if (now() - commandedTime < 0.5f) {
        if (now() - talkedTime < 0.5f && ++jokeCount > jokeActivate) {
            const bool second = !jokeFx2.empty() && engine::Random::value() < 0.5f;
            playVoice(second ? jokeFx2 : jokeFx, vocalVol);
            jokePlaying = now();
            jokeCount = 0;
        }
        talkedTime = now();
        return;
    }
    orderedMove = false;
    cancelRotate = false;
    commandedTime = now();
    talkedTime = commandedTime;
    if (attackFinished && !turning && player)
        restartSequence("RotateTowards", RotateTowards(player->position(), 10.0f, 2.0f, false));
    // All speech shares one emitter, so the stay and follow answers are left out while the joke is
    // still playing.
    const bool jokeOn = !jokeFx.empty() && now() - jokePlaying < static_cast<float>(jokeFx.length());
    const bool first = engine::Random::value() < 0.5f;
    if (followPlayer) {
        if (!jokeOn) playVoice(first ? stayFx1 : stayFx2, vocalVol);
        // Told to stay, the NPC takes the spot where it stands as its new post.
        startPosition = transform().position();
        followPlayer = false;
    } else {
        if (!jokeOn) playVoice(first ? followFx1 : followFx2, vocalVol);
        followPlayer = true;
    }
}

void AI::crossFade(const std::string& clip, float fade) {
    if (engine::Animation* anim = AnimationComponent.get(); anim && !clip.empty())
        anim->crossFade(clip, fade);
}

void AI::playClip(const std::string& clip) {
    if (engine::Animation* anim = AnimationComponent.get(); anim && !clip.empty()) anim->play(clip);
}

void AI::setAnimatorBools(bool idle, bool walk, bool run) {
    engine::Animator* animator = AnimatorComponent.get();
    if (!useMecanim || !animator) return;
    animator->setBool("Idle", idle);
    animator->setBool("Walk", walk);
    animator->setBool("Run", run);
}

// A new clip replaces the one being spoken. The slightly varied pitch keeps repeated lines from
// sounding the same.
void AI::playVoice(const engine::AudioClipRef& clip, float volume) {
    engine::AudioSource* voice = vocalFx.get();
    if (!voice || clip.empty()) return;
    voice->setClip(clip);
    voice->setVolume(volume);
    voice->setPitch(engine::Random::range(0.94f, 1.0f));
    voice->setSpatialBlend(1.0f);
    voice->play();
}

// The list must not be empty, as there would be no valid index to return; callers test for that
// first.
const engine::AudioClipRef& AI::pickClip(const std::vector<engine::AudioClipRef>& clips) const {
    return clips[static_cast<std::size_t>(engine::Random::rangeInt(0, static_cast<int>(clips.size())))];
}

bool AI::fighting() const {
    const kit::CharacterHealth* health = CharacterHealthComponent.get();
    // An NPC without a health component counts as alive as long as it is enabled.
    return enabled() && (!health || !health->dead());
}

void AI::takeTarget(kit::NpcBrain& other) {
    target = &other.transform();
    auto* otherAI = dynamic_cast<AI*>(&other);
    TargetAIComponent = otherAI;
    TargetCharacterHealthComponent = other.getComponent<kit::CharacterHealth>();
    // The eye height is known for another AI only; for any other brain the previous value stays.
    if (otherAI) targetEyeHeight = otherAI->eyeHeight;
}

void AI::onHit(const kit::NpcHitReport& hit) {
    // Noted before the tests below, so even a hit that is otherwise ignored widens the sight range
    // for six seconds.
    attackedTime = now();
    // Light wounds do not change the target. Of 100 initial points, a hit taken at 65 or more is
    // passed over and one taken at 60 turns the NPC on its attacker.
    if (hit.hitPointsBefore >= 0.65f * hit.initialHitPoints || damaged || huntPlayer || hit.isExplosion)
        return;
    turnOnAttacker(hit);
}

void AI::turnOnAttacker(const kit::NpcHitReport& hit) {
    if (hit.isPlayer) {
        // Set even when friendly fire is ignored, so onHit() does not come back here until the
        // flag is cleared.
        damaged = true;
        if (ignoreFriendlyFire) return;
        target = playerTransform;
        targetEyeHeight = playerEyeHeight();
        playerAttacked = true;
        TargetAIComponent = nullptr;
        return;
    }
    const engine::Transform* attacker = hit.attacker;
    // The attacker may be a part of a character, so its AI is looked for up the hierarchy. The NPC
    // itself and members of its own faction are not taken as targets.
    AI* other = attacker ? attacker->gameObject().getComponentInParent<AI>() : nullptr;
    if (!other || other == this || other->factionNum == factionNum) return;
    takeTarget(*other);
    damaged = true;
}

void AI::onDeath() {
    if (auto* voice = vocalFx.get()) voice->stop();
    if (engine::NavMeshAgent* a = agent.get()) {
        a->stop();
        a->setEnabled(false);
    }
    // Ends the main loop and the side sequences before the component is disabled, so none of them
    // goes on moving, turning or speaking for the dead NPC.
    stopAllSequences();
    if (kit::NpcRoster* roster = NpcRosterComponent.get()) roster->remove(*this);
    setEnabled(false);
}

// The strings are kept apart from the C++ names, so renaming a member does not change the name it
// is registered under. The methods listed at the end are registered by name as well.
void AI::reflect(engine::Reflection<AI>& r) {
    r.field("spawned", &AI::spawned)
        .field("playerObj", &AI::playerObj)
        .field("NPCMgrObj", &AI::NPCMgrObj)
        .field("weaponObj", &AI::weaponObj)
        .field("NpcGunnerComponent", &AI::NpcGunnerComponent)
        .field("CharacterHealthComponent", &AI::CharacterHealthComponent)
        .field("agent", &AI::agent)
        .field("AnimationComponent", &AI::AnimationComponent)
        .field("AnimatorComponent", &AI::AnimatorComponent)
        .field("useMecanim", &AI::useMecanim)
        .field("recycleNpcObjOnDeath", &AI::recycleNpcObjOnDeath)
        .field("objectWithAnims", &AI::objectWithAnims)
        .field("randomSpawnChance", &AI::randomSpawnChance)
        .field("runSpeed", &AI::runSpeed)
        .field("walkSpeed", &AI::walkSpeed)
        .field("walkAnimSpeed", &AI::walkAnimSpeed)
        .field("runAnimSpeed", &AI::runAnimSpeed)
        .field("idleYaw", &AI::idleYaw)
        .field("movingYaw", &AI::movingYaw)
        .field("factionNum", &AI::factionNum)
        .field("ignoreFriendlyFire", &AI::ignoreFriendlyFire)
        .field("huntPlayer", &AI::huntPlayer)
        .field("patrolOnce", &AI::patrolOnce)
        .field("walkOnPatrol", &AI::walkOnPatrol)
        .field("waypointGroup", &AI::waypointGroup)
        .field("wayPointHolder", &AI::wayPointHolder)
        .field("firstWaypoint", &AI::firstWaypoint)
        .field("standWatch", &AI::standWatch)
        .field("followPlayer", &AI::followPlayer)
        .field("followOnUse", &AI::followOnUse)
        .field("leadPlayer", &AI::leadPlayer)
        .field("pickNextDestDist", &AI::pickNextDestDist)
        .field("vocalVol", &AI::vocalVol)
        .field("stayFx1", &AI::stayFx1)
        .field("stayFx2", &AI::stayFx2)
        .field("followFx1", &AI::followFx1)
        .field("followFx2", &AI::followFx2)
        .field("moveToFx1", &AI::moveToFx1)
        .field("moveToFx2", &AI::moveToFx2)
        .field("jokeFx", &AI::jokeFx)
        .field("jokeFx2", &AI::jokeFx2)
        .field("jokeActivate", &AI::jokeActivate)
        .field("tauntSnds", &AI::tauntSnds)
        .field("cancelAttackTaunt", &AI::cancelAttackTaunt)
        .field("tauntDelay", &AI::tauntDelay)
        .field("tauntChance", &AI::tauntChance)
        .field("tauntVol", &AI::tauntVol)
        .field("alertSnds", &AI::alertSnds)
        .field("alertVol", &AI::alertVol)
        .field("footSteps", &AI::footSteps)
        .field("footStepVol", &AI::footStepVol)
        .field("walkStepTime", &AI::walkStepTime)
        .field("runStepTime", &AI::runStepTime)
        .field("shootRange", &AI::shootRange)
        .field("attackRange", &AI::attackRange)
        .field("listenRange", &AI::listenRange)
        .field("shotDuration", &AI::shotDuration)
        .field("shootAnimSpeed", &AI::shootAnimSpeed)
        .field("sneakRangeMod", &AI::sneakRangeMod)
        .field("shootAngle", &AI::shootAngle)
        .field("delayShootTime", &AI::delayShootTime)
        .field("randShotDelay", &AI::randShotDelay)
        .field("eyeHeight", &AI::eyeHeight)
        .field("drawDebugGizmos", &AI::drawDebugGizmos)
        .field("reloadTime", &AI::reloadTime)
        .field("magzineSize", &AI::magzineSize)
        .field("startReloading", &AI::startReloading)
        .field("shootCount", &AI::shootCount)
        .field("idleAnim", &AI::idleAnim)
        .field("walkAnim", &AI::walkAnim)
        .field("runAnim", &AI::runAnim)
        .field("shootAnim", &AI::shootAnim)
        .field("reloadAnim", &AI::reloadAnim)
        .method("SpawnNPC", &AI::SpawnNPC)
        .method("CanSeeTarget", &AI::CanSeeTarget)
        .method("SetSpeed", &AI::SetSpeed)
        .method("ChangeFaction", &AI::ChangeFaction)
        .method("CommandNPC", &AI::CommandNPC)
        .base<kit::NpcBrain>();
}

RIDGELINE_COMPONENT(AI, "AI");

}  // namespace game
