#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SingleSceneTemplate {

// The store's gun records as the game data describes them.
struct WeaponModel {
    // One upgrade level of a gun; index 0 is the gun as bought.
    struct Attributes {
        float zoom;
        float range;
        float fireRate;
        float clipSize;
        std::int32_t price;

        Attributes(float zoom, float range, float fireRate, float clipSize, std::int32_t price)
            : zoom(zoom), range(range), fireRate(fireRate), clipSize(clipSize), price(price) {}

        std::int32_t PRICE() const { return price; }

        bool operator==(const Attributes&) const = default;
    };

    struct Weapon {
        std::string id;
        std::string name;
        // Not in the game data, so it stays empty.
        std::string description;
        std::vector<Attributes> weaponAtributes;

        Weapon() = default;

        // For the debug log.
        std::string ToString() const;

        bool operator==(const Weapon&) const = default;
    };
};

}  // namespace SingleSceneTemplate
