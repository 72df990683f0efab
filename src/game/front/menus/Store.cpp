/*
 * Pages through the guns, sells them and equips them. A move goes through step, which changes
 * currentWeaponIndex, swaps the visible objects and refreshes the buttons; buying and equipping
 * then act on the gun at that index. Ownership and the equipped guns live in the settings store,
 * and the buttons are worked out from there after each change. There are two ways to buy, the
 * confirmation dialog with prices from gunsCost and purchaseButtonAction with prices from
 * EconomyManager, and both finish in buyShownGun.
 */
#include "game/front/menus/Store.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Pulse.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/PlayerPrefManager.h"
#include "game/base/state/SessionManager.h"
#include "game/base/state/WeaponModel.h"
#include "game/base/wallet/Wallet.h"
#include "game/front/menus/Toggle.h"

#include <limits>

namespace SingleSceneTemplate {

using game::SessionManager;
using game::SoundManager;
using game::Toggle;

namespace {

// The first gun of each kind needs no purchase: start marks this one as owned and onEnable marks
// the assault one.
constexpr int kFreeSniper = 0;
constexpr int kFreeAssault = 5;
// No assault gun is stored as equipped until the player equips one.
constexpr int kNoGun = -1;

bool inRange(int gun) {
    return gun >= 0 && gun < Store::kGunCount;
}

// Checks the index against the list itself, because the lists are filled from data and may hold
// fewer than kGunCount entries.
void setAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        Toggle::set(list[static_cast<std::size_t>(index)], shown);
}

void markOwned(int gun) {
    engine::settings().setInt(Store::purchasedKey(gun), 1);
}

// A gun without an economy model gets a name counted from one, so index 3 reads "gun 4".
std::string gunName(int gun) {
    const auto& guns = EconomyManager::_weaponsEconomyModels();
    return gun >= 0 && gun < static_cast<int>(guns.size()) ? guns[static_cast<std::size_t>(gun)].name
                                                           : "gun " + std::to_string(gun + 1);
}

}  // namespace

std::string Store::purchasedKey(int gun) {
    return Constants::KEY_WEAPON_PURCHASED + std::to_string(gun);
}

bool Store::isOwned(int gun) {
    return engine::settings().getInt(purchasedKey(gun), 0) == 1;
}

// Each kind has its own key, so one sniper rifle and one assault rifle can be equipped at the same
// time. With nothing stored, the sniper key falls back to gun 0, while the assault key falls back
// to -1, which matches no gun.
bool Store::isEquipped(int gun) {
    if (gun < kFirstAssault)
        return engine::settings().getInt(Constants::KEY_EQUIPED_WEAPON, kFreeSniper) == gun;
    return engine::settings().getInt(Constants::KEY_EQUIPED_WEAPON_ASSULT, kNoGun) == gun;
}

void Store::onEnable() {
    markOwned(kFreeAssault);
}

void Store::start() {
    previousWeaponIndex = currentWeaponIndex = 0;
    equipedWeaponIndex = engine::settings().getInt(Constants::KEY_EQUIPED_WEAPON, 0);
    // Must come before the button refresh at the end of start, or gun 0 would be offered for sale
    // the first time the store opens.
    markOwned(kFreeSniper);
    // Hides every entry first, so that objects left visible in the scene do not show along with
    // gun 0.
    for (int i = 0; i < kGunCount; ++i) {
        setAt(_weaponsArray, i, false);
        setAt(_weaponInfo, i, false);
        setAt(_highlightedArr, i, false);
    }
    setAt(_weaponsArray, 0, true);
    setAt(_weaponInfo, 0, true);
    setAt(_highlightedArr, 0, true);
    checkifCurrentWeaponPurchasedAndEquiped();
}

// Works out the buttons from the stored state. The three conditions exclude each other: buy when
// not owned, the badge when owned and equipped, equip when owned but not equipped. The price is
// looked up only for a gun still for sale, so a missing price entry is not logged for owned guns.
void Store::checkifCurrentWeaponPurchasedAndEquiped() {
    const bool owned = isOwned(currentWeaponIndex);
    // The badge follows the stored gun of the shown gun's kind, so that equipping an assault rifle does
    // not make the equipped sniper rifle look unequipped.
    const bool equipped = owned && isEquipped(currentWeaponIndex);
    Toggle::set(_buyButton, !owned);
    Toggle::set(_equippedButton, equipped);
    Toggle::set(_equipButton, owned && !equipped);
    // The gun just bought shows its EQUIP button pulsing until it is equipped.
    if (engine::GameObject* equip = _equipButton.get()) {
        if (auto* pulse = equip->getComponent<engine::Pulse>())
            pulse->setEnabled(owned && !equipped && currentWeaponIndex == justBought_);
    }
    Toggle::set(_costImage, !owned);
    if (!owned && _costText) _costText->setText(std::to_string(storePrice(currentWeaponIndex)));
}

// Moves the view by delta and does nothing past either end; it does not wrap around. Between moves
// previousWeaponIndex equals currentWeaponIndex, because CommonNextPrevious levels them, so hiding
// the previous gun hides the one on show.
void Store::step(int delta, bool withHighlight) {
    const int next = currentWeaponIndex + delta;
    if (!inRange(next)) return;
    setAt(_weaponsArray, previousWeaponIndex, false);
    setAt(_weaponInfo, previousWeaponIndex, false);
    if (withHighlight) setAt(_highlightedArr, currentWeaponIndex, false);
    currentWeaponIndex = next;
    setAt(_weaponsArray, currentWeaponIndex, true);
    setAt(_weaponInfo, currentWeaponIndex, true);
    if (withHighlight) setAt(_highlightedArr, currentWeaponIndex, true);
    CommonNextPrevious();
}

void Store::NextButtonClicked() {
    step(+1, true);
}

void Store::PreviousButtonClicked() {
    step(-1, true);
}

void Store::nextBackWeapon(engine::GameObject* btn) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // Only the "previous" tag goes back; a null button or one with another tag goes forward.
    step(btn && btn->tag() == Constants::TAG_BTN_STORE_PREV_WEPN ? -1 : +1, false);
}

// Indes is the paging target and JumpOnRequiredGun makes the move. With eight guns it grows only
// while it is 6 or less, so it stops at 7.
void Store::NextGun() {
    if (Indes <= kGunCount - 2) Indes += 1;
    JumpOnRequiredGun(Indes);
}

void Store::PreviousGun() {
    if (Indes >= 1) Indes -= 1;
    JumpOnRequiredGun(Indes);
}

void Store::JumpOnRequiredGun(int index) {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    // This check has to come before the loops. step refuses to leave 0 to 7, so with an index of 8
    // the first loop would stay at gun 7 and never end. Within the range the loops walk one gun at
    // a time: from gun 2 to gun 5 takes three steps.
    if (!inRange(index)) {
        engine::log::warnf("Store.JumpOnRequiredGun({}): there is no such gun", index);
        return;
    }
    while (currentWeaponIndex < index) NextButtonClicked();
    while (currentWeaponIndex > index) PreviousButtonClicked();
    // The paging buttons carry on from the gun shown, also after a jump from a thumbnail.
    Indes = currentWeaponIndex;
}

// The refresh reads only currentWeaponIndex; levelling the two indexes afterwards prepares the
// next step, which hides by the previous one.
void Store::CommonNextPrevious() {
    checkifCurrentWeaponPurchasedAndEquiped();
    previousWeaponIndex = currentWeaponIndex;
}

void Store::BuyClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (buyCanvasText) {
        buyCanvasText->setText("Buy " + gunName(currentWeaponIndex) + " for " +
                               std::to_string(storePrice(currentWeaponIndex)) + " coins?");
    }
    Toggle::show(buyCanvas);
}

void Store::BuyNoClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::hide(buyCanvas);
}

void Store::BuyYesClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    YesButtonData();
}

// Closes the question, then takes one of three ways. A gun already owned only refreshes the
// buttons, so a repeated confirmation does not pay twice; too few coins brings up the notice;
// otherwise the gun is bought. A balance equal to the price is enough.
void Store::YesButtonData() {
    const int price = storePrice(currentWeaponIndex);
    Toggle::hide(buyCanvas);
    if (isOwned(currentWeaponIndex)) {
        checkifCurrentWeaponPurchasedAndEquiped();
        return;
    }
    if (game::Wallet::balance() < price) {
        Toggle::show(notEnoughCoinsCanvas);
        return;
    }
    buyShownGun(price);
    Toggle::show(gunPurchasedCanvas);
}

// Buys without a question, at the price EconomyManager gives for the gun's current update index.
// No price, a gun already owned or too few coins ends it without a message.
void Store::purchaseButtonAction() {
    const auto price = EconomyManager::weaponPrice(
        currentWeaponIndex, game::PlayerPrefManager::getUpdateIndexOfWeapon(currentWeaponIndex));
    if (!price || isOwned(currentWeaponIndex) || game::Wallet::balance() < *price) return;
    buyShownGun(*price);
}

void Store::buyShownGun(int price) {
    const std::string key = purchasedKey(currentWeaponIndex);
    game::Wallet::spend(price, [&](engine::SettingsStore& store) { store.setInt(key, 1); });
    // Reads ownership back from the settings instead of assuming that the spend went through, so
    // the EQUIP button pulses only for a gun that is really owned.
    if (isOwned(currentWeaponIndex)) justBought_ = currentWeaponIndex;
    checkifCurrentWeaponPurchasedAndEquiped();
}

// Looks the price up in gunsCost. For a missing entry the largest int makes the balance check in
// YesButtonData turn the purchase down for every smaller balance.
int Store::storePrice(int gun) const {
    if (gun >= 0 && gun < static_cast<int>(gunsCost.size())) return gunsCost[static_cast<std::size_t>(gun)];
    engine::log::warnf("Store: the price list has no entry for gun {}", gun);
    // A gun without a price cannot be bought for nothing.
    return std::numeric_limits<int>::max();
}

void Store::OkNotEnoughCoinsClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::hide(notEnoughCoinsCanvas);
}

void Store::OkPurchasedGunClicked() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    Toggle::hide(gunPurchasedCanvas);
}

// Equips the shown gun in its kind's slot. The settings keep the index counted from zero while
// SessionManager gets it counted from one: gun 5 is stored as 5 and handed on as 6. Both must be
// written together, or the session and the stored choice would differ.
void Store::EquipButtonAction() {
    SoundManager::PlayFX(SoundManager::FX::ButtonClick);
    if (!isOwned(currentWeaponIndex)) {
        engine::log::warnf("Store: gun {} is not owned and cannot be equipped", currentWeaponIndex);
        return;
    }
    equipedWeaponIndex = currentWeaponIndex;
    if (currentWeaponIndex >= kFirstAssault) {
        SessionManager::currentSelectedGunIndexAssult() = currentWeaponIndex + 1;
        engine::settings().setInt(Constants::KEY_EQUIPED_WEAPON_ASSULT, currentWeaponIndex);
    } else {
        SessionManager::currentSelectedGunIndex() = currentWeaponIndex + 1;
        engine::settings().setInt(Constants::KEY_EQUIPED_WEAPON, currentWeaponIndex);
    }
    checkifCurrentWeaponPurchasedAndEquiped();
}

void Store::buttonClick(int index) {
    onSTbuttonclick.raise(index);
}

// The strings are the names that scene data refers to, so a renamed member must keep its string or
// the wiring is lost. The shown and previous indexes are left out; start sets them to 0.
void Store::reflect(engine::Reflection<Store>& r) {
    r.field("_buyButton", &Store::_buyButton)
        .field("_equipButton", &Store::_equipButton)
        .field("_equippedButton", &Store::_equippedButton)
        .field("_costImage", &Store::_costImage)
        .field("_costText", &Store::_costText)
        .field("_highlightedArr", &Store::_highlightedArr)
        .field("_weaponsArray", &Store::_weaponsArray)
        .field("_weaponInfo", &Store::_weaponInfo)
        .field("gunsCost", &Store::gunsCost)
        .field("buyCanvas", &Store::buyCanvas)
        .field("notEnoughCoinsCanvas", &Store::notEnoughCoinsCanvas)
        .field("gunPurchasedCanvas", &Store::gunPurchasedCanvas)
        .field("buyCanvasText", &Store::buyCanvasText)
        .field("Indes", &Store::Indes)
        .method("checkifCurrentWeaponPurchasedAndEquiped", &Store::checkifCurrentWeaponPurchasedAndEquiped)
        .method("NextButtonClicked", &Store::NextButtonClicked)
        .method("PreviousButtonClicked", &Store::PreviousButtonClicked)
        .method("nextBackWeapon", &Store::nextBackWeapon)
        .method("NextGun", &Store::NextGun)
        .method("PreviousGun", &Store::PreviousGun)
        .method("JumpOnRequiredGun", &Store::JumpOnRequiredGun)
        .method("CommonNextPrevious", &Store::CommonNextPrevious)
        .method("BuyClicked", &Store::BuyClicked)
        .method("BuyNoClicked", &Store::BuyNoClicked)
        .method("BuyYesClicked", &Store::BuyYesClicked)
        .method("YesButtonData", &Store::YesButtonData)
        .method("OkNotEnoughCoinsClicked", &Store::OkNotEnoughCoinsClicked)
        .method("OkPurchasedGunClicked", &Store::OkPurchasedGunClicked)
        .method("EquipButtonAction", &Store::EquipButtonAction)
        .method("purchaseButtonAction", &Store::purchaseButtonAction)
        .method("buttonClick", &Store::buttonClick);
}

RIDGELINE_COMPONENT(Store, "Store");

}  // namespace SingleSceneTemplate
