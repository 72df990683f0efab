#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/base/state/WeaponModel.h"

namespace SingleSceneTemplate {

// The game's tunable figures, read from the "GameData" text resource into process-wide arrays: the
// store's guns with their upgrade prices and, per level, the objective text, the kills that complete
// it, the coins and XP it pays and the weakest sniper gun it recommends. Never freed.
class EconomyManager {
public:
    // False, changing nothing, when the resource does not exist or is not a JSON document. A missing
    // member or a figure that does not parse abandons the load with an error line and also gives false:
    // the arrays of that step keep the entries read before the fault, later steps keep their old arrays.
    static bool loadGameEconomy();

    // Reads by 0-based level index. The arrays may be shorter than the game's levels after a faulty or
    // missing load, so an index they do not hold logs once per reader and load and gives a default that
    // keeps a level playable: 1 kill, no coins, no XP, no recommended gun (1), an empty objective.
    static std::int32_t killCount(int levelIndex);
    static std::int32_t xp(int levelIndex);
    static std::int32_t coins(int levelIndex);
    static std::int32_t recommendedWeapon(int levelIndex);
    static std::string objectiveText(int levelIndex);
    // The playable levels as far as wrapping to the next one goes: the length of "Economy".
    static int levelCount();
    // The price of a gun at an upgrade index; nullopt (logged once per load) when the catalogue has none.
    static std::optional<std::int32_t> weaponPrice(int gunIndex, int upgradeIndex);

    // The arrays of the last load, read-only; index them through the readers above.
    static const std::vector<WeaponModel::Weapon>& _weaponsEconomyModels();
    static const std::vector<std::string>& _objectiveTxts();
    static const std::vector<std::int32_t>& _killCountArr();
    static const std::vector<std::int32_t>& _xpArr();
    static const std::vector<std::int32_t>& _coinsArr();
    static const std::vector<std::int32_t>& _recommendedWeaponArr();

private:
    struct Catalogue;
    enum class Reader : int;

    static Catalogue& catalogue();
    // Each step replaces its own arrays with fresh ones and throws on a data fault.
    static void loadWeaponEconomyModels();
    static void loadObjectiveTxts();
    static void LoadlevelRewardsandChallenge();
    template <typename T>
    static T readAt(const std::vector<T>& array, int index, const T& fallback, Reader reader);
    static bool firstReport(Reader reader);
};

}  // namespace SingleSceneTemplate
