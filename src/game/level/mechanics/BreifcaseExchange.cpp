/*
 * Runs a briefcase hand-over as a timed sequence on the character this component sits on.
 * StopForBriefcaseExchanging pauses the character's path and starts ResumeWalk, which toggles the
 * bag after talkingTime seconds, waits for the hand-over and sets the path moving again. Whether
 * the bag is active decides between the suitcase and the unarmed animations. A character alert,
 * heard between onEnable and onDisable, stops the sequence and resumes the path.
 */
#include "game/level/mechanics/BreifcaseExchange.h"

#include "engine/core/Log.h"
#include "engine/motion/SplineMover.h"
#include "game/world/characters/CharacterBehaviour.h"

namespace game {

namespace {

// Null when either the character or its path is missing, so callers need one test.
engine::SplineMover* pathOf(const engine::Ref<CharacterBehaviour>& character) {
    const CharacterBehaviour* c = character.get();
    return c ? c->_spMove.get() : nullptr;
}

}  // namespace

void BreifcaseExchange::onEnable() {
    CharacterBehaviour::OnCharacterAlert.add(this, &BreifcaseExchange::CharacterBehaviour_OnCharacterAlert);
}

void BreifcaseExchange::start() {
    // Replaces any reference the scene set through the reflected field.
    _characterBehav = gameObject().getComponent<CharacterBehaviour>();
}

void BreifcaseExchange::onDisable() {
    CharacterBehaviour::OnCharacterAlert.remove(this,
                                                &BreifcaseExchange::CharacterBehaviour_OnCharacterAlert);
}

bool BreifcaseExchange::carrying() const {
    const engine::GameObject* bag = briefCase.get();
    return bag && bag->activeInHierarchy();
}

void BreifcaseExchange::StopForBriefcaseExchanging() {
    if (engine::SplineMover* mover = pathOf(_characterBehav)) mover->pause(0);
    if (CharacterBehaviour* character = _characterBehav.get())
        character->playAnimation(carrying() ? CharacterAnimEnum::Suitcase_idle
                                            : CharacterAnimEnum::unarmed_idle_01);
    startSequence("ResumeWalk", ResumeWalk());
}

engine::Sequence BreifcaseExchange::ResumeWalk() {
    co_await engine::waitSeconds(static_cast<float>(talkingTime));
    // Toggling serves both sides: a carrier loses the bag and a receiver gains it. With the
    // default 10 seconds, the walk resumes 12 seconds after the stop.
    if (engine::GameObject* bag = briefCase.get()) bag->setActive(!bag->activeSelf());
    co_await engine::waitSeconds(kHandOverSeconds);
    engine::log::debug("Resume Walk Finished");
    if (engine::SplineMover* mover = pathOf(_characterBehav)) mover->resume();
    // carrying() is asked again because the bag has changed since the idle animation was chosen.
    if (CharacterBehaviour* character = _characterBehav.get())
        character->playAnimation(carrying() ? CharacterAnimEnum::Suitcase_walk
                                            : CharacterAnimEnum::walking_inPlace);
}

// Whoever raised the alert, the exchange is abandoned where it stands.
void BreifcaseExchange::CharacterBehaviour_OnCharacterAlert(engine::GameObject* /*character*/) {
    engine::log::debug("Alert");
    stopAllSequences();
    // Stopping the sequence also cancels its own resume(), so a paused path would stay paused
    // without this call.
    if (engine::SplineMover* mover = pathOf(_characterBehav)) mover->resume();
}

void BreifcaseExchange::reflect(engine::Reflection<BreifcaseExchange>& r) {
    r.field("_characterBehav", &BreifcaseExchange::_characterBehav)
        .field("briefCase", &BreifcaseExchange::briefCase)
        .field("talkingTime", &BreifcaseExchange::talkingTime)
        .method("StopForBriefcaseExchanging", &BreifcaseExchange::StopForBriefcaseExchanging)
        .method("CharacterBehaviour_OnCharacterAlert",
                &BreifcaseExchange::CharacterBehaviour_OnCharacterAlert);
}

RIDGELINE_COMPONENT(BreifcaseExchange, "BreifcaseExchange");

}  // namespace game
