#pragma once

#include <string>

namespace Sniper {

// The daily bonus's stored keys and their accessors (not the keys of SingleSceneTemplate::Constants).
class Constants {
public:
    static inline const std::string DAILY_BONUS_DONT_SHOW_AGAIN = "DAILY_BONUS_DONT_SHOW_AGAIN";
    static inline const std::string DAILY_BONUS_NUMBER = "DAILY_BONUS_NUMBER_";
    static inline const std::string DAILY_BONUS_LAST_TIME = "DAILY_BONUS_LAST_TIME_";
    static inline const std::string COMING_FROM_GAMEPLAY = "COMING_FROM_GAMEPLAY";

    // 1 when an offer is due (absent: 1), 0 once the bonus was taken.
    static void SetDailyBonusDontShowAgain(int value);
    static int GetDailyBonusDontShowAgain();
    // The index in the series of the bonus to offer next (absent: 0).
    static void SetDailyBonusNumber(int value);
    static int GetDailyBonusNumber();
    // The moment of the last bonus as signed decimal text of a serialised date-time; empty when absent.
    static void SetDailyBonusLastTime(const std::string& value);
    static std::string GetDailyBonusLastTime();
};

}  // namespace Sniper
