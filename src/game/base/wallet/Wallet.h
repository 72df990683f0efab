#pragma once

#include "game/base/wallet/HeaderFooter.h"

#include <functional>

namespace engine {
class SettingsStore;
}

namespace game {

// Pays into and out of the player's totals through the scene's wallet header. A change and the keys that
// belong with it (a gun bought, a bonus taken, a level unlocked) are one settings-store transaction, so a
// crash can never keep one without the other. A scene without a live header still keeps what was
// earned: the change goes straight to the stored totals, with a warning.
class Wallet {
public:
    // The header's coin balance, or the stored one in a scene without a header.
    static int balance();
    // Adds `change` (totals saturate at the ends of the int range) and applies `alsoWrite` in the same
    // transaction.
    static void commit(const Totals& change,
                       const std::function<void(engine::SettingsStore&)>& alsoWrite = {});
    // Takes `price` coins off, with `alsoWrite` in the same transaction.
    static void spend(int price, const std::function<void(engine::SettingsStore&)>& alsoWrite);

    static void addCoins(int amount) { commit({.coins = amount}); }
    static void addXps(int amount) { commit({.xps = amount}); }
    static void addKills(int amount) { commit({.kills = amount}); }
};

}  // namespace game
