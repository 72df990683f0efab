/*
 * Looks up a gun's upgrade level in the settings store under a fixed key prefix followed by the
 * gun's index.
 */
#include "game/base/state/PlayerPrefManager.h"

#include <string>

#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"

namespace game {

int PlayerPrefManager::getUpdateIndexOfWeapon(int weaponIndex) {
    return engine::settings().getInt(
        SingleSceneTemplate::Constants::KEY_UPGRADE_INDEX_WEAPON + std::to_string(weaponIndex), 0);
}

}  // namespace game
