#include "game/menus/CoinLedger.h"

#include "engine/platform/Settings.h"
#include "game/menus/HeaderFooter.h"
#include "game/state/Constants.h"

namespace game {

using SingleSceneTemplate::Constants;

int CoinLedger::balance() {
    if (HeaderFooter* header = HeaderFooter::Instance.get()) return header->TotalCoins();
    return engine::settings().getInt(Constants::coins, 0);
}

void CoinLedger::commit(int delta, const std::function<void(engine::SettingsStore&)>& alsoWrite) {
    const int newBalance = balance() + delta;
    engine::settings().batch([&](engine::SettingsStore& store) {
        store.setInt(Constants::coins, newBalance);
        alsoWrite(store);
    });
    // Writes the balance the transaction already holds; it refreshes the header's total and its text.
    if (HeaderFooter* header = HeaderFooter::Instance.get()) header->setTotalCoins(newBalance);
}

}  // namespace game
