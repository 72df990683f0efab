#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <optional>
#include <string>

namespace Sniper {

// The clock keeper of the daily bonus: the first one to wake lives for the whole process and measures,
// once, how long ago the last bonus was taken; later copies raise the offer flag against the current
// time and are destroyed.
class TimeManagement : public engine::Component {
public:
    static inline engine::Ref<TimeManagement> instance;

    engine::DateTime currentDate = engine::DateTime::fromUtcTicks(0, std::chrono::seconds(0));
    engine::TimeSpan bonusTimeDifference;

    void awake() override;
    void GetTheTimeDifference();

    // The stored moment of the last bonus; nullopt when absent or unreadable.
    static std::optional<engine::DateTime> lastBonusTime();
    static std::string serialise(const engine::DateTime& moment);

    static void reflect(engine::Reflection<TimeManagement>& r);
};

}  // namespace Sniper
