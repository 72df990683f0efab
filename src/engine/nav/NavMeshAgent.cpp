/*
 * Steers one object along a corner path across the shared navigation mesh. setDestination() stores
 * the goal and plan() turns it into path_, after which update() moves the transform a step per
 * frame and advances nextCorner_. wantsPath_ records that a goal is still being pursued, while
 * hasPath_ says there are corners left to walk. mesh() compares the system's generation with
 * seenGeneration_, so a replaced mesh drops the cached on-mesh answer.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// How far from the agent a destination may lie off the mesh and still be walked to.
constexpr float kDestinationReach = 2.0f;
}  // namespace

void NavMeshAgent::reflect(Reflection<NavMeshAgent>& r) {
    r.field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("autoBraking", &NavMeshAgent::autoBraking)
        .method("Stop", &NavMeshAgent::stop)
        .method("Resume", &NavMeshAgent::resume)
        .method("ResetPath", &NavMeshAgent::resetPath);
}

NavMesh* NavMeshAgent::mesh(bool& changed) {
    NavigationSystem* nav = world().system<NavigationSystem>();
    NavMesh* m = nav ? nav->navMesh() : nullptr;
    std::uint64_t generation = nav ? nav->generation() : 0;
    changed = generation != seenGeneration_;
    seenGeneration_ = generation;
    if (changed) onMeshKnown_ = false;
    return m;
}

Vec3 NavMeshAgent::halfExtents() const {
    // The vertical half extent has a floor of 0.5: a height of 2 searches 1 up and down, a height
    // of 0.6 still searches 0.5.
    return {radius, std::max(height * 0.5f, 0.5f), radius};
}

bool NavMeshAgent::isOnNavMesh() {
    bool changed = false;
    NavMesh* m = mesh(changed);
    Vec3 here = transform().position();
    // The nearest-point query runs again only after the agent moved or the mesh changed; otherwise
    // the last answer stands.
    if (!onMeshKnown_ || here != checkedAt_) {
        Vec3 snapped;
        onMesh_ = m && m->nearest(here, halfExtents(), snapped);
        onMeshKnown_ = true;
        checkedAt_ = here;
    }
    return onMesh_;
}

bool NavMeshAgent::setDestination(const Vec3& destination) {
    destination_ = destination;
    wantsPath_ = true;
    return plan();
}

bool NavMeshAgent::plan() {
    hasPath_ = false;
    path_ = {};
    nextCorner_ = 0;
    if (!isOnNavMesh()) return false;
    bool changed = false;
    NavMesh* m = mesh(changed);
    // The vertical reach grows with a tall agent: height 3 gives (2, 3, 2), height 1 gives (2, 2,
    // 2).
    Vec3 reach = Vec3(kDestinationReach, std::max(height, kDestinationReach), kDestinationReach);
    if (!m || !m->findPath(transform().position(), destination_, reach, path_)) return false;
    hasPath_ = true;
    // The first corner is where the agent stands.
    if (!path_.corners.empty()) nextCorner_ = 1;
    // A path with no corner beyond the start leaves nothing to walk, so hasPath_ goes back to
    // false although planning succeeded.
    if (nextCorner_ >= path_.corners.size()) hasPath_ = false;
    return true;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
    // With wantsPath_ cleared, a later mesh change does not bring the dropped path back.
    wantsPath_ = false;
    path_ = {};
    currentSpeed_ = 0;
    velocity_ = Vec3(0);
}

bool NavMeshAgent::warp(const Vec3& position) {
    bool changed = false;
    NavMesh* m = mesh(changed);
    Vec3 snapped;
    if (!m || !m->nearest(position, halfExtents(), snapped)) return false;
    transform().setPosition(position);
    resetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    float total = 0.0f;
    Vec3 at = transform().position();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        total += glm::distance(at, path_.corners[i]);
        at = path_.corners[i];
    }
    return total;
}

void NavMeshAgent::update() {
    // Zeroed first so that each early return below reports a standing agent.
    velocity_ = Vec3(0);
    bool changed = false;
    mesh(changed);
    if (changed && wantsPath_) plan();
    if (!hasPath_ || stopped_ || !isOnNavMesh()) {
        currentSpeed_ = 0;
        return;
    }
    float dt = time().deltaTime();
    if (dt <= 0) return;
    float wanted = std::max(0.0f, speed);
    // Braking from v at a constant rate a takes v*v / (2a), so sqrt(2 * a * distance) is the
    // highest speed that can still stop in time. With acceleration 8 and 0.25 left, that is 2.
    if (autoBraking)
        wanted = std::min(wanted, std::sqrt(2.0f * std::max(acceleration, 0.0f) * remainingDistance()));
    currentSpeed_ = math::moveTowards(currentSpeed_, wanted, std::max(acceleration, 0.0f) * dt);

    Vec3 start = transform().position();
    Vec3 at = start;
    float step = currentSpeed_ * dt;
    // One step may pass several corners: a step of 0.5 with the next corner 0.2 away reaches it
    // and spends the other 0.3 on the following leg. The division by gap is reached only when gap
    // exceeds a positive step.
    while (step > 0 && nextCorner_ < path_.corners.size()) {
        const Vec3& corner = path_.corners[nextCorner_];
        float gap = glm::distance(at, corner);
        if (gap <= step) {
            at = corner;
            step -= gap;
            ++nextCorner_;
        } else {
            at += (corner - at) * (step / gap);
            step = 0;
        }
    }
    transform().setPosition(at);
    checkedAt_ = at;  // moving along the mesh keeps it on the mesh
    velocity_ = (at - start) / dt;
    if (updateRotation) turnTowards(at - start, dt);
    // On arrival the goal is given up too, so a mesh rebuilt later does not set the agent walking
    // again.
    if (nextCorner_ >= path_.corners.size()) {
        hasPath_ = false;
        wantsPath_ = false;
        currentSpeed_ = 0;
    }
}

void NavMeshAgent::turnTowards(const Vec3& direction, float dt) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-10f) return;
    Vec3 euler = transform().eulerAngles();
    // Yaw 0 faces +z, hence x before z: direction (1, 0, 0) gives 90 degrees.
    float target = glm::degrees(std::atan2(direction.x, direction.z));
    float delta = math::deltaAngle(euler.y, target);
    float maxTurn = angularSpeed * dt;
    euler.y += std::clamp(delta, -maxTurn, maxTurn);
    transform().setEulerAngles(euler);
}

}  // namespace engine
