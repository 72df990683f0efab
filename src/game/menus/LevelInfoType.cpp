/*
 * Copies levelType into the LevelInfo on the same object at wake-up, ahead of the click on which
 * LevelSelection reads it to choose a heading; without a LevelInfo it just logs a warning.
 */
#include "game/menus/LevelInfoType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void LevelInfoType::awake() {
    if (auto* info = getComponent<LevelInfo>()) {
        info->type = levelType;
    } else {
        engine::log::warnf("LevelInfoType on '{}': the object has no LevelInfo", gameObject().name());
    }
}

void LevelInfoType::reflect(engine::Reflection<LevelInfoType>& r) {
    r.field("levelType", &LevelInfoType::levelType);
}

RIDGELINE_COMPONENT(LevelInfoType, "LevelInfoType");

}  // namespace game
