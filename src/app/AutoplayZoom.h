#pragma once

namespace engine {
class ScriptedInput;
class World;
}  // namespace engine

namespace app {

// Zooms the scope by dragging the HUD's zoom slider handle up with a finger, and tells from the main
// camera's field of view whether the slider did anything (a HUD without a working slider plays unzoomed).
class AutoplayZoom {
public:
    enum class State { Working, Zoomed, Unavailable };

    AutoplayZoom(engine::ScriptedInput& input, int finger);

    // Call once a frame while zoom is wanted; `fraction` (0..1) of the slider's travel to drag up.
    State step(engine::World& world, float fraction);
    bool zoomed() const { return state_ == State::Zoomed; }
    bool done() const { return state_ != State::Working; }

private:
    bool startDrag(engine::World& world, float fraction);

    engine::ScriptedInput& input_;
    int finger_;
    State state_ = State::Working;
    bool dragging_ = false;
    int framesSinceDrag_ = 0;
    float fovBefore_ = 0.0f;
};

}  // namespace app
