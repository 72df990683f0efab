#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace SingleSceneTemplate {

// The weapon store: eight guns shown one at a time (0-4 sniper rifles, 5-7 assault rifles), bought with
// the wallet's coins and equipped per kind. The equipped guns are stored and copied to SessionManager
// for the gameplay scene. Its button event goes to GameManager: 0 start the level, 1 the store, 2 the
// main menu, 3 the level selection.
class Store : public engine::Component {
public:
    using STButtonClick = void(int index);
    static inline engine::Event<STButtonClick> onSTbuttonclick;

    static constexpr int kGunCount = 8;
    static constexpr int kFirstAssault = 5;

    engine::Ref<engine::GameObject> _buyButton;
    engine::Ref<engine::GameObject> _equipButton;
    engine::Ref<engine::GameObject> _equippedButton;
    engine::Ref<engine::GameObject> _costImage;
    engine::Ref<engine::Text> _costText;
    std::vector<engine::Ref<engine::GameObject>> _highlightedArr;
    std::vector<engine::Ref<engine::GameObject>> _weaponsArray;
    std::vector<engine::Ref<engine::GameObject>> _weaponInfo;
    std::vector<int> gunsCost;
    engine::Ref<engine::GameObject> buyCanvas;
    engine::Ref<engine::GameObject> notEnoughCoinsCanvas;
    engine::Ref<engine::GameObject> gunPurchasedCanvas;
    // The confirmation's question, naming the gun and its price.
    engine::Ref<engine::Text> buyCanvasText;
    int equipedWeaponIndex = 0;
    int previousWeaponIndex = 0;
    int currentWeaponIndex = 0;
    int Indes = 0;

    void onEnable() override;
    void start() override;

    void checkifCurrentWeaponPurchasedAndEquiped();
    void NextButtonClicked();
    void PreviousButtonClicked();
    void nextBackWeapon(engine::GameObject* btn);
    void NextGun();
    void PreviousGun();
    void JumpOnRequiredGun(int index);
    void CommonNextPrevious();
    void BuyClicked();
    void BuyNoClicked();
    void BuyYesClicked();
    void YesButtonData();
    void OkNotEnoughCoinsClicked();
    void OkPurchasedGunClicked();
    void EquipButtonAction();
    void purchaseButtonAction();
    void buttonClick(int index);

    static std::string purchasedKey(int gun);
    static bool isOwned(int gun);
    // Whether `gun` is the stored equipped gun of its kind.
    static bool isEquipped(int gun);

    static void reflect(engine::Reflection<Store>& r);

private:
    void step(int delta, bool withHighlight);
    int storePrice(int gun) const;
    // Takes `price` coins and marks the shown gun owned in one transaction.
    void buyShownGun(int price);

    int justBought_ = -1;
};

}  // namespace SingleSceneTemplate
