#pragma once

#include "engine/core/Sequence.h"
#include "game/state/Constants.h"

namespace engine {
class GameObject;
}

namespace game {

class GamePlayManager;

// The rules that judge a level for its controller: they count kills against the objective, fail the
// level with a hint or complete it, and run the level-end sequence that shows exactly one end screen.
// Sequences run on the controller, so they end with its scene.
class LevelOutcome {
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

    // Adds a kill and tells whether the objective is reached.
    static bool EnemyKillCOuntHelper(GamePlayManager& gpm);

    static void animalDied(GamePlayManager& gpm, engine::GameObject* animalObj);
    static void characterDied(GamePlayManager& gpm);
    static void animalEscaped(GamePlayManager& gpm, engine::GameObject* animal);
    static void hunterCarArrived(GamePlayManager& gpm);
    static void enemyCarAccident(GamePlayManager& gpm);
    // An explosive vehicle or a drone of the objective was destroyed.
    static void objectiveTargetDestroyed(GamePlayManager& gpm);
    static void sniperKilledPlayer(GamePlayManager& gpm);
    static void animalKilledPlayer(GamePlayManager& gpm, engine::GameObject* animal);
    // Damage took the player's last hit point: gunfire fails the level as an attacking animal does.
    static void playerKilled(GamePlayManager& gpm);
    static void shotMissed(GamePlayManager& gpm);
    static void shotFired(GamePlayManager& gpm);
    // 1 head shot, 2 body shot; anything else shows nothing.
    static void ShotsCountAndText(GamePlayManager& gpm, int check);

    // Sets the decision, puts the hint on the fail screen and schedules the end.
    static void fail(GamePlayManager& gpm, LevelFailHintEnum hint, float delay);
    static void complete(GamePlayManager& gpm, float delay);

    // The analytics name of the stored mode: "Day", "Snow" or "Night" (anything else reads as Day).
    static const char* modeName();

private:
    static void setFailHint(GamePlayManager& gpm, LevelFailHintEnum hint);
    static void startLevelEnd(GamePlayManager& gpm, float delay, bool isLevelComplete);
    static void showPlayerDeath(GamePlayManager& gpm);
    static engine::Sequence LevelEndCR(GamePlayManager* gpm, float delay, bool isLevelComplete);
    static engine::Sequence HideLevelData(GamePlayManager* gpm);
    static engine::Sequence ShowAdWithDelay();
    static engine::Sequence AlertEnvironment(GamePlayManager* gpm);
    static engine::Sequence HeadShotORBodyShot(GamePlayManager* gpm, int check);
};

}  // namespace game
