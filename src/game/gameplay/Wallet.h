#pragma once

namespace game {

// Pays into the player's totals through the scene's wallet header. A scene without a live header
// still keeps what was earned: the amount goes straight to the stored total, with a warning.
class Wallet {
public:
    static void addCoins(int amount);
    static void addXps(int amount);
    static void addKills(int amount);
};

}  // namespace game
