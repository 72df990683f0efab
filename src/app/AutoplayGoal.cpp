/*
 * Maps the name of a level-fail hint to the plan that brings it about, and judges afterwards
 * whether a run got there. One table pairs hints with plans and feeds both the lookup and the
 * listing, so a new row extends both at once. A goal without a hint stands for completing the
 * level.
 */
#include "app/AutoplayGoal.h"

#include <array>
#include <utility>

namespace app {

namespace {

using Hint = AutoplayGoal::Hint;

// The hints a bot can bring about from the vantage point, and how.
constexpr std::array<std::pair<Hint, AutoplayPlan>, 9> kRoads{{
    {Hint::WORK_DONE, AutoplayPlan::Idle},
    {Hint::HUNTER_CAME_BACK, AutoplayPlan::Idle},
    {Hint::SNIPER_DEATH, AutoplayPlan::Idle},
    {Hint::ANIMAL_ESCAPED, AutoplayPlan::MissThenWait},
    {Hint::PLAYER_DEATH, AutoplayPlan::Provoke},
    {Hint::WASTED_BULLET, AutoplayPlan::MissThenWait},
    {Hint::OTHER_ANIMAL, AutoplayPlan::KillOther},
    {Hint::HEADSHOT, AutoplayPlan::BodyShots},
    {Hint::RESCUE_HOSTAGE_FIRST, AutoplayPlan::NpcFirst},
}};

// A value the enum's name list lacks comes back as its decimal number instead of a name.
std::string nameOf(Hint hint) {
    for (const auto& [name, value] : SingleSceneTemplate::enumNames(static_cast<Hint*>(nullptr))) {
        if (value == static_cast<int>(hint)) return name;
    }
    return std::to_string(static_cast<int>(hint));
}

}  // namespace

std::optional<AutoplayGoal> AutoplayGoal::fromHintName(const std::string& name) {
    if (name.empty()) return AutoplayGoal{};
    for (const auto& [hint, plan] : kRoads) {
        if (nameOf(hint) == name) return AutoplayGoal{hint, plan};
    }
    return std::nullopt;
}

std::vector<std::string> AutoplayGoal::seekableHints() {
    std::vector<std::string> names;
    for (const auto& road : kRoads) names.push_back(nameOf(road.first));
    return names;
}

std::string AutoplayGoal::soughtName() const {
    return hint ? nameOf(*hint) : "complete";
}

std::string AutoplayGoal::hintText() const {
    return hint ? SingleSceneTemplate::Constants::LevelFailHintTexts(*hint) : std::string{};
}

// A hint goal is matched by the text on the fail screen, not by the enumerator, so two hints with
// the same text would both count as reached. A fail that shows no hint reaches none.
bool AutoplayGoal::reachedBy(const std::string& outcome, const std::optional<std::string>& shownHint) const {
    if (!hint) return outcome == "complete";
    return outcome == "fail" && shownHint && *shownHint == hintText();
}

}  // namespace app
