/*
 * Tests the gun store of the menu scene: paging, buying, equipping, and what ends up in the
 * settings. openStore() writes the settings, loads the scene with the store showing, and the tests
 * then press tagged buttons or call the Store directly where no button is on offer. Outcomes are
 * compared in several places at once, namely the visible widgets, the stored keys, the session and
 * the wallet. Gun indices count from 0 in code and keys, but from 1 in widget names and in the
 * session.
 */
#include "game/front/menus/SceneWorld.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pulse.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/base/wallet/HeaderFooter.h"
#include "game/base/wallet/Wallet.h"
#include "game/front/menus/GameManager.h"
#include "game/front/menus/Store.h"

#include <stdexcept>
#include <string>

using game::SessionManager;
using SingleSceneTemplate::Constants;
using SingleSceneTemplate::Store;

namespace {

constexpr const char* kStore = "Menu Canvas/Store";

struct StoreTest : scene_world::SceneWorld {
    // Keys a test needs on opening must be stored before this call. The screen number 2 makes the
    // scene come up on the store. The result of closeAdvert() is ignored, since it is false when
    // no advert is showing.
    void openStore(int coins) {
        storeInt(Constants::WELCOME_BONUS, 1);
        storeInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        storeInt(Constants::rateUs, 1);
        storeInt(Constants::coins, coins);
        SessionManager::screenNo() = 2;
        load("MenuScene");
        closeAdvert();
    }
    // Dereferences the lookup, so it may only be called while the store is on screen.
    Store& store() { return *find(kStore)->getComponent<Store>(); }
    bool showing(const std::string& part) { return shown(std::string(kStore) + "/" + part); }
    // What the buttons under the shown gun offer.
    std::string offer() {
        // Joins the visible parts with a plus sign, in the order of the list, so a gun for sale
        // reads "Buy+Cost".
        std::string s;
        for (const char* part : {"Buy", "Equip", "Equipped", "Cost"}) {
            if (showing(part)) s += std::string(s.empty() ? "" : "+") + part;
        }
        return s;
    }
    int shownPicture() {
        int found = -1;
        for (int k = 0; k < 8; ++k) {
            // Gives the index of the single visible picture, -1 if there is none and -2 as soon as
            // a second one shows.
            if (showing("Guns/Gun " + std::to_string(k + 1))) found = found == -1 ? k : -2;
        }
        return found;
    }
    int coins() { return game::HeaderFooter::Instance->TotalCoins(); }
};

TEST_F(StoreTest, TheFreeGunsAreOwnedAndTheStoredSniperIsEquipped) {
    openStore(0);
    // openStore() writes neither key and there are no coins, so these two guns must have been
    // granted by opening the store.
    EXPECT_EQ(storedInt("KEY_WEAPON_PURCHASED0"), 1);
    EXPECT_EQ(storedInt("KEY_WEAPON_PURCHASED5"), 1);
    EXPECT_EQ(store().currentWeaponIndex, 0);
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_TRUE(showing("Gun Info/Info 1"));
    EXPECT_TRUE(showing("Thumbs/Thumb 1/Highlight"));
    EXPECT_EQ(offer(), "Equipped");
    EXPECT_EQ(text(std::string(kStore) + "/Gun Info/Info 1/Name"), "Ranger 243");
    EXPECT_EQ(text(std::string(kStore) + "/Gun Info/Info 1/Zoom/Value"), "6X");
}

TEST_F(StoreTest, BuyingNeedsTheWholePriceAndDoesNotEquip) {
    struct Case {
        int coins;
        bool bought;
    };
    // The order matters, because restart() keeps the save directory. The failed purchase leaves
    // gun 1 unowned for the second case, whereas after a successful one the store would no longer
    // offer it for sale. One coin separates the cases: 1499 is refused, and 1500 is accepted and
    // leaves 0.
    for (const Case& c : {Case{1499, false}, Case{1500, true}}) {
        SCOPED_TRACE(c.coins);
        restart();
        openStore(c.coins);
        ASSERT_TRUE(press("TAG_BTN_STORE_NEXT_WEPN"));
        EXPECT_EQ(offer(), "Buy+Cost");
        EXPECT_EQ(text(std::string(kStore) + "/Cost/Price"), "1500");
        ASSERT_TRUE(press("TAG_BTN_STORE_BUY"));
        EXPECT_EQ(text(std::string(kStore) + "/Buy Dialog/Panel/Message"), "Buy Stalker 308 for 1500 coins?");
        ASSERT_TRUE(press("TAG_BTN_STORE_BUY_YES"));
        EXPECT_FALSE(showing("Buy Dialog"));
        EXPECT_EQ(showing("Not Enough Coins"), !c.bought);
        EXPECT_EQ(showing("Gun Purchased"), c.bought);
        EXPECT_EQ(storedInt("KEY_WEAPON_PURCHASED1"), c.bought ? 1 : 0);
        EXPECT_EQ(storedInt(Constants::coins), c.bought ? 0 : c.coins);
        EXPECT_EQ(coins(), c.bought ? 0 : c.coins);
        EXPECT_EQ(offer(), c.bought ? "Equip" : "Buy+Cost");
        // Buying leaves the equipped gun alone: index 0 in the settings, which is 1 in the
        // session.
        EXPECT_EQ(storedInt(Constants::KEY_EQUIPED_WEAPON), 0);
        EXPECT_EQ(SessionManager::currentSelectedGunIndex(), 1);
    }
}

TEST_F(StoreTest, AfterAPurchaseTheEquipButtonPulsesUntilTheGunIsEquipped) {
    storeInt("KEY_WEAPON_PURCHASED2", 1);  // owned before: its EQUIP stays calm
    openStore(1500);
    ASSERT_TRUE(press("TAG_BTN_STORE_NEXT_WEPN"));
    ASSERT_TRUE(press("TAG_BTN_STORE_BUY"));
    ASSERT_TRUE(press("TAG_BTN_STORE_BUY_YES"));
    ASSERT_TRUE(press("TAG_BTN_STORE_PURCHASED_OK"));
    ASSERT_EQ(offer(), "Equip");
    engine::GameObject* equip = find(std::string(kStore) + "/Equip");
    ASSERT_TRUE(equip);
    auto* image = equip->getComponent<engine::Image>();
    auto* glow = equip->getComponent<engine::Pulse>();
    ASSERT_TRUE(image && glow);
    // The colour at rest, against which the later checks measure the glow.
    const engine::Color own = image->color;
    auto towardsHighlight = [&] {
        const engine::Vec3 c(image->color.r, image->color.g, image->color.b);
        const engine::Vec3 from(own.r, own.g, own.b),
            to(glow->highlight.r, glow->highlight.g, glow->highlight.b);
        // Projects the current colour onto the line from the resting colour to the highlight: 0 is
        // at rest, 1 is the full highlight, and a colour midway gives 0.5. The two colours must
        // differ, or this divides by zero.
        return glm::dot(c - from, to - from) / glm::dot(to - from, to - from);
    };
    EXPECT_TRUE(glow->enabled());
    seconds(glow->period / 2);
    EXPECT_GT(towardsHighlight(), 0.8f) << "half a beat in, the button glows";
    seconds(glow->period / 2);
    EXPECT_LT(towardsHighlight(), 0.2f) << "and a whole beat brings it back";

    // Another owned gun is offered calmly; the new one pulses again when shown again.
    ASSERT_TRUE(press("TAG_BTN_STORE_NEXT_WEPN"));
    EXPECT_EQ(offer(), "Equip");
    EXPECT_FALSE(glow->enabled());
    seconds(glow->period / 2);
    // Paging to a gun that should not pulse must also restore the colour, not just stop the pulse
    // at whatever tint it had reached.
    EXPECT_LT(towardsHighlight(), 0.01f);
    ASSERT_TRUE(press("TAG_BTN_STORE_PREV_WEPN"));
    EXPECT_TRUE(glow->enabled());

    // Half a beat brings the button near its highlight before it is pressed, so the last check
    // would catch a tint left behind.
    seconds(glow->period / 2);
    ASSERT_TRUE(press("TAG_BTN_STORE_EQUIP"));
    EXPECT_EQ(offer(), "Equipped");
    EXPECT_FALSE(glow->enabled());
    EXPECT_LT(towardsHighlight(), 0.01f) << "the button keeps its own colour for the next time it shows";
}

TEST_F(StoreTest, AnOwnedGunIsNeverChargedAgain) {
    storeInt("KEY_WEAPON_PURCHASED1", 1);
    openStore(5000);
    store().JumpOnRequiredGun(1);
    // Both ways to buy are called directly, because an owned gun has no buy button. The single
    // check afterwards covers them both, as a charge by either would lower the 5000.
    store().YesButtonData();
    store().purchaseButtonAction();
    EXPECT_EQ(storedInt(Constants::coins), 5000);
}

TEST_F(StoreTest, TheDirectPurchaseChargesTheGameDataPrice) {
    openStore(5000);
    // Changed before the jump, so that the label picks it up. The label then reads 1200 while the
    // purchase still takes 1500, leaving 3500. A charge taken from the label would leave 3800.
    store().gunsCost[1] = 1200;
    store().JumpOnRequiredGun(1);
    EXPECT_EQ(text(std::string(kStore) + "/Cost/Price"), "1200");
    store().purchaseButtonAction();
    EXPECT_EQ(storedInt(Constants::coins), 3500);
    EXPECT_EQ(storedInt("KEY_WEAPON_PURCHASED1"), 1);
}

TEST_F(StoreTest, EquippingIsPerKindAndBothEquippedGunsShowTheirBadge) {
    storeInt("KEY_WEAPON_PURCHASED6", 1);
    storeInt("KEY_WEAPON_PURCHASED2", 1);
    storeInt(Constants::KEY_EQUIPED_WEAPON, 2);
    openStore(0);
    store().JumpOnRequiredGun(6);
    EXPECT_EQ(offer(), "Equip");
    ASSERT_TRUE(press("TAG_BTN_STORE_EQUIP"));
    // Gun 6 goes under the assault key, as 6 in the settings and 7 in the session, while the other
    // key keeps its 2.
    EXPECT_EQ(storedInt(Constants::KEY_EQUIPED_WEAPON_ASSULT), 6);
    EXPECT_EQ(SessionManager::currentSelectedGunIndexAssult(), 7);
    EXPECT_EQ(storedInt(Constants::KEY_EQUIPED_WEAPON), 2);
    EXPECT_EQ(offer(), "Equipped");

    // The sniper rifle stays equipped beside the assault rifle.
    store().JumpOnRequiredGun(2);
    EXPECT_EQ(offer(), "Equipped");
    store().JumpOnRequiredGun(1);
    EXPECT_EQ(offer(), "Buy+Cost");
    // Called directly because the equip button is hidden for a gun that is not owned. The action
    // itself has to refuse.
    store().EquipButtonAction();
    EXPECT_EQ(storedInt(Constants::KEY_EQUIPED_WEAPON), 2) << "a gun not owned is not equipped";
    store().JumpOnRequiredGun(0);
    ASSERT_TRUE(press("TAG_BTN_STORE_EQUIP"));
    EXPECT_EQ(storedInt(Constants::KEY_EQUIPED_WEAPON), 0);
    EXPECT_EQ(SessionManager::currentSelectedGunIndex(), 1);
}

TEST_F(StoreTest, PagingStaysWithinTheEightGuns) {
    openStore(0);
    ASSERT_TRUE(press("TAG_BTN_STORE_PREV_WEPN"));
    EXPECT_EQ(store().currentWeaponIndex, 0);
    EXPECT_EQ(store().Indes, 0);
    // Seven presses reach the last gun, index 7, and the other two must leave it there.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(press("TAG_BTN_STORE_NEXT_WEPN"));
    EXPECT_EQ(store().currentWeaponIndex, 7);
    EXPECT_EQ(store().Indes, 7);
    EXPECT_EQ(shownPicture(), 7);
    EXPECT_TRUE(showing("Thumbs/Thumb 8/Highlight"));
    EXPECT_FALSE(showing("Thumbs/Thumb 7/Highlight"));

    // An index outside the guns changes nothing (and must not page forever).
    store().JumpOnRequiredGun(9);
    store().JumpOnRequiredGun(-1);
    EXPECT_EQ(store().currentWeaponIndex, 7);
}

TEST_F(StoreTest, AJumpPassesThroughTheGunsBetweenAndPagingGoesOnFromIt) {
    openStore(0);
    store().JumpOnRequiredGun(1);
    // Button 5 stands for index 4. Starting from gun 1, the jump crosses guns 2 and 3, and the
    // highlight loop below checks that none of the thumbs before the target stays lit.
    ASSERT_TRUE(press("TAG_BTN_STORE_GUN_5"));
    EXPECT_EQ(store().currentWeaponIndex, 4);
    EXPECT_EQ(store().previousWeaponIndex, 4);
    EXPECT_EQ(shownPicture(), 4);
    EXPECT_EQ(offer(), "Buy+Cost");
    EXPECT_EQ(text(std::string(kStore) + "/Cost/Price"), "6000");
    for (int k : {0, 1, 2, 3})
        EXPECT_FALSE(showing("Thumbs/Thumb " + std::to_string(k + 1) + "/Highlight")) << k;
    // Going one forward and one back shows that paging counts from the gun jumped to, not from
    // where the jump began.
    ASSERT_TRUE(press("TAG_BTN_STORE_NEXT_WEPN"));
    EXPECT_EQ(store().currentWeaponIndex, 5);
    ASSERT_TRUE(press("TAG_BTN_STORE_PREV_WEPN"));
    EXPECT_EQ(store().currentWeaponIndex, 4);
}

TEST_F(StoreTest, NavigationButtonsRaiseTheStoreEvent) {
    openStore(0);
    ASSERT_TRUE(press("TAG_BTN_STBACK"));
    // openStore() set the screen number to 2, so 0 can only come from the back button.
    EXPECT_EQ(SessionManager::screenNo(), 0);
    EXPECT_TRUE(shown("Menu Canvas/Main Menu"));
    EXPECT_FALSE(shown(kStore));
}

TEST_F(StoreTest, ACoinChangeAndItsKeysAreOneTransaction) {
    openStore(2000);
    // The callback writes its key and then throws. The exception must reach the caller, and
    // neither the key nor the coin change may remain, in the settings or in the header's total.
    EXPECT_THROW(game::Wallet::spend(1500,
                                     [](engine::SettingsStore& s) {
                                         s.setInt("KEY_WEAPON_PURCHASED3", 1);
                                         throw std::runtime_error("crash in the middle");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(storedInt(Constants::coins), 2000);
    EXPECT_EQ(storedInt("KEY_WEAPON_PURCHASED3"), 0);
    EXPECT_EQ(coins(), 2000);

    game::Wallet::spend(1500, [](engine::SettingsStore& s) { s.setInt("KEY_WEAPON_PURCHASED3", 1); });
    // A second connection sees only what has really been written to the file: 2000 - 1500 = 500
    // coins together with the gun's key. The default of -1 tells a missing key from a stored 0.
    auto other = engine::SettingsStore::open(saveDir.str());
    EXPECT_EQ(other->getInt(Constants::coins, -1), 500);
    EXPECT_EQ(other->getInt("KEY_WEAPON_PURCHASED3", -1), 1);
    EXPECT_EQ(text("HeaderFooter/Header/Coins/Value"), "500");
}

}  // namespace
