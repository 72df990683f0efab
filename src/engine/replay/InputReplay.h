#pragma once

#include "engine/input/InputSource.h"
#include "engine/replay/InputRecording.h"

#include <cstdint>

namespace engine {

class World;

// Plays a recording back as the input source of a run: the loop asks step() for each frame's wall time
// before it ticks, and the frame then reads the recorded audio clock, screen size and events. Nothing
// of the live devices reaches the game meanwhile.
class InputReplay : public InputSource {
public:
    explicit InputReplay(InputRecording recording);

    // Hands the world's audio clock to the replay; undone when the replay goes.
    void attach(World& world);
    ~InputReplay() override;
    InputReplay(const InputReplay&) = delete;
    InputReplay& operator=(const InputReplay&) = delete;

    // Readies the next frame and returns the wall time to tick it with; the screen takes the recorded
    // size from here on when the frame had one.
    float step();
    void poll(std::vector<InputEvent>& out) override;

    // Frames stepped so far; the recording has frameCount() in all.
    std::uint64_t frame() const { return frame_; }
    std::uint64_t frameCount() const { return recording_.frames().size(); }
    bool finished() const { return frame_ >= frameCount(); }
    const InputRecording& recording() const { return recording_; }

private:
    InputRecording recording_;
    World* world_ = nullptr;
    std::uint64_t frame_ = 0;
    bool polled_ = true;
};

}  // namespace engine
