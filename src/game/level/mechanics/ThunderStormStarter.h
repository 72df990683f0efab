#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace game {

// Keeps a storm going: from the first frame it asks its lightning emitters, now and then, to schedule
// their next strike; each emitter picks its own moment.
class ThunderStormStarter : public engine::Component {
public:
    static constexpr float kFirstRequestSeconds = 2.0f;
    static constexpr float kRequestIntervalSeconds = 10.0f;

    std::vector<engine::Ref<engine::GameObject>> thunderStormObjects;

    void start() override;

    static void reflect(engine::Reflection<ThunderStormStarter>& r);

private:
    engine::Sequence requestStrikes();
};

}  // namespace game
