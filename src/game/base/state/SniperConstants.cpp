/*
 * Keeps the daily bonus state in the settings store, one key per value. The setters do not call
 * save themselves.
 */
#include "game/base/state/SniperConstants.h"

#include "engine/platform/Settings.h"

namespace Sniper {

void Constants::SetDailyBonusDontShowAgain(int value) {
    engine::settings().setInt(DAILY_BONUS_DONT_SHOW_AGAIN, value);
}

int Constants::GetDailyBonusDontShowAgain() {
    return engine::settings().getInt(DAILY_BONUS_DONT_SHOW_AGAIN, 1);
}

void Constants::SetDailyBonusNumber(int value) {
    engine::settings().setInt(DAILY_BONUS_NUMBER, value);
}

int Constants::GetDailyBonusNumber() {
    return engine::settings().getInt(DAILY_BONUS_NUMBER, 0);
}

// Expects the text made by TimeManagement::serialise, since lastBonusTime reads it back and treats
// other text as no bonus.
void Constants::SetDailyBonusLastTime(const std::string& value) {
    engine::settings().setString(DAILY_BONUS_LAST_TIME, value);
}

std::string Constants::GetDailyBonusLastTime() {
    return engine::settings().getString(DAILY_BONUS_LAST_TIME, "");
}

}  // namespace Sniper
