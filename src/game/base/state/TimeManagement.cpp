/*
 * Compares the current time with the stored time of the last bonus and raises the offer flag when
 * the difference counts at least a day. The first component to wake becomes the kept instance, and
 * each one that wakes runs the comparison.
 */
#include "game/base/state/TimeManagement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/base/state/SniperConstants.h"

#include <charconv>
#include <cstdint>

namespace Sniper {

void TimeManagement::awake() {
    if (!instance) {
        engine::settings().setInt(Constants::COMING_FROM_GAMEPLAY, 0);
        instance = this;
        world().keepAlive(&gameObject());
    } else {
        world().destroy(&gameObject());
    }
    GetTheTimeDifference();
}

void TimeManagement::GetTheTimeDifference() {
    currentDate = engine::DateTime::now();
    // With no stored time the difference is zero, so the flag is left as it is.
    const engine::DateTime last = lastBonusTime().value_or(currentDate);
    bonusTimeDifference = currentDate - last;
    // A clock set back gives a negative difference, which does not raise the flag. Nothing here
    // lowers it.
    if (bonusTimeDifference.days() > 0) Constants::SetDailyBonusDontShowAgain(1);
}

std::optional<engine::DateTime> TimeManagement::lastBonusTime() {
    const std::string text = Constants::GetDailyBonusLastTime();
    if (text.empty()) return std::nullopt;
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        engine::log::warnf("daily bonus: the stored last time '{}' is unreadable; counted as none", text);
        return std::nullopt;
    }
    return engine::DateTime::fromBinary(binary);
}

// The inverse of lastBonusTime; the two must change together.
std::string TimeManagement::serialise(const engine::DateTime& moment) {
    return std::to_string(moment.toBinary());
}

void TimeManagement::reflect(engine::Reflection<TimeManagement>&) {}

RIDGELINE_COMPONENT(TimeManagement, "TimeManagement");

}  // namespace Sniper
