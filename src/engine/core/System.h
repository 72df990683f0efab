#pragma once

namespace engine {

class World;

// An engine service that plugs into the frame loop (physics, animation, audio, input, drawing...).
// Phases run in this order each frame: frameStart, physicsStep (per fixed step, after the
// components' fixedUpdate and physics-step sequences), update (after components and sequences),
// lateUpdate (after the components' lateUpdate), render, endFrame.
class System {
public:
    virtual ~System() = default;
    virtual void frameStart(World&) {}
    virtual void physicsStep(World&, float /*dt*/) {}
    virtual void update(World&) {}
    virtual void lateUpdate(World&) {}
    virtual void render(World&) {}
    virtual void endFrame(World&) {}
    // The old scene is gone and the next one is about to wake.
    virtual void sceneUnloaded(World&) {}
};

}  // namespace engine
