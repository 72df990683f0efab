/*
 * Builds the one set of session fields on first use, reading both equipped guns from the settings
 * store.
 */
#include "game/base/state/SessionManager.h"

#include "engine/platform/Settings.h"

namespace game {

using SingleSceneTemplate::Constants;

// A stored index of 0, or none, becomes gun 1.
SessionManager::Fields::Fields()
    : currentSelectedGunIndex(engine::settings().getInt(Constants::KEY_EQUIPED_WEAPON, 0) + 1),
      currentSelectedGunIndexAssult(engine::settings().getInt(Constants::KEY_EQUIPED_WEAPON_ASSULT, 0) + 1) {}

SessionManager::Fields& SessionManager::fields() {
    static Fields instance;
    return instance;
}

}  // namespace game
