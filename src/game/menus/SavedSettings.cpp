/*
 * Sets a value in the settings store and saves the store at once, so each call costs a save.
 */
#include "game/menus/SavedSettings.h"

#include "engine/platform/Settings.h"

namespace game {

void SavedSettings::writeInt(const std::string& key, int value) {
    engine::settings().setInt(key, value);
    engine::settings().save();
}

void SavedSettings::writeFloat(const std::string& key, float value) {
    engine::settings().setFloat(key, value);
    engine::settings().save();
}

}  // namespace game
