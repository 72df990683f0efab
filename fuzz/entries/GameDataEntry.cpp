/*
 * Loads the input as the game's economy data, then queries it with indexes that run one step past
 * both ends, so the readers also meet levels, guns and upgrades that don't exist.
 */
#include "entries/FuzzEntries.h"
#include "entries/Scratch.h"

#include "engine/platform/Resources.h"
#include "game/base/state/EconomyManager.h"

namespace fuzz {

int gameData(const std::uint8_t* data, std::size_t size) {
    using SingleSceneTemplate::EconomyManager;
    Scratch::write("GameData.json", data, size);
    engine::Resources::setDataDir(Scratch::dir());
    EconomyManager::loadGameEconomy();
    // With 10 levels this asks for -1 to 10.
    for (int level = -1; level <= EconomyManager::levelCount(); ++level) {
        EconomyManager::killCount(level);
        EconomyManager::xp(level);
        EconomyManager::coins(level);
        EconomyManager::recommendedWeapon(level);
        EconomyManager::objectiveText(level);
    }
    const auto& guns = EconomyManager::_weaponsEconomyModels();
    for (int gun = -1; gun <= static_cast<int>(guns.size()); ++gun) {
        // A gun outside the list counts as having 0 upgrades, so its price is still asked for
        // upgrades -1 and 0 without indexing guns.
        const int upgrades =
            gun >= 0 && gun < static_cast<int>(guns.size())
                ? static_cast<int>(guns[static_cast<std::size_t>(gun)].weaponAtributes.size())
                : 0;
        for (int upgrade = -1; upgrade <= upgrades; ++upgrade) EconomyManager::weaponPrice(gun, upgrade);
        if (gun >= 0 && gun < static_cast<int>(guns.size()))
            (void)guns[static_cast<std::size_t>(gun)].ToString();
    }
    return 0;
}

}  // namespace fuzz
