/*
 * Formats a gun and its upgrades as readable text, one line per upgrade.
 */
#include "game/base/state/WeaponModel.h"

#include <fmt/format.h>

namespace SingleSceneTemplate {

std::string WeaponModel::Weapon::ToString() const {
    std::string upgrades;
    for (std::size_t k = 0; k < weaponAtributes.size(); ++k) {
        const Attributes& a = weaponAtributes[k];
        // Put between upgrades only, as the final newline is added below; a gun without upgrades
        // ends in a blank line.
        if (k > 0) upgrades += '\n';
        upgrades += fmt::format("Upgrade {} : Zoom {}, Range {}, FireRate {}, ClipSize {}, Price {}", k,
                                a.zoom, a.range, a.fireRate, a.clipSize, a.price);
    }
    return "ID : " + id + "\nName : " + name + "\nDescription : " + description + "\n" + upgrades + "\n";
}

}  // namespace SingleSceneTemplate
