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

// The level list of the selected mode: which levels are open, the chosen level's heading, the check
// that the equipped sniper gun is at least the one the game data recommends, an interstitial on every
// second start request, and the button event GameManager acts on (0 start, 1 and 2 the store).
class LevelSelection : public engine::Component {
public:
    using LSButtonClick = void(int index);
    static inline engine::Event<LSButtonClick> onLSbuttonclick;

    static inline const std::string IS_ALTERNATE_LS_AD = "IS_ALTERNATE_LS_AD";

    // Child i is the button of level i; its child 1 is the lock picture.
    engine::Ref<engine::GameObject> levelsContent;
    engine::Ref<engine::GameObject> levelLocked;
    engine::Ref<engine::GameObject> recommendedGun;
    engine::Ref<engine::GameObject> recommendedWeapon;
    engine::Ref<engine::GameObject> _equipped;
    engine::Ref<engine::GameObject> _unequipped;
    engine::Ref<engine::GameObject> _buy;
    engine::Ref<engine::GameObject> _playbutton;
    engine::Ref<engine::GameObject> _infoDialogue;
    std::vector<engine::Ref<engine::GameObject>> _headings;
    // The recommended-gun dialog's message, naming the gun to buy.
    engine::Ref<engine::Text> recommendedGunText;
    bool isAlternate = false;

    void onEnable() override;

    void UnlockLevels();
    void LevelClicked(int index);
    void buttonClick(int index);
    void PlayClicked();
    void HideRecommendedGuns();
    void LevelLockedOkClicked();
    void CloseDialogue(engine::GameObject* obj);

    // The highest open level index of the stored mode.
    static int modeCounter();

    static void reflect(engine::Reflection<LevelSelection>& r);

private:
    void showHeading(int levelIndex);
    bool gunBelowRecommendation(int levelIndex) const;
    void describeRecommendedGun(int levelIndex);
};

}  // namespace SingleSceneTemplate
