#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace SingleSceneTemplate {

// A developer's button that reloads the experiments scene at once.
class TestScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "GameScene-Experiments";

    void restartScene();

    static void reflect(engine::Reflection<TestScene>& r);
};

}  // namespace SingleSceneTemplate
