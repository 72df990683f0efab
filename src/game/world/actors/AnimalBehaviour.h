#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/physics/RaycastHit.h"
#include "game/world/actors/ActorState.h"
#include "game/world/actors/CommonAnimalBehaviour.h"

#include <optional>
#include <string>

namespace engine {
class Animation;
class SplineMover;
}  // namespace engine

namespace game {

class TovanAnimalDamage;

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

// An animal of a hunting level: idle or walking along its path, alerted by the player's shots, then
// running for its escape point; it dies where it stands or, if it flies, falls until it meets the ground.
class AnimalBehaviour : public CommonAnimalBehaviour, public ActorState<AnimalAnimEnum> {
public:
    // A dead bird lands within this distance of a "Ground" collider below it.
    static constexpr float kGroundDistance = 2.5f;
    // Then it settles onto the ground (it stops sinking, or 2 s of physics steps pass) before it is pinned.
    static constexpr float kRestDistance = 0.05f;
    static constexpr int kSettleSteps = 100;
    static constexpr int kWaterLayer = 18;
    // The water surface never answers the ground ray, or a bird shot over a lake would fall for ever.
    static engine::LayerMask groundMask();

    AnimalType animalType = AnimalType::Terrestial;
    // The animal reached the escape point of its path.
    static inline engine::Event<void(engine::GameObject*)> OnAnimalEscaped;
    static inline engine::Event<void(engine::GameObject*)> OnAnimalAlert;
    engine::Ref<TovanAnimalDamage> animalDmgScript;
    AnimalTypeEnum type = AnimalTypeEnum::TARGET;
    // Shared with the characters' behaviour; an animal never sets it off.
    engine::Ref<engine::GameObject> explosiveObject;
    int HitSoundNo = 0;

    void awake() override;

    virtual void startAnimalBehaviour();
    void onAlert() override;
    void playAnimation(AnimalAnimEnum animationState);
    void run();
    void TovanAnimalDamage_onDie(engine::GameObject* animalObj);
    void animalEscaped(engine::GameObject* animal);
    void ReachedEndPoint(std::string temp);
    virtual void SlowDown();
    void DebugLog(std::string str);

    static void reflect(engine::Reflection<AnimalBehaviour>& r);

private:
    engine::Sequence moveAfterIdle();
    engine::Sequence GroundDetector();
    std::optional<engine::RaycastHit> groundBelow() const;
    void playClip(const std::string& name);
    void playDeathSound() const;
};

}  // namespace game
