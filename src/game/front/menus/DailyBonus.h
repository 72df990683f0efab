#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Sniper {

// The daily bonus popup of the menu scene. One whole day after the last bonus the next one of the
// series is offered; two or more start the series over; the series runs once. Only the bonus of the
// day can be taken, and it pulses.
class DailyBonus : public engine::Component {
public:
    enum class BonusType : int { Coins = 0, WeaponUnlock = 1 };

    struct Bonus {
        BonusType bonusType = BonusType::Coins;
        int integer = 0;
        engine::Ref<engine::Button> bonusButton;

        static void reflect(engine::StructReflection<Bonus>& r) {
            r.field("bonusType", &Bonus::bonusType)
                .field("integer", &Bonus::integer)
                .field("bonusButton", &Bonus::bonusButton);
        }
    };

    static constexpr float kDimmedAlpha = 0.67f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1;

    engine::Ref<engine::GameObject> dailyBonusUIObject;
    std::vector<Bonus> dailyBonuses;
    int currentBonus = 0;

    void start() override;

    void SetupBonus(int bonusNumber);
    void ResetDailyBonus();
    void ArrangeCurrentBonus();
    void SetColor(int index, const engine::Color& newColor);
    void GiveBonus(int bonusID);

    static void reflect(engine::Reflection<DailyBonus>& r);

private:
    engine::Sequence StartTheProcess();
    engine::Sequence DelayedDailyBonus();
    // Whole days since the last bonus, as measured by the time keeper when the game started.
    static int daysSinceLastBonus();
};

RIDGELINE_ENUM_NAMES(DailyBonus::BonusType, {"Coins", 0}, {"WeaponUnlock", 1})

}  // namespace Sniper
