#pragma once

namespace game {

// Reads over the settings store that more than one screen needs.
class PlayerPrefManager {
public:
    // The upgrade level stored for the gun at store index `weaponIndex`, 0 when none was stored.
    static int getUpdateIndexOfWeapon(int weaponIndex);
};

}  // namespace game
