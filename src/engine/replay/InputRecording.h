#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One frame of a recorded run: the wall time it was started with, the audio clock it read, the size of
// the screen when it changed, and every input event the input system saw, in order.
struct RecordedFrame {
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    float dt = 0;
    double audioTime = 0;
    std::optional<Size> screen;
    std::vector<InputEvent> events;
};

// A digest of the run's state taken at the end of one frame (1 = the first frame).
struct Checkpoint {
    std::uint64_t frame = 0;
    std::string digest;
    bool operator==(const Checkpoint&) const = default;
};

// A whole run as its inputs: named header facts (what the game needs to start the same way), one entry
// per frame, the digests taken along the way and a closing summary. The text form is line based, ends
// with the frame count and a checksum of everything before it, and is read back only when every line
// is well formed, so a cut or damaged file is refused rather than half played.
class InputRecording {
public:
    static constexpr int kFormat = 1;
    static constexpr std::string_view kMagic = "ridgeline-replay";
    // Limits a reader holds a file to before it allocates anything for it.
    static constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;
    static constexpr std::size_t kMaxEventsPerFrame = 4096;
    static constexpr std::size_t kMaxNameLength = 64;
    static constexpr int kMaxScreenSide = 16384;

    // Values may hold any text but a NUL; names are one word of letters, digits, '-' and '_'.
    void setHeader(const std::string& name, std::string value);
    const std::string* header(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }

    std::vector<RecordedFrame>& frames() { return frames_; }
    const std::vector<RecordedFrame>& frames() const { return frames_; }
    std::vector<Checkpoint>& checkpoints() { return checkpoints_; }
    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }
    // One line of free text (a run report, say); empty when the run did not end in order.
    std::string summary;

    std::string toText() const;
    // None, with a one-line `error`, when the text is not a whole, undamaged recording.
    static std::optional<InputRecording> fromText(std::string_view text, std::string& error);

    bool save(const std::filesystem::path& file, std::string& error) const;
    static std::optional<InputRecording> load(const std::filesystem::path& file, std::string& error);

private:
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<RecordedFrame> frames_;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace engine
