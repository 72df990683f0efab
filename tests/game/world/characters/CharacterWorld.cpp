/*
 * Builds the fixture that character tests run in: a world with physics, animation and motion, one
 * straight path, and a factory for ready-made characters. Escape and alert events are collected
 * into the fixture's lists from construction to destruction. Time moves only when a test calls
 * seconds(), in fixed ticks of 0.02 s.
 */
#include "CharacterWorld.h"

#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/motion/MotionModule.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "support/EmptyClips.h"

#include <memory>

namespace characters_test {

using game::CharacterAnimEnum;
using game::CharacterBehaviour;

CharacterWorld::CharacterWorld() {
    engine::installPhysics(world);
    engine::installAnimation(world);
    engine::installMotion(world);
    CharacterBehaviour::OnCharacterEscaped.add(this, &CharacterWorld::onEscaped);
    CharacterBehaviour::OnCharacterAlert.add(this, &CharacterWorld::onAlerted);
    path = world.createObject("Path")->addComponent<engine::SplinePath>();
    path->points = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
    path->curve = engine::PathCurve::Linear;
    path->rebuild();
}

CharacterWorld::~CharacterWorld() {
    // The events are static and outlive the fixture, so a handler left behind would be called on a
    // destroyed object.
    CharacterBehaviour::OnCharacterEscaped.remove(this, &CharacterWorld::onEscaped);
    CharacterBehaviour::OnCharacterAlert.remove(this, &CharacterWorld::onAlerted);
}

engine::Animation* CharacterWorld::clips(engine::GameObject* go, const std::vector<std::string>& names) {
    return testing_support::addEmptyClips(*go, names, {.wrap = engine::WrapMode::Loop});
}

CharacterWorld::Character CharacterWorld::character(game::CharacterTypeEnum type, bool withPath,
                                                    bool withClips) {
    Character c;
    c.root = world.createObject("Character");
    // The root stays inactive until the fields below are filled in, so the behaviour is first
    // switched on with its speeds, delays and states already set.
    c.root->setActive(false);
    c.root->setLayer(30);
    c.root->addComponent<game::TovanCharacterDamage>();
    if (withClips) {
        std::vector<std::string> names;
        // The null pointer only picks the enum type. One clip is added per name it lists.
        for (const auto& [name, value] : enumNames(static_cast<CharacterAnimEnum*>(nullptr)))
            names.push_back(name);
        c.anim = clips(c.root, names);
    }
    c.root->addComponent<engine::CapsuleCollider>();
    if (withPath) {
        c.mover = c.root->addComponent<engine::SplineMover>();
        // Characters share the fixture's one path, so changing its points affects each of them.
        c.mover->path = path;
    }
    c.behaviour = c.root->addComponent<CharacterBehaviour>();
    c.behaviour->type = type;
    c.behaviour->_walkSpeed = 2;
    c.behaviour->_runSpeed = 8;
    c.behaviour->timeBeforeWalk = 3;
    c.behaviour->timeBeforeRun = 2;
    c.behaviour->startAnimState = CharacterAnimEnum::unarmed_idle_01;
    c.behaviour->_alertAnimState = CharacterAnimEnum::Alert_02;
    c.behaviour->_runAnimState = CharacterAnimEnum::standard_run_inPlace;
    c.behaviour->_deathAnimState = CharacterAnimEnum::standing_death_forward_01;
    c.root->setActive(true);
    return c;
}

void CharacterWorld::seconds(float s) {
    // Adding 0.5 rounds to the nearest tick: 0.22 s gives 11.5, cut to 11 ticks.
    for (int i = 0; i < static_cast<int>(s * 50.0f + 0.5f); ++i) world.tick(0.02f);
}

std::vector<std::string> CharacterWorld::clipsPlaying(const engine::Animation& anim) {
    std::vector<std::string> names;
    // During a cross-fade both clips are listed, while an enabled clip with zero weight is not.
    for (const auto& s : anim.states())
        if (s->enabled && s->weight > 0) names.push_back(s->name());
    return names;
}

}  // namespace characters_test
