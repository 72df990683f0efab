#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace SingleSceneTemplate {

// A store panel that shows one gun's figures as the game data gives them (the gun as bought), so the
// scene never repeats the catalogue. Unwired texts are left out.
class GunStatsPanel : public engine::Component {
public:
    int gunIndex = 0;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> zoomText;
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> fireRateText;
    engine::Ref<engine::Text> clipText;

    void onEnable() override;

    static void reflect(engine::Reflection<GunStatsPanel>& r);
};

}  // namespace SingleSceneTemplate
