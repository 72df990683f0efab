#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

class CharacterBehaviour;

// Sits beside the LevelScript of a hostage level and ties the hostage to its captor.
class HostageMechanism : public engine::Component {
public:
    engine::Ref<CharacterBehaviour> hostageCharacterBehaviour;
    engine::Ref<CharacterBehaviour> enemyCharacterBehaviour;

    // The required kill was made: the hostage flees and the level stops being a hostage level.
    void AlertHostage();
    void AlertEnemy();

    // The hostage exists and is still alive.
    bool hostageHeld() const;

    static void reflect(engine::Reflection<HostageMechanism>& r);
};

}  // namespace game
