/*
 * Turns the stored slider value into a step of 0, 1 or 2 and uses it as the index into three
 * parallel tables: render shares, shadow modes and labels. load only reads, so its result has to
 * go through apply before it affects rendering.
 */
#include "game/front/menus/QualitySettings.h"

#include "engine/render/RenderQuality.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SavedSettings.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kShareAtLevel[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
const char* const kLabels[] = {"LOW", "MEDIUM", "HIGH"};
const engine::ShadowQuality kShadowsAtLevel[] = {engine::ShadowQuality::Off, engine::ShadowQuality::Low,
                                                 engine::ShadowQuality::High};

}  // namespace

float QualitySettings::load() {
    return SavedSettings::readFloat(SingleSceneTemplate::Constants::quality, kDefault, kLowest, kHighest);
}

// Rounds to the nearest step, then clamps so that the result is a valid table index: 0.4 gives 0,
// 1.4 gives 1, and 2.7 rounds to 3 and is cut to 2.
int QualitySettings::level(float value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 2);
}

std::string QualitySettings::label(float value) {
    return kLabels[level(value)];
}

void QualitySettings::apply(float value) {
    engine::RenderQuality& q = engine::RenderQuality::current();
    q.drawDistance = kShareAtLevel[level(value)];
    q.particleDensity = kShareAtLevel[level(value)];
    q.shadows = kShadowsAtLevel[level(value)];
}

void QualitySettings::store(float value) {
    SavedSettings::writeFloat(SingleSceneTemplate::Constants::quality, std::clamp(value, kLowest, kHighest));
    apply(value);
}

}  // namespace game
