/*
 * Spawns prisoners on a timer while the level runs. The start-of-play event starts a sequence that
 * waits, releases one prisoner and repeats until the session reports the level's end. Each release
 * copies the next template in _prisonersArr, places it, adds it to the current level's targets and
 * starts its behaviour. index carries the turn from one release to the next.
 */
#include "game/level/mechanics/PrisonEscapeLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/world/characters/CharacterBehaviour.h"

namespace game {

void PrisonEscapeLevel::onEnable() {
    GamePlayManager::OnStartGamePlay.add(this, &PrisonEscapeLevel::GamePlayManager_OnStartGamePlay);
}

void PrisonEscapeLevel::onDisable() {
    GamePlayManager::OnStartGamePlay.remove(this, &PrisonEscapeLevel::GamePlayManager_OnStartGamePlay);
}

void PrisonEscapeLevel::GamePlayManager_OnStartGamePlay() {
    startSequence("GeneratePrisonerCR", GeneratePrisonerCR());
}

void PrisonEscapeLevel::stopPrisonerGeneration() {
    stopSequence("GeneratePrisonerCR");
}

engine::Sequence PrisonEscapeLevel::GeneratePrisonerCR() {
    do {
        // The wait comes first, so with the default interval the first prisoner appears 5 seconds
        // after play starts.
        co_await engine::waitSeconds(static_cast<float>(_birthTimeInterval));
        releasePrisoner();
    } while (!SessionManager::LEVEL_END());
}

// Templates may be kept inactive in the level; the copy is brought into play either way.
void PrisonEscapeLevel::releasePrisoner() {
    const int count = static_cast<int>(_prisonersArr.size());
    // index is also a reflected field, so it may lie outside the array; the turn then starts over
    // at 0.
    if (index < 0 || index >= count) index = 0;
    engine::GameObject* source = count > 0 ? _prisonersArr[static_cast<std::size_t>(index)].get() : nullptr;
    // The turn moves on before the template is checked, so an empty slot costs one release and
    // does not block the rest. With 3 templates it runs 0, 1, 2, 0; the count test avoids a modulo
    // by zero.
    index = count > 0 ? (index + 1) % count : 0;
    if (!source) {
        engine::log::warn("PrisonEscapeLevel: no prisoner template to release");
        return;
    }
    engine::GameObject* prisoner = world().instantiate(*source, source->transform().parent());
    prisoner->transform().setPosition(source->transform().position());
    prisoner->transform().setRotation(source->transform().rotation());
    // Must precede the isActiveAndEnabled test below, which an inactive copy would fail, leaving
    // its behaviour unstarted.
    prisoner->setActive(true);
    const GamePlayManager* gpm = _gpManager.get();
    if (LevelScript* level = gpm ? gpm->_currentLevelScript.get() : nullptr)
        level->_animals.emplace_back(prisoner);
    auto* character = prisoner->getComponent<CharacterBehaviour>();
    if (character && character->isActiveAndEnabled()) character->startCharacterBehaviour();
}

void PrisonEscapeLevel::reflect(engine::Reflection<PrisonEscapeLevel>& r) {
    r.field("_gpManager", &PrisonEscapeLevel::_gpManager)
        .field("_birthTimeInterval", &PrisonEscapeLevel::_birthTimeInterval)
        .field("index", &PrisonEscapeLevel::index)
        .field("_prisonersArr", &PrisonEscapeLevel::_prisonersArr)
        .method("GamePlayManager_OnStartGamePlay", &PrisonEscapeLevel::GamePlayManager_OnStartGamePlay)
        .method("stopPrisonerGeneration", &PrisonEscapeLevel::stopPrisonerGeneration);
}

RIDGELINE_COMPONENT(PrisonEscapeLevel, "PrisonEscapeLevel");

}  // namespace game
