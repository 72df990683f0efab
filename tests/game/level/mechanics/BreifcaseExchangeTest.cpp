/*
 * Exercises the stop a carrier makes to exchange its briefcase. StopForBriefcaseExchanging pauses
 * the mover and swaps in an idle clip; after talkingTime the active flag of the case object flips,
 * and within about two more seconds the mover goes on with a walk clip that fits whether the case
 * is in hand. An alert from another character ends the exchange at once. The tests step the clock
 * so that each check falls between two of these moments.
 */
#include "game/world/characters/CharacterWorld.h"

#include "engine/core/Log.h"
#include "game/level/mechanics/BreifcaseExchange.h"

#include <gtest/gtest.h>

namespace mechanics_test {
namespace {

using Anim = game::CharacterAnimEnum;

// A briefcase carrier walking its path, the case in its hand, 4 s of talk at each exchange.
class BreifcaseExchangeTest : public characters_test::CharacterWorld {
protected:
    BreifcaseExchangeTest() {
        carrier = character(game::CharacterTypeEnum::CIVILIANMALE);
        briefCase = world.createObject("Briefcase", &carrier.root->transform());
        exchange = carrier.root->addComponent<game::BreifcaseExchange>();
        exchange->briefCase = briefCase;
        exchange->talkingTime = 4;
        seconds(0.02f);
        carrier.behaviour->playAnimation(Anim::Suitcase_walk);
        carrier.mover->startMove();
        seconds(1.0f);
    }

    Character carrier;
    engine::GameObject* briefCase = nullptr;
    game::BreifcaseExchange* exchange = nullptr;
};

TEST_F(BreifcaseExchangeTest, TheCarrierStandsTalksHandsOverTheCaseAndWalksOn) {
    // The constructor never sets _characterBehav, so a match here means the component found the
    // carrier's behaviour itself.
    ASSERT_EQ(exchange->_characterBehav.get(), carrier.behaviour);
    exchange->StopForBriefcaseExchanging();
    EXPECT_TRUE(carrier.mover->isPaused());
    EXPECT_EQ(carrier.behaviour->_currentAnimstate, Anim::Suitcase_idle);
    // With talkingTime at 4, the case is still in hand at 3.9 s and gone at 4.1 s, while the walk
    // resumes only later, by 6.1 s.
    seconds(3.9f);
    EXPECT_TRUE(briefCase->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(briefCase->activeSelf()) << "the case changed hands";
    EXPECT_TRUE(carrier.mover->isPaused());
    engine::log::Capture log;
    seconds(2.0f);
    EXPECT_TRUE(log.contains("Resume Walk Finished"));
    EXPECT_FALSE(carrier.mover->isPaused());
    EXPECT_EQ(carrier.behaviour->_currentAnimstate, Anim::walking_inPlace) << "empty-handed now";

    exchange->StopForBriefcaseExchanging();
    EXPECT_EQ(carrier.behaviour->_currentAnimstate, Anim::unarmed_idle_01);
    seconds(6.1f);
    EXPECT_TRUE(briefCase->activeSelf()) << "and handed back at the next exchange";
    EXPECT_EQ(carrier.behaviour->_currentAnimstate, Anim::Suitcase_walk);
}

TEST_F(BreifcaseExchangeTest, AnyCharactersAlertCutsTheExchangeShortWhereItStands) {
    struct Case {
        const char* name;
        float alertAfter;
        bool caseInHand;
    };
    // The hand-over comes at 4 s, so an alert at 2 s falls in the talk and one at 5 s falls
    // between the hand-over and the resumed walk.
    for (const Case c : {Case{"while talking", 2.0f, true}, Case{"after the hand-over", 5.0f, false}}) {
        SCOPED_TRACE(c.name);
        // Each round must start with the case in hand, or the exchange would bring it back instead
        // of giving it away.
        briefCase->setActive(true);
        Character bystander = character(game::CharacterTypeEnum::POLICE);
        exchange->StopForBriefcaseExchanging();
        seconds(c.alertAfter);
        engine::log::Capture log;
        bystander.behaviour->onAlert();
        EXPECT_TRUE(log.contains("Alert"));
        EXPECT_FALSE(carrier.mover->isPaused());
        EXPECT_FALSE(exchange->isSequenceRunning("ResumeWalk"));
        // Eight seconds outlast a whole exchange of about six, so a step left running would flip
        // the case or log its message by then.
        seconds(8.0f);
        EXPECT_EQ(briefCase->activeSelf(), c.caseInHand) << "the case stays where it was";
        EXPECT_FALSE(log.contains("Resume Walk Finished"));
        world.destroy(bystander.root);
    }
}

TEST_F(BreifcaseExchangeTest, ADisabledExchangeNoLongerListens) {
    exchange->StopForBriefcaseExchanging();
    exchange->setEnabled(false);
    Character bystander = character();
    bystander.behaviour->onAlert();
    EXPECT_TRUE(carrier.mover->isPaused()) << "disabling stops the listening, not the exchange";
    seconds(6.1f);
    EXPECT_FALSE(carrier.mover->isPaused());
}

}  // namespace
}  // namespace mechanics_test
