/*
 * Turns clip names into audio files under the sounds folder and caches the result by name. load()
 * checks the name as text, finds the file, checks where it really lies and only then reads it.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Works on the text of the path alone and refuses any parent step, even a harmless one such as
// a/../b.wav.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

// Resolves symbolic links, which the check on the name cannot see. Comparing whole path parts
// keeps a sibling such as sounds2 from passing as sounds.
bool isWithin(const fs::path& file, const fs::path& dir) {
    std::error_code ec;
    fs::path f = fs::weakly_canonical(file, ec);
    fs::path d = fs::weakly_canonical(dir, ec);
    return std::mismatch(d.begin(), d.end(), f.begin(), f.end()).first == d.end();
}

}  // namespace

SoundLibrary::SoundLibrary(fs::path dataDir) : soundsDir_(std::move(dataDir) / "sounds") {}

fs::path SoundLibrary::locate(const std::string& name) const {
    fs::path relative(name);
    if (!staysInside(relative)) return {};
    std::error_code ec;
    std::string ext = relative.extension().string();
    if (ext == ".wav" || ext == ".ogg") {
        fs::path file = soundsDir_ / relative;
        return fs::is_regular_file(file, ec) ? file : fs::path{};
    }
    // Any other ending is treated as part of the name: step.v2 is looked up as step.v2.wav, then
    // step.v2.ogg. The .wav wins when both exist.
    for (const char* candidate : {".wav", ".ogg"}) {
        fs::path file = soundsDir_ / relative;
        file += candidate;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<const AudioClip> SoundLibrary::load(const std::string& name) {
    // The key is the name as given, so hit and hit.wav are separate entries even when they lead to
    // the same file.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (!staysInside(fs::path(name))) {
        log::errorf("audio clip '{}': refused, the name must stay inside {}", name, soundsDir_.string());
    } else if (fs::path file = locate(name); file.empty()) {
        log::errorf("audio clip '{}': no .wav or .ogg of that name in {}", name, soundsDir_.string());
    } else if (!isWithin(file, soundsDir_)) {
        log::errorf("audio clip '{}': refused, {} leads outside {}", name, file.string(),
                    soundsDir_.string());
    } else {
        clip = samplesWanted_ ? AudioClip::decodeFile(file, name) : AudioClip::describeFile(file, name);
    }
    // Failures are cached too, so a missing sound logs once rather than on every play.
    clips_[name] = clip;
    return clip;
}

void SoundLibrary::add(std::shared_ptr<const AudioClip> clip) {
    // Replaces whatever the name held before, including a cached failure. References that already
    // hold the old clip keep it alive.
    if (clip) clips_[clip->name()] = std::move(clip);
}

}  // namespace engine
