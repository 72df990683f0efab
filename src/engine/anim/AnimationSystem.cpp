/*
 * Keeps the list of players and steps the active ones each frame, tolerating additions and
 * removals made while it is stepping them.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void AnimationSystem::add(Animation& animation) {
    if (std::find(players_.begin(), players_.end(), &animation) == players_.end())
        players_.emplace_back(&animation);
}

void AnimationSystem::remove(Animation& animation) {
    // Only empties the entry, since erasing here would shift the indices of a running update;
    // update() erases empty entries at its end.
    for (auto& p : players_) {
        if (p == &animation) p.reset();
    }
}

void AnimationSystem::update(World& world) {
    float dt = world.clock().deltaTime();
    // Event handlers may enable more players; those start next frame.
    std::size_t count = players_.size();
    // Goes by index because an added player may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Animation* a = players_[i].get();
        if (a && a->isActiveAndEnabled()) a->step(dt);
    }
    std::erase_if(players_, [](const Ref<Animation>& p) { return !p; });
}

}  // namespace engine
