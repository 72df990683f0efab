/*
 * Applies changes of coins, XP and kills through the live header when the scene has one, otherwise
 * straight to the settings store. A spend becomes a negative coin change and takes the same route
 * as a payout, so both stop at the ends of the int range. The balance is not checked here: callers
 * compare it with the price before they spend.
 */
#include "game/base/wallet/Wallet.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/base/state/Constants.h"

#include <limits>

namespace game {

namespace {

using SingleSceneTemplate::Constants;

Totals storedTotals(const engine::SettingsStore& store) {
    return {store.getInt(Constants::coins, 0), store.getInt(Constants::xp, 0),
            store.getInt(Constants::kills, 0)};
}

}  // namespace

int Wallet::balance() {
    if (HeaderFooter* header = HeaderFooter::Instance.get()) return header->TotalCoins();
    return engine::settings().getInt(Constants::coins, 0);
}

void Wallet::commit(const Totals& change, const std::function<void(engine::SettingsStore&)>& alsoWrite) {
    if (HeaderFooter* header = HeaderFooter::Instance.get())
        return header->setTotals(header->totals().plus(change), alsoWrite);
    engine::log::warnf(
        "Wallet: no wallet header in this scene; adding coins {}, XP {}, kills {} to the stored totals",
        change.coins, change.xps, change.kills);
    engine::settings().batch([&](engine::SettingsStore& store) {
        const Totals total = storedTotals(store).plus(change);
        // A zero part leaves its key alone: with 100 coins stored, spend(30) writes 70 to the
        // coins key and touches neither XP nor kills.
        if (change.coins != 0) store.setInt(Constants::coins, total.coins);
        if (change.xps != 0) store.setInt(Constants::xp, total.xps);
        if (change.kills != 0) store.setInt(Constants::kills, total.kills);
        if (alsoWrite) alsoWrite(store);
    });
}

void Wallet::spend(int price, const std::function<void(engine::SettingsStore&)>& alsoWrite) {
    // -INT_MIN does not exist; the balance stops at the bottom of the range anyway.
    const int change = price == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -price;
    commit({.coins = change}, alsoWrite);
}

}  // namespace game
