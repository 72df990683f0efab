#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

namespace game {

class CharacterBehaviour;

// A walking character stops at a waypoint, stands while a briefcase changes hands, and walks on;
// any character's alert cuts the exchange short.
class BreifcaseExchange : public engine::Component {
public:
    static constexpr float kHandOverSeconds = 2.0f;

    engine::Ref<CharacterBehaviour> _characterBehav;
    engine::Ref<engine::GameObject> briefCase;
    int talkingTime = 10;

    void onEnable() override;
    void start() override;
    void onDisable() override;

    void StopForBriefcaseExchanging();
    void CharacterBehaviour_OnCharacterAlert(engine::GameObject* character);

    static void reflect(engine::Reflection<BreifcaseExchange>& r);

private:
    engine::Sequence ResumeWalk();
    bool carrying() const;
};

}  // namespace game
