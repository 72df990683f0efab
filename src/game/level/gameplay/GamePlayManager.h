#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderCodecs.h"
#include "game/base/state/Constants.h"
#include "game/base/wallet/HeaderFooter.h"
#include "game/level/gameplay/GamePlayUIManager.h"
#include "game/level/gameplay/LevelCompleteFail.h"
#include "game/level/gameplay/LevelOutcome.h"
#include "game/level/gameplay/LevelScript.h"
#include "game/level/gameplay/ObjectiveScreen.h"
#include "game/level/gameplay/PauseScrene.h"
#include "kit/PlayerVitals.h"
#include "kit/WeaponRack.h"

#include <memory>
#include <string>
#include <vector>

namespace kit {
class HitEffects;
}

namespace game {

class InputControl;
class WeaponBehavior;

// The hub of the gameplay scene, one per scene load: it places the player at the level's vantage point,
// fills the objective screen, equips the gun, activates and lights the level, starts it from the
// objective screen, and turns the HUD, screen and weapon events into HUD updates, pauses and scene
// changes.
class GamePlayManager : public engine::Component {
public:
    static inline engine::Ref<GamePlayManager> gpm;

    static inline engine::Event<void()> OnStartGamePlay;
    static inline engine::Event<bool(engine::GameObject*)> onWrongEnemyKilled;
    static inline engine::Event<void(engine::GameObject*)> OnGamePlayBtnEvent;
    static inline engine::Event<void()> OnRestartEvent;
    static inline engine::Event<void()> OnHomeBtnEvent;

    engine::Ref<GamePlayUIManager> _gamePlayUIManager;
    engine::Ref<LevelCompleteFail> _levelFailScript;
    engine::Ref<LevelCompleteFail> _levelCompleteScript;
    engine::Ref<HeaderFooter> _headerFooterScript;
    engine::Ref<ObjectiveScreen> _objectiveScript;
    engine::Ref<PauseScrene> _pauseScript;
    engine::Ref<kit::WeaponRack> playerWeapons;
    engine::Ref<InputControl> inputControlHandler;
    engine::Ref<kit::PlayerVitals> fpsPlayerScript;
    engine::Ref<engine::GameObject> tovanFPSMain;
    std::vector<engine::Ref<engine::GameObject>> _levelsArr;
    // Filled from the level's own VantagePoint for the level being played when the scene names none.
    std::vector<engine::Ref<engine::Transform>> _playerTransforms;
    std::vector<engine::Ref<engine::Camera>> cameras;
    std::shared_ptr<engine::Material> _daySkyBox;
    std::shared_ptr<engine::Material> _nightSkyBox;
    std::shared_ptr<engine::Material> _snowSkyBox;
    engine::Ref<LevelScript> _currentLevelScript;
    engine::Ref<engine::GameObject> DeathCam;
    std::vector<engine::Ref<engine::GameObject>> Weapons;
    engine::Ref<engine::GameObject> headShotText;
    engine::Ref<engine::GameObject> bodyShotText;
    std::string log;
    bool isAlternate = false;
    bool isPauseAlternate = false;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void SetGunAndItsSpecs();
    void LoadDayNightSettings();
    void HideRequiredObjects();
    void OnUpdateKillCount();
    // Paid by a rewarded video: unlocks and starts the next level without the menu.
    void WatchVideoToSkipLevel();

    void ObjectiveScreen_onOBJbuttonclick(engine::GameObject* btn);
    void GamePlayUIManager_OnButtonDown(engine::GameObject* obj);
    void GamePlayUIManager_OnButtonUp(engine::GameObject* obj);
    void GamePlayUIManager_OnPauseBtnEvent();
    void PauseScrene_onPausebuttonclick(engine::GameObject* btn);
    void LevelCompleteFail_OnLevelEndBtnEvent(engine::GameObject* btn);
    void WeaponBehavior_onBulletsUpdate(int totalBullets, int bulletsLeft);
    void SliderController_OnUpdateXFactor(std::string text);
    void PlayerVitals_OnUpdateHealth(float val);

    // The level's outcome on this object: the decision, the shot counts and the payout.
    LevelOutcome& outcome();

    // Handlers the level data and the events bind to; the outcome rules decide.
    bool EnemyKillCOuntHelper();
    void TovanAnimalDamage_onDie(engine::GameObject* animalObj);
    void CharacterHealth_OnCharacterDied();
    void AnimalBehaviour_OnAnimalEscaped(engine::GameObject* animal);
    void SimpleVehicle_OnHunterCarDestination();
    void BurstTire_OnEnemyCarAccident();
    void JeepDestoyed();
    void DroneDestroyed();
    void OnPlayerDeath_Sniper();
    void OnPlayerDeath_AK(engine::GameObject* animal);
    void WeaponBehavior_OnFirstShotMissed();
    void WeaponBehavior_onFireOneShot();
    void ShotsCountAndText(int check);

    // The bullet-time offer: true when the kill camera takes the shot over.
    bool WeaponBehavior_BulletTimeEffect(kit::HitEffects* weaponEffectsComponent,
                                         WeaponBehavior* weaponBehaviour, engine::RaycastHit hit,
                                         engine::GameObject* bullet, float damageAmt,
                                         engine::Vec3 directionArg, engine::Vec3 playerPos,
                                         engine::Transform* myTransform, bool isPlayer, bool isExplosion);
    engine::Sequence BulletTimeEffectCompleted(WeaponBehavior* weaponBehaviour);

    static void reflect(engine::Reflection<GamePlayManager>& r);

private:
    friend class LevelOutcome;

    engine::Ref<LevelOutcome> outcome_;

    void placePlayer(int level);
    void populateObjectiveScreenData(int level);
    void startGamePlay();
    // Every second request of `flag` shows one interstitial.
    static void alternateInterstitial(bool& flag);
    void leaveLevel(SingleSceneTemplate::Constants::SceneNameEnum next);

    engine::Sequence MovablePlayer();
    engine::Sequence updateGameplayUICR();
    engine::Sequence UnPauseGP(float delay);
};

}  // namespace game
