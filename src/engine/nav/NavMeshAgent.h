#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <vector>

namespace engine {

// Walks its object over the scene's navigation mesh towards a destination, in game time. An agent that
// is not on the mesh reports it through isOnNavMesh() and stays where it is.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second of turning towards the way it walks
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;
    bool autoBraking = true;  // slows down to stop on the destination

    // False when the agent or the destination is off the mesh; a path to the nearest reachable point
    // counts as a path.
    bool setDestination(const Vec3& destination);
    Vec3 destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }
    // Holds the agent where it is, keeping its path.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool hasPath() const { return hasPath_; }
    bool pathPartial() const { return hasPath_ && path_.partial; }
    bool isOnNavMesh();
    // Along the path; 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    void resetPath();
    // Moves there at once; false (and no move) when that is off the mesh.
    bool warp(const Vec3& position);
    const std::vector<Vec3>& corners() const { return path_.corners; }

    void update() override;

    static void reflect(Reflection<NavMeshAgent>& r);

private:
    NavMesh* mesh(bool& changed);
    Vec3 halfExtents() const;
    bool plan();
    void turnTowards(const Vec3& direction, float dt);

    Vec3 destination_{0};
    bool stopped_ = false;
    bool hasPath_ = false;
    bool wantsPath_ = false;
    NavPath path_;
    std::size_t nextCorner_ = 0;
    float currentSpeed_ = 0;
    Vec3 velocity_{0};
    std::uint64_t seenGeneration_ = 0;
    bool onMesh_ = false;
    bool onMeshKnown_ = false;
    Vec3 checkedAt_{0};
};

}  // namespace engine
