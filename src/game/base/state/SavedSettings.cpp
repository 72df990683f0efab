/*
 * Writes settings with an immediate save, and reads them with checks in a fixed order: presence,
 * type, then range. An absent key gives the default silently; a rejected value goes through
 * fallBack, which logs the reason. Reads do not correct the stored value.
 */
#include "game/base/state/SavedSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

template <typename T>
T fallBack(const std::string& key, T def, const std::string& why) {
    engine::log::warnf("settings: stored '{}' {}; using the default {}", key, why, def);
    return def;
}

}  // namespace

void SavedSettings::writeInt(const std::string& key, int value) {
    engine::settings().setInt(key, value);
    engine::settings().save();
}

void SavedSettings::writeFloat(const std::string& key, float value) {
    engine::settings().setFloat(key, value);
    engine::settings().save();
}

float SavedSettings::readFloat(const std::string& key, float def, float min, float max) {
    engine::SettingsStore& store = engine::settings();
    if (!store.hasKey(key)) return def;
    // NaN marks a value that could not be read. It must be tested before the range, because both
    // comparisons are false for NaN and would let it through.
    const float value = store.getFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(value)) return fallBack(key, def, "is not a number");
    if (value < min || value > max)
        return fallBack(key, def, fmt::format("= {} is outside {}..{}", value, min, max));
    return value;
}

int SavedSettings::readInt(const std::string& key, int def, int min, int max) {
    engine::SettingsStore& store = engine::settings();
    if (!store.hasKey(key)) return def;
    // No whole number is both of these, so a row of another type shows as the two disagreeing.
    const int a = store.getInt(key, std::numeric_limits<int>::min());
    // A stored 7 comes back as 7 from both calls, while an unreadable value returns the two
    // different defaults.
    const int b = store.getInt(key, std::numeric_limits<int>::max());
    if (a != b) return fallBack(key, def, "is not a whole number");
    if (a < min || a > max) return fallBack(key, def, fmt::format("= {} is outside {}..{}", a, min, max));
    return a;
}

// Only 0 and 1 are in range, so a stored 2 gives the default, not true.
bool SavedSettings::readFlag(const std::string& key, bool def) {
    return readInt(key, def ? 1 : 0, 0, 1) == 1;
}

}  // namespace game
