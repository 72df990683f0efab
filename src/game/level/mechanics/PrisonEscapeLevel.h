#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace game {

class GamePlayManager;

// Once play starts, prisoners break out one after another, taking turns among the templates, until
// the level ends.
class PrisonEscapeLevel : public engine::Component {
public:
    engine::Ref<GamePlayManager> _gpManager;
    int _birthTimeInterval = 5;
    int index = 0;
    std::vector<engine::Ref<engine::GameObject>> _prisonersArr;

    void onEnable() override;
    void onDisable() override;

    void GamePlayManager_OnStartGamePlay();
    void stopPrisonerGeneration();

    static void reflect(engine::Reflection<PrisonEscapeLevel>& r);

private:
    engine::Sequence GeneratePrisonerCR();
    void releasePrisoner();
};

}  // namespace game
