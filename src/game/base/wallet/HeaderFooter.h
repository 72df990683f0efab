#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

#include <functional>

namespace engine {
class SettingsStore;
}

namespace game {

// The three totals the header holds.
struct Totals {
    int coins = 0;
    int xps = 0;
    int kills = 0;

    // Each total plus its part of `change`, held at the ends of the int range instead of overflowing.
    Totals plus(const Totals& change) const;
};

// The header bar both scenes carry, and the only holder of the player's coins, XP and lifetime kills:
// every change goes through the writers below, which store and save the value at once (so a crash right
// after loses nothing) and refresh the texts. Totals that change together are stored together.
class HeaderFooter : public engine::Component {
public:
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> coinDialog;
    int totalCoins = 0;
    int totalXPs = 0;
    int totalKills = 0;

    static inline engine::Ref<HeaderFooter> Instance;

    // Values are not checked: callers check the balance before they spend.
    int TotalCoins() const { return totalCoins; }
    void setTotalCoins(int value);
    int TotalXps() const { return totalXPs; }
    void setTotalXps(int value);
    int TotalKills() const { return totalKills; }
    void setTotalKills(int value);

    Totals totals() const { return {totalCoins, totalXPs, totalKills}; }
    // Stores the totals that differ from the held ones and whatever `alsoWrite` writes as one
    // transaction, so a payout and what it buys or unlocks land whole or not at all; then shows them.
    void setTotals(const Totals& value, const std::function<void(engine::SettingsStore&)>& alsoWrite = {});

    void SettingsButtonClicked();
    void MoreCashButtonClicked();

    void onEnable() override;

    static void reflect(engine::Reflection<HeaderFooter>& r);

private:
    void hold(const Totals& value);
};

}  // namespace game
