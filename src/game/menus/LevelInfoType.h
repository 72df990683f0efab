#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "game/gameplay/LevelInfo.h"

namespace game {

// Sets the LevelInfo of its object to `levelType` when it wakes. Scene files cannot set LevelInfo's
// own field: its name, "type", is the key that names a component's type.
class LevelInfoType : public engine::Component {
public:
    LevelInfo::Leveltype levelType = LevelInfo::Leveltype::DeerHunt;

    void awake() override;

    static void reflect(engine::Reflection<LevelInfoType>& r);
};

}  // namespace game
