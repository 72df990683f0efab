/*
 * Holds the player's coin, XP and kill totals, mirrors them in the settings store and shows coins
 * and XP on screen. onEnable loads the stored totals; after that each setter writes to the store
 * and then calls hold, which updates the fields and texts. The button handlers play a click and
 * open their panel.
 */
#include "game/base/wallet/HeaderFooter.h"

#include "engine/platform/Settings.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"

#include <limits>
#include <string>

namespace game {

using SingleSceneTemplate::Constants;

namespace {

void show(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.get()) t->setText(std::to_string(value));
}

void open(const engine::Ref<engine::GameObject>& panel) {
    if (engine::GameObject* go = panel.get()) go->setActive(true);
}

// Adds in 64 bits so the sum cannot wrap: 2147483000 + 1000 gives 2147483647, not a negative
// total.
int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

// Returns the new totals and stores nothing; setTotals does that. Negative changes subtract, and
// the result may fall below zero: 100 coins plus -150 gives -50.
Totals Totals::plus(const Totals& change) const {
    return {saturatingAdd(coins, change.coins), saturatingAdd(xps, change.xps),
            saturatingAdd(kills, change.kills)};
}

void HeaderFooter::setTotalCoins(int value) {
    engine::settings().setInt(Constants::coins, value);
    hold({value, totalXPs, totalKills});
}

void HeaderFooter::setTotalXps(int value) {
    engine::settings().setInt(Constants::xp, value);
    hold({totalCoins, value, totalKills});
}

void HeaderFooter::setTotalKills(int value) {
    engine::settings().setInt(Constants::kills, value);
    hold({totalCoins, totalXPs, value});
}

// Writes the changed totals and the caller's own settings in one batch, so that a purchase and its
// payment, say, go to the store together.
void HeaderFooter::setTotals(const Totals& value,
                             const std::function<void(engine::SettingsStore&)>& alsoWrite) {
    engine::settings().batch([&](engine::SettingsStore& store) {
        // Compared with the totals still held, so hold must come after the batch. An unchanged
        // total is not written.
        if (value.coins != totalCoins) store.setInt(Constants::coins, value.coins);
        if (value.xps != totalXPs) store.setInt(Constants::xp, value.xps);
        if (value.kills != totalKills) store.setInt(Constants::kills, value.kills);
        // The callback may be empty, and calling an empty std::function throws.
        if (alsoWrite) alsoWrite(store);
    });
    hold(value);
}

// Touches only the fields and texts, not the store. Kills have no text to update.
void HeaderFooter::hold(const Totals& value) {
    totalCoins = value.coins;
    totalXPs = value.xps;
    totalKills = value.kills;
    show(coinsText, totalCoins);
    show(xpText, totalXPs);
}

void HeaderFooter::SettingsButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    open(settings);
}

void HeaderFooter::MoreCashButtonClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    open(coinDialog);
}

void HeaderFooter::onEnable() {
    // The first one enabled keeps the role while it exists; later ones do not replace it.
    if (!Instance) Instance = this;
    engine::SettingsStore& store = engine::settings();
    const Totals stored{store.getInt(Constants::coins, 0), store.getInt(Constants::xp, 0),
                        store.getInt(Constants::kills, 0)};
    // Absent totals are written so that the keys exist from the first start. A present one is left as
    // it is: a value the store could not read (it says which) is not overwritten until the total changes.
    store.batch([&](engine::SettingsStore& s) {
        if (!s.hasKey(Constants::coins)) s.setInt(Constants::coins, stored.coins);
        if (!s.hasKey(Constants::xp)) s.setInt(Constants::xp, stored.xps);
        if (!s.hasKey(Constants::kills)) s.setInt(Constants::kills, stored.kills);
    });
    // A key that is present but unreadable shows as 0 here, while the store keeps its value.
    hold(stored);
}

void HeaderFooter::reflect(engine::Reflection<HeaderFooter>& r) {
    // onEnable overwrites the three totals, so values set through these fields before it runs do
    // not last.
    r.field("coinsText", &HeaderFooter::coinsText)
        .field("xpText", &HeaderFooter::xpText)
        .field("settings", &HeaderFooter::settings)
        .field("coinDialog", &HeaderFooter::coinDialog)
        .field("totalCoins", &HeaderFooter::totalCoins)
        .field("totalXPs", &HeaderFooter::totalXPs)
        .field("totalKills", &HeaderFooter::totalKills)
        .method("SettingsButtonClicked", &HeaderFooter::SettingsButtonClicked)
        .method("MoreCashButtonClicked", &HeaderFooter::MoreCashButtonClicked);
}

RIDGELINE_COMPONENT(HeaderFooter, "HeaderFooter");

}  // namespace game
