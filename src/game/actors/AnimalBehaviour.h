#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "game/actors/CommonAnimalBehaviour.h"

namespace game {

enum class AnimalType : int { Terrestial = 0, Flying = 1 };
// What the outcome rules make of a kill.
enum class AnimalTypeEnum : int { TARGET = 0, OTHER = 1 };
// Each name is also the name of the clip played for it.
enum class AnimalAnimEnum : int {
    NONE = 0,
    Walk = 1,
    Run = 2,
    Death = 3,
    Idle = 4,
    Attack = 5,
    Hit_Left = 6,
    Hit_Right = 7,
    Hit_Front = 8,
    Hit_Back = 9,
    Alert = 10,
    Falling = 11,
};

RIDGELINE_ENUM_NAMES(AnimalType, {"Terrestial", 0}, {"Flying", 1})
RIDGELINE_ENUM_NAMES(AnimalTypeEnum, {"TARGET", 0}, {"OTHER", 1})
RIDGELINE_ENUM_NAMES(AnimalAnimEnum, {"NONE", 0}, {"Walk", 1}, {"Run", 2}, {"Death", 3}, {"Idle", 4},
                     {"Attack", 5}, {"Hit_Left", 6}, {"Hit_Right", 7}, {"Hit_Front", 8}, {"Hit_Back", 9},
                     {"Alert", 10}, {"Falling", 11})

// An animal of a hunting level. This holds what a level start, an alert and the bullet-time slow-down
// ask of it so far: its path follower is switched on at the start and held while slowed; the walk,
// run and death behaviour grows around these calls.
class AnimalBehaviour : public CommonAnimalBehaviour {
public:
    // The animal reached the escape point of its path.
    static inline engine::Event<void(engine::GameObject*)> OnAnimalEscaped;
    static inline engine::Event<void(engine::GameObject*)> OnAnimalAlert;

    AnimalType animalType = AnimalType::Terrestial;
    float _walkSpeed = 0;
    float _runSpeed = 0;
    int timeBeforeWalk = 0;
    int timeBeforeRun = 0;
    bool isDead = false;
    // Level data: no bullet-time camera for this animal.
    bool isExploded = false;
    AnimalAnimEnum startAnimState = AnimalAnimEnum::NONE;
    AnimalAnimEnum _alertAnimState = AnimalAnimEnum::NONE;
    AnimalAnimEnum _deathAnimState = AnimalAnimEnum::NONE;
    AnimalAnimEnum _runAnimState = AnimalAnimEnum::NONE;
    AnimalTypeEnum type = AnimalTypeEnum::TARGET;
    // Only a head-shot kill counts for the objective.
    bool HeadshotKill = false;
    int HitSoundNo = 0;

    virtual void startAnimalBehaviour();
    void onAlert() override;
    virtual void SlowDown();

    bool isStarted() const { return started_; }
    bool isAlerted() const { return alerted_; }
    bool isSlowedDown() const { return slowedDown_; }

    static void reflect(engine::Reflection<AnimalBehaviour>& r);

private:
    bool started_ = false;
    bool alerted_ = false;
    bool slowedDown_ = false;
};

}  // namespace game
