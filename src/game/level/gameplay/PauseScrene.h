#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

// The pause screen: the objective as a reminder, Resume, Restart and Home, told apart by tag, and the
// settings.
class PauseScrene : public engine::Component {
public:
    static inline engine::Event<void(engine::GameObject*)> onPausebuttonclick;

    engine::Ref<engine::Text> gpText;
    // The settings panel the screen's settings button opens over it.
    engine::Ref<engine::GameObject> settings;

    void buttonClick(engine::GameObject* btn);
    void SettingsButtonClicked();

    static void reflect(engine::Reflection<PauseScrene>& r);
};

}  // namespace game
