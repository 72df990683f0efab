#pragma once

#include "game/base/state/Constants.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// How the bot plays a level to reach what it was asked for.
enum class AutoplayPlan {
    Hunt,          // kill the counted targets, head shots where only those count
    Idle,          // touch nothing and let the level run out
    MissThenWait,  // one shot into the ground, then nothing
    KillOther,     // kill an animal that is not a target
    BodyShots,     // kill the head-shot-only targets with body shots
    NpcFirst,      // kill an armed NPC before any other target
    Provoke,       // kill one guard (the rest turn on the player), or miss once where none; then nothing
};

// What an autoplay run seeks: the complete screen, or the fail screen with one hint.
struct AutoplayGoal {
    using Hint = SingleSceneTemplate::Constants::LevelFailHintEnum;

    std::optional<Hint> hint;
    AutoplayPlan plan = AutoplayPlan::Hunt;

    // Empty name: complete the level. Otherwise a hint enumerator's name; none for a hint the bot has no
    // way to seek.
    static std::optional<AutoplayGoal> fromHintName(const std::string& name);
    // The hint names fromHintName accepts.
    static std::vector<std::string> seekableHints();

    // "complete", or the hint's enumerator name.
    std::string soughtName() const;
    // The fail screen's text for the hint; empty when completing.
    std::string hintText() const;
    // Whether a run that ended with `outcome` ("complete", "fail"...) and fail text `shownHint` reached it.
    bool reachedBy(const std::string& outcome, const std::optional<std::string>& shownHint) const;
};

}  // namespace app
