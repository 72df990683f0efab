#pragma once

#include "engine/core/System.h"
#include "engine/replay/InputRecording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// What a replay is checked by: where every active object stands (the actors and the player's rig among
// them), the level's outcome, kills and shots, and the coins and XP the save holds.
std::string stateDigest(const engine::World& world);

// Takes the digest every kEvery frames of a run, from its first frame on; a replay compares its own
// with the recorded ones as it goes and keeps the first frame where they part.
class DigestTrail : public engine::System {
public:
    static constexpr std::uint64_t kEvery = 60;

    // Null for a recorded run; the recording's digests for a replay.
    explicit DigestTrail(const std::vector<engine::Checkpoint>* expected = nullptr) : expected_(expected) {}

    void endFrame(engine::World& world) override;
    // The digest of the frame just ended, kept with the others unless it is already the last kept.
    const engine::Checkpoint& close(const engine::World& world);

    const std::vector<engine::Checkpoint>& taken() const { return taken_; }
    // The first frame whose digest differs from the recorded one.
    std::optional<std::uint64_t> partedAt() const { return partedAt_; }
    // The game time of that frame, in seconds.
    double partedAtSeconds() const { return partedAtSeconds_; }

private:
    void take(const engine::World& world, std::uint64_t frame);

    const std::vector<engine::Checkpoint>* expected_;
    std::vector<engine::Checkpoint> taken_;
    std::size_t compared_ = 0;
    std::optional<std::uint64_t> partedAt_;
    double partedAtSeconds_ = 0;
};

}  // namespace app
