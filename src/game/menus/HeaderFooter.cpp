/*
 * Loads coins, XP and kills from the settings when enabled, and sends every later change made
 * through its setters to the member and the store together. Other code reaches the header through
 * Instance; CoinLedger, for one, takes the balance from it and falls back to the stored value when
 * there is none.
 */
#include "game/menus/HeaderFooter.h"

#include "engine/platform/Settings.h"
#include "game/menus/SavedSettings.h"
#include "game/menus/SoundManager.h"
#include "game/state/Constants.h"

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

}  // namespace

void HeaderFooter::setTotalCoins(int value) {
    // Assigning totalCoins directly would leave the stored key and the text behind, so changes
    // should come through here.
    totalCoins = value;
    SavedSettings::writeInt(Constants::coins, value);
    show(coinsText, value);
}

void HeaderFooter::setTotalXps(int value) {
    totalXPs = value;
    SavedSettings::writeInt(Constants::xp, value);
    show(xpText, value);
}

void HeaderFooter::setTotalKills(int value) {
    totalKills = value;
    // Kills have no text in the header, so there is nothing to refresh.
    SavedSettings::writeInt(Constants::kills, value);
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
    // The first header keeps the place: while Instance is set, another one loads and shows its
    // values but does not replace it.
    if (!Instance) Instance = this;
    // Going through the setters fills the texts at the price of writing back the value just read.
    // A missing key becomes a stored 0.
    setTotalCoins(engine::settings().getInt(Constants::coins, 0));
    setTotalXps(engine::settings().getInt(Constants::xp, 0));
    setTotalKills(engine::settings().getInt(Constants::kills, 0));
}

void HeaderFooter::reflect(engine::Reflection<HeaderFooter>& r) {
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
