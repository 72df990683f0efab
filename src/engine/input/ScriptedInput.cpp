/*
 * Holds scripted events in a queue of per-frame batches whose front is the next poll. The writing
 * calls add to the batch at pen_, and poll() hands out the front batch and shifts the rest
 * forward.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::poll(std::vector<InputEvent>& out) {
    if (!frames_.empty()) {
        for (auto& e : frames_.front()) out.push_back(std::move(e));
        frames_.pop_front();
    }
    // Keeps the pen on the same frame after the front is removed: a pen at 2 becomes 1. It also
    // counts down when no batch is queued.
    if (pen_ > 0) --pen_;
}

ScriptedInput& ScriptedInput::queue(InputEvent e, std::size_t frameOffset) {
    std::size_t index = pen_ + frameOffset;
    // Gaps become empty batches, which play as quiet frames.
    if (frames_.size() <= index) frames_.resize(index + 1);
    frames_[index].push_back(std::move(e));
    return *this;
}

ScriptedInput& ScriptedInput::press(const std::string& key) {
    return queue(InputEvent::key(key, true));
}
ScriptedInput& ScriptedInput::release(const std::string& key) {
    return queue(InputEvent::key(key, false));
}

ScriptedInput& ScriptedInput::tap(const std::string& key) {
    queue(InputEvent::key(key, true));
    // The pen stays put, so a call chained after tap() joins the frame of the press.
    return queue(InputEvent::key(key, false), 1);
}

ScriptedInput& ScriptedInput::moveMouse(Vec2 position) {
    // Measured from the last scripted position, at writing time and not at poll.
    Vec2 delta = position - mouse_;
    mouse_ = position;
    return queue(InputEvent::mouseMove(position, delta));
}

ScriptedInput& ScriptedInput::moveMouseBy(Vec2 delta) {
    mouse_ += delta;
    return queue(InputEvent::mouseMove(mouse_, delta));
}

ScriptedInput& ScriptedInput::wheel(float notches) {
    return queue(InputEvent::wheel(notches));
}

ScriptedInput& ScriptedInput::setAxis(const std::string& padAxis, float value) {
    return queue(InputEvent::padAxis(padAxis, value));
}

ScriptedInput& ScriptedInput::touchDown(int finger, Vec2 position) {
    return queue(InputEvent::touch(InputEvent::Kind::TouchDown, finger, position));
}

ScriptedInput& ScriptedInput::touchMove(int finger, Vec2 position) {
    return queue(InputEvent::touch(InputEvent::Kind::TouchMove, finger, position));
}

ScriptedInput& ScriptedInput::touchUp(int finger, Vec2 position) {
    return queue(InputEvent::touch(InputEvent::Kind::TouchUp, finger, position));
}

ScriptedInput& ScriptedInput::nextFrame(int frames) {
    // Zero and negative counts are ignored; cast to unsigned, -1 would become huge.
    if (frames > 0) pen_ += static_cast<std::size_t>(frames);
    return *this;
}

}  // namespace engine
