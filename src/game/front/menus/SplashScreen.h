#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// The title card the game starts on: after `showSeconds` of game time it goes through the loading
// scene to the menu scene.
class SplashScreen : public engine::Component {
public:
    float showSeconds = 2;

    void start() override;

    static void reflect(engine::Reflection<SplashScreen>& r);

private:
    engine::Sequence ShowThenLoad();
};

}  // namespace game
