/*
 * Adds earnings to the coin, XP and kill totals, each by the same route: through the live
 * HeaderFooter if there is one, otherwise straight into the settings.
 */
#include "game/gameplay/Wallet.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/menus/HeaderFooter.h"
#include "game/state/Constants.h"

#include <string>

namespace game {

namespace {

using SingleSceneTemplate::Constants;

void addToStore(const std::string& key, int amount) {
    engine::log::warnf("Wallet: no wallet header in this scene; adding {} to the stored \"{}\"", amount, key);
    // An unset total counts as 0, so a first payment of 25 stores 25, and a second one makes it
    // 50.
    engine::settings().setInt(key, engine::settings().getInt(key, 0) + amount);
}

}  // namespace

void Wallet::addCoins(int amount) {
    // The return ends the call here, so an amount is never added by both routes.
    if (HeaderFooter* header = HeaderFooter::Instance.get())
        return header->setTotalCoins(header->TotalCoins() + amount);
    addToStore(Constants::coins, amount);
}

void Wallet::addXps(int amount) {
    if (HeaderFooter* header = HeaderFooter::Instance.get())
        return header->setTotalXps(header->TotalXps() + amount);
    addToStore(Constants::xp, amount);
}

void Wallet::addKills(int amount) {
    if (HeaderFooter* header = HeaderFooter::Instance.get())
        return header->setTotalKills(header->TotalKills() + amount);
    addToStore(Constants::kills, amount);
}

}  // namespace game
