/*
 * Checks how a hint name becomes an autoplay goal and when that goal counts as reached. A goal is
 * built by fromHintName, which gives nothing for a name it refuses; the goal then carries a plan,
 * the name it seeks and the hint's text. An outcome and the hint text shown are finally held
 * against it by reachedBy.
 */
#include "app/AutoplayGoal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using app::AutoplayGoal;
using app::AutoplayPlan;
using Hint = AutoplayGoal::Hint;

TEST(AutoplayGoal, EachSeekableHintHasItsWayOfPlaying) {
    const struct {
        const char* name;
        AutoplayPlan plan;
    } cases[] = {
        {"WORK_DONE", AutoplayPlan::Idle},
        {"HUNTER_CAME_BACK", AutoplayPlan::Idle},
        {"SNIPER_DEATH", AutoplayPlan::Idle},
        {"ANIMAL_ESCAPED", AutoplayPlan::MissThenWait},
        {"PLAYER_DEATH", AutoplayPlan::Provoke},
        {"WASTED_BULLET", AutoplayPlan::MissThenWait},
        {"OTHER_ANIMAL", AutoplayPlan::KillOther},
        {"HEADSHOT", AutoplayPlan::BodyShots},
        {"RESCUE_HOSTAGE_FIRST", AutoplayPlan::NpcFirst},
    };
    for (const auto& c : cases) {
        const auto goal = AutoplayGoal::fromHintName(c.name);
        ASSERT_TRUE(goal) << c.name;
        EXPECT_EQ(goal->plan, c.plan) << c.name;
        EXPECT_EQ(goal->soughtName(), c.name);
        EXPECT_FALSE(goal->hintText().empty()) << c.name;
    }
    // The sizes must agree, so a hint made seekable without a row in the table fails here.
    EXPECT_EQ(AutoplayGoal::seekableHints().size(), std::size(cases));
}

TEST(AutoplayGoal, NoNameMeansCompletingAndUnknownOrUnreachableNamesAreRefused) {
    const auto complete = AutoplayGoal::fromHintName("");
    ASSERT_TRUE(complete);
    EXPECT_FALSE(complete->hint);
    EXPECT_EQ(complete->plan, AutoplayPlan::Hunt);
    EXPECT_EQ(complete->soughtName(), "complete");
    // Lower case and a bare number are refused as well: names have to match exactly.
    for (const char* name : {"INNOCENTKILL", "POLICE_KILL", "WRONG_GUY", "work_done", "13", "bogus"})
        EXPECT_FALSE(AutoplayGoal::fromHintName(name)) << name;
}

TEST(AutoplayGoal, ReachedOnlyByTheOutcomeAndHintTextSought) {
    const auto complete = *AutoplayGoal::fromHintName("");
    EXPECT_TRUE(complete.reachedBy("complete", std::nullopt));
    EXPECT_FALSE(complete.reachedBy("fail", std::string("Too Slow. Animals are hidden now.")));
    EXPECT_FALSE(complete.reachedBy("timeout", std::nullopt));

    const auto workDone = *AutoplayGoal::fromHintName("WORK_DONE");
    // The outcome alone is not enough for a hint goal: a failure with another hint's text, or with
    // no text, leaves it unreached.
    EXPECT_TRUE(workDone.reachedBy("fail", std::string("Too Slow. Animals are hidden now.")));
    EXPECT_FALSE(workDone.reachedBy("fail", std::string("You are Too SLOW, Pick UP the PACE!")));
    EXPECT_FALSE(workDone.reachedBy("fail", std::nullopt));
    EXPECT_FALSE(workDone.reachedBy("complete", std::nullopt));
}

}  // namespace
