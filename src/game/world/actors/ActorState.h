#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Animation;
class SplineMover;
}  // namespace engine

namespace game {

// The fields animals and characters share, under the names the level data gives them; `AnimState` is the
// kind's own enumeration of states. ActorMotion works on them.
template <typename AnimState>
struct ActorState {
    float _walkSpeed = 0;
    float _runSpeed = 0;
    int timeBeforeWalk = 0;
    int timeBeforeRun = 0;
    bool isReadingNewsPaper = false;
    bool isDead = false;
    bool isAlerted = false;
    bool isWalking = false;
    bool isRunning = false;
    // Blown up (level data, or a blast the player set off): an exploded animal is no bullet-time shot.
    bool isExploded = false;
    engine::Ref<engine::Animation> _animationComp;
    engine::Ref<engine::SplineMover> _spMove;
    AnimState startAnimState = AnimState::NONE;
    AnimState _alertAnimState = AnimState::NONE;
    AnimState _deathAnimState = AnimState::NONE;
    AnimState _runAnimState = AnimState::NONE;
    AnimState _currentAnimstate = AnimState::NONE;
    // It must die by a head shot: an animal's kill counts only then, a bomb carrier's bomb goes off else.
    bool HeadshotKill = false;
    AnimState _bombDeathAnimState = AnimState::NONE;
    bool canBeKilled = false;
    bool debugLog = false;

protected:
    // Registers the shared fields on the behaviour `T` that derives from this state.
    template <typename T>
    static void reflectState(engine::Reflection<T>& r) {
        using S = ActorState;
        r.field("_walkSpeed", static_cast<float T::*>(&S::_walkSpeed))
            .field("_runSpeed", static_cast<float T::*>(&S::_runSpeed))
            .field("timeBeforeWalk", static_cast<int T::*>(&S::timeBeforeWalk))
            .field("timeBeforeRun", static_cast<int T::*>(&S::timeBeforeRun))
            .field("isReadingNewsPaper", static_cast<bool T::*>(&S::isReadingNewsPaper))
            .field("isDead", static_cast<bool T::*>(&S::isDead))
            .field("isAlerted", static_cast<bool T::*>(&S::isAlerted))
            .field("isWalking", static_cast<bool T::*>(&S::isWalking))
            .field("isRunning", static_cast<bool T::*>(&S::isRunning))
            .field("isExploded", static_cast<bool T::*>(&S::isExploded))
            .field("_animationComp", static_cast<engine::Ref<engine::Animation> T::*>(&S::_animationComp))
            .field("_spMove", static_cast<engine::Ref<engine::SplineMover> T::*>(&S::_spMove))
            .field("startAnimState", static_cast<AnimState T::*>(&S::startAnimState))
            .field("_alertAnimState", static_cast<AnimState T::*>(&S::_alertAnimState))
            .field("_deathAnimState", static_cast<AnimState T::*>(&S::_deathAnimState))
            .field("_runAnimState", static_cast<AnimState T::*>(&S::_runAnimState))
            .field("_currentAnimstate", static_cast<AnimState T::*>(&S::_currentAnimstate))
            .field("HeadshotKill", static_cast<bool T::*>(&S::HeadshotKill))
            .field("_bombDeathAnimState", static_cast<AnimState T::*>(&S::_bombDeathAnimState))
            .field("canBeKilled", static_cast<bool T::*>(&S::canBeKilled))
            .field("debugLog", static_cast<bool T::*>(&S::debugLog));
    }
};

}  // namespace game
