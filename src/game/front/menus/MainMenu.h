#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace SingleSceneTemplate {

// The main menu: the mode choice with its locks (Snow opens once Day level index 4 is unlocked, Night
// once index 9 is), the rating prompt's counter and the back key's exit request. Its button event goes
// to GameManager: 0 opens the store, 1 the about page.
class MainMenu : public engine::Component {
public:
    using MMButtonClick = void(int index);
    static inline engine::Event<MMButtonClick> onMMbuttonclick;

    static constexpr int kSnowOpensAbove = 3;
    static constexpr int kNightOpensAbove = 8;
    static constexpr int kRatePromptEvery = 3;
    static constexpr float kBackKeyRepeatSeconds = 1;

    engine::Ref<engine::GameObject> aboutUs;
    engine::Ref<engine::GameObject> rateUs;
    engine::Ref<engine::GameObject> dialogueDifficultyLevel;
    engine::Ref<engine::GameObject> snowCardLock;
    engine::Ref<engine::GameObject> nightCardLock;
    engine::Ref<engine::Button> snowCardBtn;
    engine::Ref<engine::Button> nightCardBtn;
    bool once = false;

    void start() override;
    void onEnable() override;
    void update() override;

    void DiffucultyLevel();
    void ModSelection(int mod);
    void buttonClick(int index);
    void SnowLocked();
    void NightLocked();

    static void reflect(engine::Reflection<MainMenu>& r);

private:
    engine::Sequence EnableOnce();
};

}  // namespace SingleSceneTemplate
