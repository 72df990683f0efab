#pragma once

#include "engine/core/FieldCodec.h"

#include <string>

namespace engine {
class Animation;
class SplineMover;
}  // namespace engine

namespace game {

// What animals and characters share about their clips: each state's clip carries the state's name,
// and a slowed-down actor freezes its clip and its path where they are.
class ActorClips {
public:
    static constexpr float kSlowDownClipSpeed = 0.01f;

    template <typename E>
    static std::string clipName(E state) {
        for (const auto& [name, value] : enumNames(static_cast<E*>(nullptr))) {
            if (value == static_cast<int>(state)) return name;
        }
        return {};
    }

    // False when there is no player to play it on.
    static bool play(engine::Animation* anim, const std::string& name);
    static void slowDown(engine::Animation* anim, const std::string& currentClip, engine::SplineMover* mover);
};

}  // namespace game
