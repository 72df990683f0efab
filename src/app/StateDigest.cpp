/*
 * Reduces the world and the run's results to one hash, and keeps a trail of such hashes by frame.
 * endFrame() takes them at a fixed interval and close() adds the last frame; in a replay, take()
 * also sets them against the recorded ones until the first mismatch.
 */
#include "app/StateDigest.h"

#include "app/LevelStart.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/replay/WorldDigest.h"
#include "game/base/state/Constants.h"

#include <nlohmann/json.hpp>

namespace app {

std::string stateDigest(const engine::World& world) {
    using SingleSceneTemplate::Constants;
    engine::Fnv1a hash;
    engine::addWorldState(hash, world);
    nlohmann::json level;
    LevelStart::extendReport(level);
    // The key goes in before its value, and absent keys are skipped. Changing this list or its
    // order changes the digests, and older recordings would then part.
    for (const char* key : {"level", "mode", "outcome", "hint", "kills", "shots", "head_shots", "body_shots"}) {
        if (auto it = level.find(key); it != level.end()) hash.add(key).add(it->dump());
    }
    hash.add(std::int64_t{engine::settings().getInt(Constants::coins, 0)});
    hash.add(std::int64_t{engine::settings().getInt(Constants::xp, 0)});
    return hash.hex();
}

void DigestTrail::take(const engine::World& world, std::uint64_t frame) {
    taken_.push_back({frame, stateDigest(world)});
    if (!expected_ || partedAt_) return;
    const auto& expected = *expected_;
    while (compared_ < expected.size() && expected[compared_].frame < frame) ++compared_;
    // Frames must come in rising order, as `compared_` never steps back. A frame without a
    // recorded digest is not judged: with 60, 120 and 130 recorded, one taken at 180 meets
    // nothing.
    if (compared_ < expected.size() && expected[compared_].frame == frame &&
        expected[compared_].digest != taken_.back().digest) {
        partedAt_ = frame;
        partedAtSeconds_ = world.clock().time();
    }
}

void DigestTrail::endFrame(engine::World& world) {
    const std::uint64_t frame = world.clock().frameCount();
    if (frame % kEvery == 0) take(world, frame);
}

const engine::Checkpoint& DigestTrail::close(const engine::World& world) {
    const std::uint64_t frame = world.clock().frameCount();
    if (taken_.empty() || taken_.back().frame != frame) take(world, frame);
    return taken_.back();
}

}  // namespace app
