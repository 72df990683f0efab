/*
 * Decides whether a daily bonus is due, shows the popup with that one bonus enabled, and pays it
 * out. StartTheProcess checks the stored flag and the days passed, sets currentBonus and hands
 * over to DelayedDailyBonus, which opens the popup and arranges its buttons. GiveBonus pays
 * through the wallet and stores the marks that the next check reads.
 */
#include "game/front/menus/DailyBonus.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "game/base/state/SniperConstants.h"
#include "game/base/state/TimeManagement.h"
#include "game/base/wallet/Wallet.h"

namespace Sniper {
namespace {

const engine::Color kCurrentColor{1, 1, 1, 1};

}  // namespace

void DailyBonus::start() {
    startSequence("StartTheProcess", StartTheProcess());
}

int DailyBonus::daysSinceLastBonus() {
    // The keeper's difference is a fixed measurement, while the fallback below is taken at the
    // time of the call.
    if (TimeManagement* keeper = TimeManagement::instance.get()) return keeper->bonusTimeDifference.days();
    // A scene without a time keeper measures now.
    const auto last = TimeManagement::lastBonusTime();
    return last ? (engine::DateTime::now() - *last).days() : 0;
}

engine::Sequence DailyBonus::StartTheProcess() {
    co_await engine::waitSeconds(1);
    // Only a stored 1 lets the check go on; GiveBonus writes 0, so a bonus just taken closes this
    // gate.
    if (Constants::GetDailyBonusDontShowAgain() != 1) co_return;
    if (!TimeManagement::lastBonusTime()) {
        currentBonus = 0;
    } else {
        const int days = daysSinceLastBonus();
        // With 0 days nothing is offered yet, and a negative count, as after the clock was set
        // back, also ends here. From 2 days on, the reset starts this sequence afresh from the
        // first bonus.
        if (days != 1) {
            if (days >= 2) ResetDailyBonus();
            co_return;
        }
        currentBonus = Constants::GetDailyBonusNumber();
    }
    startSequence("DelayedDailyBonus", DelayedDailyBonus());
}

void DailyBonus::SetupBonus(int bonusNumber) {
    // Skips the flag and the day count: the given bonus is shown whatever the store says.
    currentBonus = bonusNumber;
    startSequence("DelayedDailyBonus", DelayedDailyBonus());
}

void DailyBonus::ResetDailyBonus() {
    Constants::SetDailyBonusNumber(0);
    // Both marks must go before the restart, because the new run reads them to choose the bonus.
    engine::settings().deleteKey(Constants::DAILY_BONUS_LAST_TIME);
    startSequence("StartTheProcess", StartTheProcess());
}

engine::Sequence DailyBonus::DelayedDailyBonus() {
    co_await engine::nextFrame();
    if (dailyBonusUIObject) dailyBonusUIObject->setActive(true);
    ArrangeCurrentBonus();
}

void DailyBonus::ArrangeCurrentBonus() {
    for (int i = 0; i < static_cast<int>(dailyBonuses.size()); ++i) {
        engine::Button* button = dailyBonuses[static_cast<std::size_t>(i)].bonusButton.get();
        if (!button) continue;
        // An index outside the list matches no button, so all of them end up dimmed and disabled.
        const bool current = i == currentBonus;
        button->setInteractable(current);
        SetColor(i, current ? kCurrentColor : engine::Color{1, 1, 1, kDimmedAlpha});
        if (current) {
            if (auto* tweens = engine::Tweens::of(world())) {
                engine::ScaleTween pulse;
                pulse.scale = engine::Vec3(kPulseScale);
                pulse.time = kPulseSeconds;
                // PingPong runs the scale to 1.1 and back, one second each way.
                pulse.loop = engine::TweenLoop::PingPong;
                tweens->scaleTo(button->gameObject(), pulse);
            }
        }
    }
}

void DailyBonus::SetColor(int index, const engine::Color& newColor) {
    if (index < 0 || index >= static_cast<int>(dailyBonuses.size())) return;
    engine::Button* button = dailyBonuses[static_cast<std::size_t>(index)].bonusButton.get();
    if (!button) return;
    for (engine::Image* image : button->gameObject().getComponentsInChildren<engine::Image>(true)) {
        image->color = newColor;
    }
}

void DailyBonus::GiveBonus(int bonusID) {
    if (bonusID < 0 || bonusID >= static_cast<int>(dailyBonuses.size())) {
        engine::log::warnf("DailyBonus.GiveBonus({}): the series has no such bonus", bonusID);
        return;
    }
    const Bonus& bonus = dailyBonuses[static_cast<std::size_t>(bonusID)];
    const int coins = bonus.bonusType == BonusType::Coins ? bonus.integer : 0;
    // In a series of seven, bonus 5 stores 6 as the next number, while bonus 6 is the last because
    // 6 + 1 reaches the size.
    const bool lastOfSeries = bonusID + 1 >= static_cast<int>(dailyBonuses.size());
    const std::string takenAt = TimeManagement::serialise(engine::DateTime::now());
    // The coins and the marks that the bonus was taken are one transaction: a crash in between must not
    // leave the bonus paid and still on offer.
    game::Wallet::commit({.coins = coins}, [&](engine::SettingsStore& store) {
        store.setInt(Constants::DAILY_BONUS_DONT_SHOW_AGAIN, 0);
        store.setString(Constants::DAILY_BONUS_LAST_TIME, takenAt);
        if (lastOfSeries) {
            // Undoes the time written just above, so a finished series leaves no last-bonus time,
            // and the stored number never points past the end of the list.
            store.deleteKey(Constants::DAILY_BONUS_LAST_TIME);
        } else {
            store.setInt(Constants::DAILY_BONUS_NUMBER, bonusID + 1);
        }
    });
    if (bonus.bonusButton) bonus.bonusButton->setInteractable(false);
    // Closed only after the commit, so the popup goes away once the bonus is recorded.
    if (dailyBonusUIObject) dailyBonusUIObject->setActive(false);
}

void DailyBonus::reflect(engine::Reflection<DailyBonus>& r) {
    r.field("dailyBonusUIObject", &DailyBonus::dailyBonusUIObject)
        .field("dailyBonuses", &DailyBonus::dailyBonuses)
        .field("currentBonus", &DailyBonus::currentBonus)
        .method("SetupBonus", &DailyBonus::SetupBonus)
        .method("ResetDailyBonus", &DailyBonus::ResetDailyBonus)
        .method("ArrangeCurrentBonus", &DailyBonus::ArrangeCurrentBonus)
        .method("GiveBonus", &DailyBonus::GiveBonus);
}

RIDGELINE_COMPONENT(DailyBonus, "DailyBonus");

}  // namespace Sniper
