/*
 * Tests a script that releases copies of inactive prisoner templates into a level at a fixed
 * interval. Raising OnStartGamePlay starts the cycle; each release clones the template at the
 * current index, adds the copy to the level's _animals list and moves the index on, wrapping after
 * the last template. The cycle ends through the shared LEVEL_END flag or stopPrisonerGeneration.
 * The fixture builds all of this by hand and reads the results from _animals.
 */
#include "game/world/characters/CharacterWorld.h"

#include "engine/core/Transform.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/level/mechanics/PrisonEscapeLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanics_test {
namespace {

using Anim = game::CharacterAnimEnum;

// Three inactive prisoner templates in a cell block, a level being played and the break-out script.
class PrisonEscapeLevelTest : public characters_test::CharacterWorld {
protected:
    PrisonEscapeLevelTest() {
        // LEVEL_END returns a reference to state that outlives the fixture. It is cleared here and
        // again in the destructor, so that a test which ends the level can't affect the next one.
        game::SessionManager::LEVEL_END() = false;
        engine::GameObject* levelObj = world.createObject("Level");
        level = levelObj->addComponent<game::LevelScript>();
        // The controller is only read for its current level here; it never wakes.
        engine::GameObject* managerObj = world.createObject("GamePlayManager");
        managerObj->setActive(false);
        manager = managerObj->addComponent<game::GamePlayManager>();
        manager->_currentLevelScript = level;

        engine::GameObject* block = world.createObject("CellBlock", &levelObj->transform());
        // The offset makes local and world positions differ: Prisoner1 has local x 1 but world x
        // 11. A copy placed by its local position alone would therefore come out in the wrong
        // place.
        block->transform().setPosition({10, 0, 0});
        for (int i = 0; i < 3; ++i) {
            Character c = character(game::CharacterTypeEnum::CIVILIANMALE, true, false);
            c.root->setName("Prisoner" + std::to_string(i));
            c.root->transform().setParent(&block->transform());
            c.root->transform().setLocalPosition({static_cast<float>(i), 0, 0});
            // An inactive template stays idle itself and serves as a source for copies, which have
            // to be activated on release.
            c.root->setActive(false);
            templates.push_back(c.root);
        }
        prison = levelObj->addComponent<game::PrisonEscapeLevel>();
        prison->_gpManager = manager;
        prison->_birthTimeInterval = 5;
        for (engine::GameObject* t : templates) prison->_prisonersArr.emplace_back(t);
    }
    ~PrisonEscapeLevelTest() override { game::SessionManager::LEVEL_END() = false; }

    std::vector<std::string> released() const {
        std::vector<std::string> names;
        // An entry whose object no longer exists is reported as "gone", so a lost prisoner shows
        // up in the comparison instead of being dereferenced.
        for (const auto& a : level->_animals) names.push_back(a ? a->name() : "gone");
        return names;
    }

    game::LevelScript* level = nullptr;
    game::GamePlayManager* manager = nullptr;
    std::vector<engine::GameObject*> templates;
    game::PrisonEscapeLevel* prison = nullptr;
};

TEST_F(PrisonEscapeLevelTest, PrisonersBreakOutInTurnEveryIntervalOnceThePlayStarts) {
    // Six seconds exceed the 5 s interval, so a cycle that ran before the start event would
    // already have released someone.
    seconds(6.0f);
    EXPECT_TRUE(level->_animals.empty()) << "nothing before the start button";
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(4.9f);
    EXPECT_TRUE(level->_animals.empty());
    seconds(0.2f);
    ASSERT_EQ(released(), std::vector<std::string>{"Prisoner0"});
    // The clock now stands at 25.1 s after the start, so releases fell at 5, 10, 15, 20 and 25 s.
    // Five releases over three templates wrap once and leave the index at 2.
    seconds(20.0f);
    EXPECT_EQ(released(),
              (std::vector<std::string>{"Prisoner0", "Prisoner1", "Prisoner2", "Prisoner0", "Prisoner1"}));
    EXPECT_EQ(prison->index, 2);
    for (engine::GameObject* t : templates) EXPECT_FALSE(t->activeSelf()) << "templates stay where they are";
}

TEST_F(PrisonEscapeLevelTest, EachPrisonerComesOutAtItsTemplatesPlaceAndStartsItsBehaviour) {
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(5.1f);
    ASSERT_EQ(level->_animals.size(), 1u);
    engine::GameObject* prisoner = level->_animals[0].get();
    ASSERT_NE(prisoner, templates[0]);
    EXPECT_TRUE(prisoner->activeInHierarchy());
    EXPECT_EQ(prisoner->transform().position(), templates[0]->transform().position());
    auto* behaviour = prisoner->getComponent<game::CharacterBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->_currentAnimstate, Anim::unarmed_idle_01);
    // This reaches 8.2 s after the start, past the copy's idle time but before the second release
    // at 10 s.
    seconds(3.1f);
    EXPECT_EQ(behaviour->_currentAnimstate, Anim::walking_inPlace) << "started: it walks after its idle time";
    EXPECT_TRUE(prisoner->getComponent<engine::SplineMover>()->isMoving());
}

TEST_F(PrisonEscapeLevelTest, ADisabledTemplateBehaviourIsCopiedButNotStarted) {
    templates[0]->getComponent<game::CharacterBehaviour>()->setEnabled(false);
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(5.1f);
    ASSERT_EQ(level->_animals.size(), 1u);
    // NONE shows that the copy kept the disabled state of its template and that its behaviour was
    // never started.
    EXPECT_EQ(level->_animals[0]->getComponent<game::CharacterBehaviour>()->_currentAnimstate, Anim::NONE);
}

TEST_F(PrisonEscapeLevelTest, TheBreakOutEndsWithTheLevelOrWhenStopped) {
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(5.1f);
    // The flag is set at 5.1 s, while the wait for the release at 10 s is already running. That
    // release still happens, and the flag stops the ones after it.
    game::SessionManager::LEVEL_END() = true;
    seconds(5.0f);
    EXPECT_EQ(level->_animals.size(), 2u) << "the prisoner due at the level end still comes out";
    seconds(15.0f);
    EXPECT_EQ(level->_animals.size(), 2u);

    // With the flag cleared and the cycle started again, the lack of a third prisoner comes from
    // the stop call, made 2 s into the 5 s wait.
    game::SessionManager::LEVEL_END() = false;
    prison->GamePlayManager_OnStartGamePlay();
    seconds(2.0f);
    prison->callMethod("stopPrisonerGeneration");
    seconds(10.0f);
    EXPECT_EQ(level->_animals.size(), 2u);
}

TEST_F(PrisonEscapeLevelTest, WithoutTemplatesOrAnOutOfRangeIndexNothingBreaks) {
    // Index 7 lies past the three templates, so the release falls back to index 0. Once the list
    // is emptied, the next release adds nothing and puts the index back to 0.
    prison->index = 7;
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(5.1f);
    EXPECT_EQ(released(), std::vector<std::string>{"Prisoner0"}) << "an index past the end starts over";
    prison->_prisonersArr.clear();
    seconds(5.0f);
    EXPECT_EQ(level->_animals.size(), 1u);
    EXPECT_EQ(prison->index, 0);
}

TEST_F(PrisonEscapeLevelTest, ADisabledScriptIgnoresTheStart) {
    prison->setEnabled(false);
    game::GamePlayManager::OnStartGamePlay.raise();
    seconds(6.0f);
    EXPECT_TRUE(level->_animals.empty());
}

}  // namespace
}  // namespace mechanics_test
