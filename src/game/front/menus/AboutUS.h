#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace game {

// The about page: its two navigation buttons go to the menu controller through onAUbuttonclick
// (0 the maker's page in the store, 1 back to the main menu); its page buttons open outside pages.
class AboutUS : public engine::Component {
public:
    using AUButtonClick = void(int index);
    static inline engine::Event<AUButtonClick> onAUbuttonclick;

    void buttonClick(int index);
    // 0..3 the maker's social pages, 4 the privacy policy; any other index opens nothing.
    void btnAction(int index);

    static void reflect(engine::Reflection<AboutUS>& r);
};

}  // namespace game
