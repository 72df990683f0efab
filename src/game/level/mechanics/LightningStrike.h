#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

namespace game {

// One lightning emitter of a storm: asked for its next strike, it waits a random while, then flashes
// its light for a moment and lets its thunder roll.
class LightningStrike : public engine::Component {
public:
    engine::Ref<engine::Light> flashLight;
    engine::Ref<engine::AudioSource> thunder;
    float minStrikeDelay = 1.0f;
    float maxStrikeDelay = 8.0f;
    float flashIntensity = 6.0f;
    float flashSeconds = 0.15f;
    int strikeCount = 0;

    void onDisable() override;

    // A request while a strike is still pending leaves that strike as it is.
    void SetNextStrikeTimer();
    bool isFlashing() const { return flashing_; }

    static void reflect(engine::Reflection<LightningStrike>& r);

private:
    engine::Sequence Strike(float delay);
    void endFlash();

    bool flashing_ = false;
    float restIntensity_ = 0.0f;
};

}  // namespace game
