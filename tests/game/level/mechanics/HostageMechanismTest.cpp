/*
 * Checks the two operations of a hostage level's mechanism and when they take effect. AlertHostage
 * alerts the held hostage, which then flees, and clears the level's isHostageLevel flag; with no
 * living hostage it leaves both alone. AlertEnemy makes a living captor shoot. The operations are
 * called directly and also by name.
 */
#include "game/world/characters/CharacterWorld.h"

#include "game/level/gameplay/LevelScript.h"
#include "game/level/mechanics/HostageMechanism.h"

#include <gtest/gtest.h>

namespace mechanics_test {
namespace {

using Anim = game::CharacterAnimEnum;

// A hostage level's object: its script, the mechanism, a hostage and a captor.
class HostageMechanismTest : public characters_test::CharacterWorld {
protected:
    HostageMechanismTest() {
        engine::GameObject* levelObj = world.createObject("Level");
        level = levelObj->addComponent<game::LevelScript>();
        level->isHostageLevel = true;
        hostage = character(game::CharacterTypeEnum::CIVILIANFEMALE);
        // Both states are set before startCharacterBehaviour below, so the hostage starts in its
        // held pose and has its own run clip ready for the flight.
        hostage.behaviour->startAnimState = Anim::hostage_idle;
        hostage.behaviour->_runAnimState = Anim::fast_run_inPlace_Girl;
        captor = character(game::CharacterTypeEnum::ENEMY, false);
        mechanism = levelObj->addComponent<game::HostageMechanism>();
        mechanism->hostageCharacterBehaviour = hostage.behaviour;
        mechanism->enemyCharacterBehaviour = captor.behaviour;
        hostage.behaviour->startCharacterBehaviour();
    }

    game::LevelScript* level = nullptr;
    Character hostage;
    Character captor;
    game::HostageMechanism* mechanism = nullptr;
};

TEST_F(HostageMechanismTest, TheRequiredKillFreesTheHostageAndEndsTheHostageRule) {
    ASSERT_TRUE(mechanism->hostageHeld());
    mechanism->AlertHostage();
    EXPECT_TRUE(hostage.behaviour->isAlerted);
    EXPECT_FALSE(level->isHostageLevel);
    // The flight is checked 2.1 s after the alert, which leaves time for the alert to turn into a
    // run.
    seconds(2.1f);
    EXPECT_TRUE(hostage.mover->isMoving()) << "the hostage flees along its path";
    EXPECT_EQ(hostage.behaviour->_currentAnimstate, Anim::fast_run_inPlace_Girl);
}

TEST_F(HostageMechanismTest, ADeadOrMissingHostageChangesNothing) {
    hostage.behaviour->TovanCharacterDamage_onDie(hostage.root);
    EXPECT_FALSE(mechanism->hostageHeld());
    mechanism->AlertHostage();
    EXPECT_FALSE(hostage.behaviour->isAlerted);
    EXPECT_TRUE(level->isHostageLevel);
    EXPECT_TRUE(alerted.empty());

    // A null reference counts as no hostage held, and the call must still return normally without
    // touching the level flag.
    mechanism->hostageCharacterBehaviour = nullptr;
    EXPECT_FALSE(mechanism->hostageHeld());
    mechanism->AlertHostage();
    EXPECT_TRUE(level->isHostageLevel);
}

TEST_F(HostageMechanismTest, TheCaptorOpensFireOnlyWhileAlive) {
    mechanism->AlertEnemy();
    EXPECT_EQ(captor.behaviour->_currentAnimstate, Anim::Shoot);
    EXPECT_TRUE(captor.anim->isPlaying("Shoot"));

    Character dead = character(game::CharacterTypeEnum::ENEMY, false);
    mechanism->enemyCharacterBehaviour = dead.behaviour;
    dead.behaviour->TovanCharacterDamage_onDie(dead.root);
    mechanism->AlertEnemy();
    // An accepted alert would have replaced the death state with Shoot, so the unchanged state
    // shows that the call was ignored.
    EXPECT_EQ(dead.behaviour->_currentAnimstate, Anim::standing_death_forward_01);
}

TEST_F(HostageMechanismTest, LevelDataCallsBothOperationsByName) {
    // The lookup goes by string, so renaming either method breaks level data without any compile
    // error.
    mechanism->callMethod("AlertEnemy");
    EXPECT_EQ(captor.behaviour->_currentAnimstate, Anim::Shoot);
    mechanism->callMethod("AlertHostage");
    EXPECT_FALSE(level->isHostageLevel);
}

}  // namespace
}  // namespace mechanics_test
