#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace SingleSceneTemplate {

// A second main-menu button source with its own event; nothing in the game listens to it.
class MainMenuLive : public engine::Component {
public:
    using MMButtonClick = void(int index);
    static inline engine::Event<MMButtonClick> onMMbuttonclick;

    void buttonClick(int index) { onMMbuttonclick.raise(index); }

    static void reflect(engine::Reflection<MainMenuLive>& r) {
        r.method("buttonClick", &MainMenuLive::buttonClick);
    }
};

}  // namespace SingleSceneTemplate
