#include "entries/FuzzEntries.h"

#include "engine/replay/Fnv1a.h"
#include "engine/replay/InputRecording.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {
namespace {

void readAndWriteBack(std::string_view text) {
    std::string error;
    const auto recording = engine::InputRecording::fromText(text, error);
    if (!recording) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    // What reads must write back to text that reads the same.
    const std::string written = recording->toText();
    const auto again = engine::InputRecording::fromText(written, error);
    if (!again || again->toText() != written) std::abort();
}

}  // namespace

int replayFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndWriteBack(text);
    // A checksum stops almost every mutation at the door; the same bytes sealed with the right one (and
    // a frame count from the first two) reach the line reader behind it.
    if (size < 2) return 0;
    std::string body = "ridgeline-replay 1\n";
    body.append(text.substr(2));
    if (body.back() != '\n') body += '\n';
    const unsigned frames = data[0] | (unsigned{data[1]} << 8);
    body += "end " + std::to_string(frames) + " " + engine::Fnv1a().add(body).hex() + "\n";
    readAndWriteBack(body);
    return 0;
}

}  // namespace fuzz
