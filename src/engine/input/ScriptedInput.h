#pragma once

#include "engine/input/InputSource.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

// Input written ahead of time, one batch per frame. Calls queue for the next frame that polls;
// nextFrame() moves the pen one frame further so a whole gesture can be written in one go.
class ScriptedInput : public InputSource {
public:
    void poll(std::vector<InputEvent>& out) override;

    ScriptedInput& press(const std::string& key);
    ScriptedInput& release(const std::string& key);
    // Down on the frame being written, up on the one after.
    ScriptedInput& tap(const std::string& key);
    ScriptedInput& moveMouse(Vec2 position);
    ScriptedInput& moveMouseBy(Vec2 delta);
    ScriptedInput& wheel(float notches);
    ScriptedInput& setAxis(const std::string& padAxis, float value);
    ScriptedInput& touchDown(int finger, Vec2 position);
    ScriptedInput& touchMove(int finger, Vec2 position);
    ScriptedInput& touchUp(int finger, Vec2 position);
    ScriptedInput& nextFrame(int frames = 1);

    Vec2 mousePosition() const { return mouse_; }
    bool idle() const { return frames_.empty(); }

private:
    ScriptedInput& queue(InputEvent e, std::size_t frameOffset = 0);

    std::deque<std::vector<InputEvent>> frames_;
    std::size_t pen_ = 0;  // frames ahead of the next poll
    Vec2 mouse_{0};
};

}  // namespace engine
