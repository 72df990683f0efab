#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sequence.h"
#include "game/base/state/Constants.h"

namespace engine {
class GameObject;
}

namespace game {

class GamePlayManager;

// The level's outcome, one per gameplay controller (on its object): it owns the decision flag and the
// head and body counts, counts kills against the objective, fails the level with a hint or completes it,
// runs the level-end sequence that shows exactly one end screen, and pays a completion in one economy
// call. The controller's handlers, which the level data and the events bind to, forward here.
class LevelOutcome : public engine::Component {
public:
    using LevelFailHintEnum = SingleSceneTemplate::Constants::LevelFailHintEnum;

    static constexpr float kAnimalCompleteDelay = 4.0f;
    static constexpr float kCompleteDelay = 3.0f;
    static constexpr float kFailDelay = 3.0f;
    static constexpr float kHostageFailDelay = 1.5f;
    static constexpr float kPlayerDeathDelay = 2.0f;
    static constexpr float kAlertDelay = 2.0f;
    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kPlayerDeathDamage = 500.0f;

    // The outcome has been decided; most rules do nothing once it is set. It belongs to one scene load.
    bool isLevelEnd = false;
    int headShotCount = 0;
    int bodyShotCount = 0;

    // Adds a kill and tells whether the objective is reached.
    bool EnemyKillCOuntHelper();

    void animalDied(engine::GameObject* animalObj);
    void characterDied();
    void animalEscaped(engine::GameObject* animal);
    void hunterCarArrived();
    void enemyCarAccident();
    // An explosive vehicle or a drone of the objective was destroyed.
    void objectiveTargetDestroyed();
    void sniperKilledPlayer();
    void animalKilledPlayer(engine::GameObject* animal);
    // Damage took the player's last hit point: gunfire fails the level as an attacking animal does.
    void playerKilled();
    void shotMissed();
    void shotFired();
    // 1 head shot, 2 body shot; anything else shows nothing.
    void ShotsCountAndText(int check);

    // Sets the decision, puts the hint on the fail screen and schedules the end.
    void fail(LevelFailHintEnum hint, float delay);
    void complete(float delay);
    // The complete screen's step of the level end: pays the level's rewards, the kills and the next
    // unlock in one transaction, then shows them.
    void showCompletion();
    // The player leaves from the pause screen: a level still undecided keeps the kills made in it.
    void leaveUndecided();

    // The analytics name of the stored mode: "Day", "Snow" or "Night" (anything else reads as Day).
    static const char* modeName();

    static void reflect(engine::Reflection<LevelOutcome>& r);

private:
    GamePlayManager& controller() const;
    void setFailHint(LevelFailHintEnum hint);
    void startLevelEnd(float delay, bool isLevelComplete);
    void showPlayerDeath();
    engine::Sequence LevelEndCR(float delay, bool isLevelComplete);
    engine::Sequence HideLevelData();
    engine::Sequence ShowAdWithDelay();
    engine::Sequence AlertEnvironment();
    engine::Sequence HeadShotORBodyShot(int check);
};

}  // namespace game
