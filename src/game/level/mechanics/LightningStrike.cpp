/*
 * Plays one strike per request as a named sequence: a random wait, a flash with thunder, then the
 * light back at its earlier intensity. flashing_ marks that restIntensity_ holds a value to
 * restore, and endFlash, reached from the end of the sequence or from onDisable, clears it so that
 * each flash is undone once.
 */
#include "game/level/mechanics/LightningStrike.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "game/base/sound/SoundManager.h"

#include <algorithm>

namespace game {

void LightningStrike::SetNextStrikeTimer() {
    if (isSequenceRunning("Strike")) return;
    // Keeps the range from being negative or reversed: delays of -2 and 3 give 0 to 3, and 8 and 1
    // give 1 to 1.
    const float low = std::max(0.0f, std::min(minStrikeDelay, maxStrikeDelay));
    const float high = std::max(low, maxStrikeDelay);
    startSequence("Strike", Strike(engine::Random::range(low, high)));
}

engine::Sequence LightningStrike::Strike(float delay) {
    co_await engine::waitSeconds(delay);
    ++strikeCount;
    if (engine::Light* light = flashLight.get()) {
        // Taken at each strike, before the overwrite, so a light changed between strikes returns
        // to its newer intensity.
        restIntensity_ = light->intensity;
        light->intensity = flashIntensity;
        flashing_ = true;
    }
    if (engine::AudioSource* voice = thunder.get()) {
        if (const SoundManager* sounds = SoundManager::Instance.get())
            voice->setVolume(sounds->SoundVolume());
        voice->play();
    }
    co_await engine::waitSeconds(flashSeconds);
    endFlash();
}

// A strike cut short by the level going away must not leave the sky lit.
void LightningStrike::onDisable() {
    endFlash();
}

void LightningStrike::endFlash() {
    if (!flashing_) return;
    flashing_ = false;
    if (engine::Light* light = flashLight.get()) light->intensity = restIntensity_;
}

// ThunderStormStarter sends SetNextStrikeTimer by name, so a rename must be made there too.
void LightningStrike::reflect(engine::Reflection<LightningStrike>& r) {
    r.field("flashLight", &LightningStrike::flashLight)
        .field("thunder", &LightningStrike::thunder)
        .field("minStrikeDelay", &LightningStrike::minStrikeDelay)
        .field("maxStrikeDelay", &LightningStrike::maxStrikeDelay)
        .field("flashIntensity", &LightningStrike::flashIntensity)
        .field("flashSeconds", &LightningStrike::flashSeconds)
        .method("SetNextStrikeTimer", &LightningStrike::SetNextStrikeTimer);
}

RIDGELINE_COMPONENT(LightningStrike, "LightningStrike");

}  // namespace game
