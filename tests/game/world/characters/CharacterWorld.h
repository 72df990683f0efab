#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/characters/CharacterBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace characters_test {

// The clip a character plays in `state`.
inline std::string clip(game::CharacterAnimEnum state) {
    return game::ActorClips::clipName(state);
}

// A headless world with physics, animation and motion, and a straight 100-unit path for characters.
class CharacterWorld : public ::testing::Test {
protected:
    CharacterWorld();
    ~CharacterWorld() override;

    struct Character {
        engine::GameObject* root = nullptr;
        engine::Animation* anim = nullptr;
        engine::SplineMover* mover = nullptr;
        game::CharacterBehaviour* behaviour = nullptr;
    };

    // A character as its prefab lays it out: receiver, a clip for every state, path follower, behaviour
    // (walk 2, run 8, 3 s before walking, 2 s before running, idle, alert, run and death states set).
    // Clips added here are not copied with the object: templates for copies go without them.
    Character character(game::CharacterTypeEnum type = game::CharacterTypeEnum::CIVILIANMALE,
                        bool withPath = true, bool withClips = true);
    // Clips named as given, none playing.
    static engine::Animation* clips(engine::GameObject* go, const std::vector<std::string>& names);

    void seconds(float s);
    static std::vector<std::string> clipsPlaying(const engine::Animation& anim);

    // What CharacterBehaviour's events were raised with, while the fixture lives.
    std::vector<engine::GameObject*> escaped;
    std::vector<engine::GameObject*> alerted;

    engine::World world;
    engine::SplinePath* path = nullptr;

private:
    void onEscaped(engine::GameObject* go) { escaped.push_back(go); }
    void onAlerted(engine::GameObject* go) { alerted.push_back(go); }
};

}  // namespace characters_test
