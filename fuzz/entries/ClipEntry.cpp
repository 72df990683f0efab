/*
 * Writes the input to a scratch file, has the clip library load it by name, and samples the tracks
 * of whatever clip comes back; input that yields no clip ends there.
 */
#include "entries/FuzzEntries.h"
#include "entries/Scratch.h"

#include "engine/anim/ClipLibrary.h"

namespace fuzz {
namespace {

template <typename T>
void sampleAcross(const engine::KeyframeTrack<T>& track, float length) {
    if (track.empty()) return;
    // Steps -1 and 8 fall outside the clip: a length of 7 is sampled at -1, 0, 1 and so on up to
    // 8.
    for (int step = -1; step <= 8; ++step) (void)track.sample(length * static_cast<float>(step) / 7.0f);
}

}  // namespace

int clip(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Scratch::write("clips/Fuzzed.json", data, size);
    engine::ClipLibrary::setLocator([file](const std::string&) { return std::optional(file); });
    // Every input is loaded under the same name, so clips from earlier inputs must go first.
    engine::ClipLibrary::clear();
    if (auto loaded = engine::ClipLibrary::find("Fuzzed")) {
        for (const auto& track : loaded->transforms) {
            sampleAcross(track.position, loaded->length);
            sampleAcross(track.rotation, loaded->length);
            sampleAcross(track.scale, loaded->length);
        }
        for (const auto& track : loaded->floats) sampleAcross(track.curve, loaded->length);
    }
    return 0;
}

}  // namespace fuzz
