#pragma once

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine

namespace bench {

// Ticks the loading gameplay scene until its objective screen's START takes a scripted press; false
// when it never showed within `maxFrames`.
bool pressObjectiveStart(engine::World& world, engine::ScriptedInput& input, float frameTime, int maxFrames);

}  // namespace bench
