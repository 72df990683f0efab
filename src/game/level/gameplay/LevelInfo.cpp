/*
 * Registers the two fields of a level-list entry with reflection under their own names.
 */
#include "game/level/gameplay/LevelInfo.h"

namespace game {

void LevelInfo::reflect(engine::Reflection<LevelInfo>& r) {
    r.field("type", &LevelInfo::type).field("LevelNumber", &LevelInfo::LevelNumber);
}

RIDGELINE_COMPONENT(LevelInfo, "LevelInfo");

}  // namespace game
