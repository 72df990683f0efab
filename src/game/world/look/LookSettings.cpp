/*
 * Reads the aim options from the settings store and writes them back one at a time, with the two
 * speeds clamped before they are written; after a write the whole set is loaded again and raised
 * to the listeners.
 */
#include "game/world/look/LookSettings.h"

#include "game/base/state/SavedSettings.h"

#include <algorithm>

namespace game {

LookSettings LookSettings::load() {
    LookSettings s;
    s.sensitivity =
        SavedSettings::readFloat(kSensitivityKey, kDefaultSensitivity, kMinSensitivity, kMaxSensitivity);
    s.scopedSensitivity = SavedSettings::readFloat(kScopedSensitivityKey, kDefaultScopedSensitivity,
                                                   kMinScopedSensitivity, kMaxScopedSensitivity);
    s.invertY = SavedSettings::readFlag(kInvertYKey, false);
    return s;
}

void LookSettings::storeSensitivity(float degreesPerPixel) {
    SavedSettings::writeFloat(kSensitivityKey, std::clamp(degreesPerPixel, kMinSensitivity, kMaxSensitivity));
    // Loaded after the write, so listeners get the new value together with the two options that
    // did not change.
    onChanged.raise(load());
}

void LookSettings::storeScopedSensitivity(float scale) {
    SavedSettings::writeFloat(kScopedSensitivityKey,
                              std::clamp(scale, kMinScopedSensitivity, kMaxScopedSensitivity));
    onChanged.raise(load());
}

void LookSettings::storeInvertY(bool invert) {
    SavedSettings::writeInt(kInvertYKey, invert ? 1 : 0);
    onChanged.raise(load());
}

}  // namespace game
