#pragma once

#include "app/Options.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScriptedInput;
class World;
}  // namespace engine

namespace app {

// Presses on-screen buttons at set times of a run, through the same pointer routing a finger
// takes: down at the button's screen centre, up on the next frame. The clock starts when the gameplay
// scene first starts and runs on through later scenes. It follows game time, but keeps counting while
// the game is paused (time scale 0), or a press scheduled after a pause could never come.
class ScriptedPresses : public engine::System {
public:
    // The finger the presses use, apart from any a test or the autoplay bot moves.
    static constexpr int kFinger = 9;

    ScriptedPresses(engine::ScriptedInput& input, std::vector<ScriptedPress> presses);

    // The first active, interactable button with `tag`, in scene order, or null.
    static engine::Button* findActiveButton(engine::World& world, const std::string& tag);
    // Down now, up on the next frame. False, with a warning, when no such button is active.
    static bool pressButton(engine::World& world, engine::ScriptedInput& input, const std::string& tag,
                            int finger = kFinger);
    static void press(engine::ScriptedInput& input, engine::Button& button, int finger = kFinger);
    // Screen pixels, origin bottom-left.
    static engine::Vec2 screenCentre(engine::Button& button);

    void frameStart(engine::World& world) override;

    double elapsed() const { return elapsed_; }
    // Every press has been made (its release may still be on its way).
    bool done() const { return next_ >= presses_.size(); }

private:
    engine::ScriptedInput& input_;
    std::vector<ScriptedPress> presses_;
    std::size_t next_ = 0;
    bool started_ = false;
    double elapsed_ = 0;
};

}  // namespace app
