#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

// The header bar both scenes carry, and the only holder of the player's coins, XP and lifetime kills:
// every change goes through the writers below, which store and save the value at once (so a crash right
// after loses nothing) and refresh the texts.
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

    void SettingsButtonClicked();
    void MoreCashButtonClicked();

    void onEnable() override;

    static void reflect(engine::Reflection<HeaderFooter>& r);
};

}  // namespace game
