/*
 * Holds what sets one human character apart: the type that picks its walk, and the optional bomb,
 * vehicle and laser that its death has to deal with. Poses are CharacterAnimEnum values, which
 * also parameterise the ActorState base, where the pose and movement state are kept. The other
 * objects are held as Refs that may be empty, so the methods test them before use. awake() looks
 * up the damage receiver that the death handler later asks about head hits.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/world/actors/ActorState.h"
#include "game/world/actors/CommonCharacterBehaviour.h"

#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here, because the class holds these types only through Ref
// members.
class Animation;
class SplineMover;
}  // namespace engine

namespace game {

class ExplosiveObject;
class SimpleVehicle;
class StartFiring;
class TovanCharacterDamage;

// Picks the walk after an idle: CIVILIANFEMALE and POLICE share one, while for the other two it
// depends on the pose.
enum class CharacterTypeEnum : int { CIVILIANFEMALE = 0, CIVILIANMALE = 1, ENEMY = 2, POLICE = 3 };
// Each name is also the name of the clip played for it.
enum class CharacterAnimEnum : int {
    NONE = 0,
    unarmed_idle_01 = 1,
    texting_while_standing = 2,
    Girl_walk_inPlace = 3,
    Girl_normal_run_inPlace = 4,
    fast_run_inPlace_Girl = 5,
    Alert_02 = 6,
    standing_death_forward_01 = 7,
    death_from_back_headshot = 8,
    walking_inPlace = 9,
    standard_run_inPlace = 10,
    Suitcase_idle = 11,
    Suitcase_walk = 12,
    Suitcase_Run = 13,
    Suitcase_death = 14,
    bag_exchange = 15,
    bage_exchange_L = 16,
    Driving = 17,
    DrivingDeath = 18,
    ExitCar = 19,
    Shoot = 20,
    front_death = 21,
    right_death = 22,
    left_death = 23,
    flying_back_death = 24,
    falling_back_death = 25,
    hostage_idle = 26,
    hostage_action = 27,
    walking_inPlace_readingNewsPaper = 28,
    // From here to locker_opening, playAnimation() records the state but starts no clip.
    waving_hand = 29,
    signal_transmitting = 30,
    bomb_planting = 31,
    locker_opening = 32,
};

// The pairs are written by hand, so a new enumerator needs its entry here with the same number.
RIDGELINE_ENUM_NAMES(CharacterTypeEnum, {"CIVILIANFEMALE", 0}, {"CIVILIANMALE", 1}, {"ENEMY", 2},
                     {"POLICE", 3})
RIDGELINE_ENUM_NAMES(CharacterAnimEnum, {"NONE", 0}, {"unarmed_idle_01", 1}, {"texting_while_standing", 2},
                     {"Girl_walk_inPlace", 3}, {"Girl_normal_run_inPlace", 4}, {"fast_run_inPlace_Girl", 5},
                     {"Alert_02", 6}, {"standing_death_forward_01", 7}, {"death_from_back_headshot", 8},
                     {"walking_inPlace", 9}, {"standard_run_inPlace", 10}, {"Suitcase_idle", 11},
                     {"Suitcase_walk", 12}, {"Suitcase_Run", 13}, {"Suitcase_death", 14},
                     {"bag_exchange", 15}, {"bage_exchange_L", 16}, {"Driving", 17}, {"DrivingDeath", 18},
                     {"ExitCar", 19}, {"Shoot", 20}, {"front_death", 21}, {"right_death", 22},
                     {"left_death", 23}, {"flying_back_death", 24}, {"falling_back_death", 25},
                     {"hostage_idle", 26}, {"hostage_action", 27}, {"walking_inPlace_readingNewsPaper", 28},
                     {"waving_hand", 29}, {"signal_transmitting", 30}, {"bomb_planting", 31},
                     {"locker_opening", 32})

// A human character of a level: idle or walking along its path, alerted, then running; it may drive a
// vehicle, carry a bomb that goes off unless it dies by a head shot, or aim an enemy sniper's laser.
class CharacterBehaviour : public CommonCharacterBehaviour, public ActorState<CharacterAnimEnum> {
public:
    // The damage a dying bomb carrier's bomb takes: enough to set it off.
    static constexpr float kBombDamage = 100.0f;

    // The character left the level or finished its errand.
    static inline engine::Event<void(engine::GameObject*)> OnCharacterEscaped;
    // Static, so a listener subscribes once for all characters, not once for each.
    static inline engine::Event<void(engine::GameObject*)> OnCharacterAlert;
    // awake() overwrites a loaded value with the receiver found on this character's own object.
    engine::Ref<TovanCharacterDamage> characterDmgScript;
    CharacterTypeEnum type = CharacterTypeEnum::CIVILIANFEMALE;
    std::vector<CharacterAnimEnum> _animationsSeq;
    // May be empty; a death then sets nothing off.
    engine::Ref<ExplosiveObject> explosiveObject;
    // Gates the three vehicle members below: the death handler touches them only when this is set.
    bool isOnVehicle = false;
    engine::Ref<engine::Animation> vehicleAnim;
    engine::Ref<engine::SplineMover> vehicleSM;
    engine::Ref<SimpleVehicle> vehicleTiresScript;
    // Gates startFiringLaser: when false, Shoot starts no laser and death removes none.
    bool isLaserEnemy = false;
    engine::Ref<StartFiring> startFiringLaser;

    void awake() override;

    void startCharacterBehaviour();
    void onAlert() override;
    void playAnimation(CharacterAnimEnum animationState);
    void run();
    // Meant for the receiver's OnDie list, so the parameter has to match the dying object that
    // list passes.
    void TovanCharacterDamage_onDie(engine::GameObject* characterObj);
    void characterEscaped(engine::GameObject* character);
    void characterDoneHisWork(engine::GameObject* character);
    void SlowDown();
    void DebugLog(std::string str);

    static void reflect(engine::Reflection<CharacterBehaviour>& r);

private:
    CharacterAnimEnum walkState() const;
    engine::Sequence moveAfterIdle();
    void playClip(const std::string& name);
    void stopVehicle();
    void setOffBomb();
};

}  // namespace game
