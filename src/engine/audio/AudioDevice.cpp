/*
 * Opens an OpenAL output, hands out voices, uploads clips into buffers and starts voices at set
 * times on the audio clock. Delayed starts wait in one list, which a real device checks when
 * startDueVoices() is called and a loopback device checks while it renders. OpenAL calls act on
 * the current context, and several devices can exist, so a device binds its own context before it
 * touches sources or buffers. When opening fails the device stays on null output, and the calls
 * that need a context return at once.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullVoice.h"
#include "engine/audio/PacedVoice.h"
#include "engine/audio/OpenAlVoice.h"
#include "engine/core/LibraryOutput.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Defined here so that the header needs no OpenAL types.
struct AudioDevice::Al {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

namespace {

// The context bound last; several worlds (and so devices) may be alive at once.
AudioDevice* boundDevice = nullptr;

// Reading the error also clears it. A null device asks for errors that belong to no open device.
std::string alcErrorText(ALCdevice* device) {
    ALCenum e = alcGetError(device);
    const ALCchar* text = alcGetString(device, e);
    return text ? text : "unknown error";
}

}  // namespace

AudioDevice::AudioDevice(const AudioOptions& options)
    : al_(std::make_unique<Al>()), voicesFollowFrames_(options.voicesFollowFrames) {
    std::string why;
    bool opened = false;
    // Auto and Device take the same path; openDevice() tells them apart only when a named device
    // fails to open.
    switch (options.output) {
        case AudioOutput::Auto:
        case AudioOutput::Device:
            opened = openDevice(options, why);
            break;
        case AudioOutput::Loopback:
            opened = openLoopback(options, why);
            break;
        case AudioOutput::None:
            break;
    }
    if (opened) {
        log::infof("audio: {} '{}' at {} Hz", output_ == AudioOutput::Loopback ? "loopback" : "device", name_,
                   sampleRate_);
        return;
    }
    if (options.output == AudioOutput::None) return;
    log::warnf("audio: no output device ({}); null output, voices keep time silently", why);
}

AudioDevice::~AudioDevice() {
    // No context means nothing is left to free, since each failed opening has closed its device
    // again.
    if (!al_->context) return;
    bind();
    for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    // Buffers are deleted while the context is still current; then it is released, as a current
    // context cannot be destroyed. Clearing boundDevice matters too: a later device allocated at
    // the same address would otherwise take itself for bound and skip binding.
    alcMakeContextCurrent(nullptr);
    boundDevice = nullptr;
    alcDestroyContext(al_->context);
    closeDevice();
}

bool AudioDevice::openDevice(const AudioOptions& options, std::string& why) {
    const char* wanted = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
    // OpenAL and the ALSA library it loads print their own error lines while looking for a device.
    routeLibraryOutput("audio library", [&] {
        // Only Auto falls back to the default device when the named one fails; Device reports the
        // failure instead.
        al_->device = alcOpenDevice(wanted);
        if (!al_->device && wanted && options.output == AudioOutput::Auto)
            al_->device = alcOpenDevice(nullptr);
    });
    if (!al_->device) {
        // OpenAL's error code here is meaningless (it reports out of memory), so it is left out.
        why = wanted ? "cannot open '" + options.deviceName + "'" : "cannot open the default device";
        why += "; ALSOFT_DRIVERS=null selects OpenAL's null driver";
        return false;
    }
    if (!startContext(nullptr, why)) return false;
    output_ = AudioOutput::Device;
    if (const ALCchar* n = alcGetString(al_->device, ALC_DEVICE_SPECIFIER)) name_ = n;
    ALCint frequency = 0, refresh = 0;
    alcGetIntegerv(al_->device, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(al_->device, ALC_REFRESH, 1, &refresh);
    sampleRate_ = frequency;
    // At 48000 Hz with 50 updates a second a block is 960 frames. Without a refresh rate a whole
    // second is assumed, which also avoids dividing by zero.
    blockFrames_ = refresh > 0 ? frequency / refresh : frequency;
    hasDeviceClock_ = alcIsExtensionPresent(al_->device, "ALC_SOFT_device_clock") == ALC_TRUE;
    // Zero point of the wall clock that time() uses when the device has no clock of its own.
    openedAt_ = std::chrono::steady_clock::now();
    return true;
}

bool AudioDevice::startContext(const int* attributes, std::string& why) {
    al_->context = alcCreateContext(al_->device, attributes);
    if (!al_->context) {
        why = "cannot create a context: " + alcErrorText(al_->device);
        closeDevice();
        return false;
    }
    bind();
    // Voices fade linearly to silence at their max distance and never shift pitch with speed.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alDopplerFactor(0.0f);
    return true;
}

void AudioDevice::closeDevice() {
    alcCloseDevice(al_->device);
    al_->device = nullptr;
}

bool AudioDevice::openLoopback(const AudioOptions& options, std::string& why) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        why = "OpenAL has no loopback device";
        return false;
    }
    al_->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!al_->device) {
        why = "cannot open a loopback device: " + alcErrorText(nullptr);
        return false;
    }
    int rate = options.loopbackRate;
    if (alcIsRenderFormatSupportedSOFT(al_->device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        why = "loopback cannot render stereo float at " + std::to_string(rate) + " Hz";
        closeDevice();
        return false;
    }
    // HRTF off: tests measure plain stereo panning.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!startContext(attributes, why)) return false;
    output_ = AudioOutput::Loopback;
    name_ = "loopback";
    sampleRate_ = rate;
    blockFrames_ = 1;
    return true;
}

// Skips the switch when this context was the last one bound, so code that changes the current
// context must keep boundDevice in step. Needs an existing context.
void AudioDevice::bind() {
    if (boundDevice == this) return;
    alcMakeContextCurrent(al_->context);
    boundDevice = this;
}

// Loopback time is counted in rendered frames, so 24000 frames at 48000 Hz are 0.5 seconds. The
// device clock comes in nanoseconds.
double AudioDevice::time() const {
    switch (output_) {
        case AudioOutput::Loopback:
            return static_cast<double>(renderedFrames_) / sampleRate_;
        case AudioOutput::Device:
            if (hasDeviceClock_) {
                ALCint64SOFT ns = 0;
                alcGetInteger64vSOFT(al_->device, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
                return static_cast<double>(ns) * 1e-9;
            }
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - openedAt_).count();
        default:
            return 0.0;
    }
}

// The small slack absorbs rounding in the product: 24000.0000001 still gives frame 24000, while a
// real fraction such as 24000.48 gives 24001.
std::int64_t AudioDevice::frameAt(double audioTime) const {
    // Never early: the first frame at or after the requested time.
    return static_cast<std::int64_t>(std::ceil(audioTime * sampleRate_ - 1e-6));
}

// Takes the due entries off the list before playing them, so startPending() no longer reports
// those sources. The caller must have bound the context.
template <typename Due>
void AudioDevice::startPendingWhere(Due due) {
    std::vector<unsigned> starting;
    std::erase_if(pending_, [&](const PendingStart& p) {
        if (!due(p)) return false;
        starting.push_back(p.source);
        return true;
    });
    for (unsigned source : starting) alSourcePlay(source);
}

std::vector<float> AudioDevice::renderLoopback(int frames) {
    if (output_ != AudioOutput::Loopback) {
        log::error("audio: renderLoopback needs the loopback output");
        return {};
    }
    frames = std::max(frames, 0);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    bind();
    const std::int64_t end = renderedFrames_ + frames;
    float* cursor = out.data();
    // Renders in pieces that end where a voice is due. For 1000 frames from zero at 48000 Hz with
    // a start at 0.01 seconds, it mixes 480 frames, starts the voice and mixes the other 520.
    // Starts run before the end check, so a voice due on the last boundary is already playing when
    // the next render begins. What remains pending lies beyond renderedFrames_, so each piece has
    // at least one frame.
    for (;;) {
        startPendingWhere([&](const PendingStart& p) { return frameAt(p.time) <= renderedFrames_; });
        if (renderedFrames_ >= end) break;
        std::int64_t until = end;
        for (const PendingStart& p : pending_) until = std::min(until, frameAt(p.time));
        auto chunk = static_cast<ALCsizei>(until - renderedFrames_);
        alcRenderSamplesSOFT(al_->device, cursor, chunk);
        cursor += static_cast<std::ptrdiff_t>(chunk) * 2;
        renderedFrames_ = until;
    }
    return out;
}

void AudioDevice::startDueVoices() {
    if (output_ != AudioOutput::Device || pending_.empty()) return;
    bind();
    // Read once, so voices scheduled for the same time are judged by the same clock value and
    // start together.
    double now = time();
    startPendingWhere([now](const PendingStart& p) { return p.time <= now; });
}

void AudioDevice::scheduleStart(unsigned source, double audioTime) {
    // Rescheduling replaces the earlier time, so a source has at most one pending start.
    cancelStart(source);
    // Loopback compares whole frames, the same test renderLoopback() makes, so both agree on what
    // is due.
    bool due = output_ == AudioOutput::Loopback ? frameAt(audioTime) <= renderedFrames_ : audioTime <= time();
    if (due) {
        alSourcePlay(source);
    } else {
        pending_.push_back({source, audioTime});
    }
}

// Removes only a waiting start: a source that is already playing goes on, and an unknown one
// changes nothing.
void AudioDevice::cancelStart(unsigned source) {
    std::erase_if(pending_, [source](const PendingStart& p) { return p.source == source; });
}

bool AudioDevice::startPending(unsigned source) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [source](const PendingStart& p) { return p.source == source; });
}

std::unique_ptr<Voice> AudioDevice::createVoice() {
    if (output_ != AudioOutput::None) {
        bind();
        // Clears any earlier error, so the check below judges alGenSources alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            auto voice = std::make_unique<OpenAlVoice>(*this, source);
            if (voicesFollowFrames_) return std::make_unique<PacedVoice>(std::move(voice));
            return voice;
        }
        log::error("audio: OpenAL has no free source; this voice keeps time silently");
    }
    // The lambda holds this device's address, so it must not be called after the device is gone.
    return std::make_unique<NullVoice>([this] { return time(); });
}

// Uploads a clip on first use and returns the same buffer from then on. A refused upload returns 0
// and is not remembered, so the next request tries again.
unsigned AudioDevice::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.id;
    bind();
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    // May decode the file again if another device has already dropped the samples.
    const auto& samples = clip->samples();
    alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 clip->sampleRate());
    if (ALenum e = alGetError(); e != AL_NO_ERROR) {
        log::errorf("audio clip '{}': OpenAL refused its samples (error {:#x})", clip->name(), e);
        alDeleteBuffers(1, &id);
        return 0;
    }
    // Only after a successful upload, when OpenAL has its own copy; the samples reference above is
    // empty from here on.
    clip->dropSamples();
    // The weak pointer lets the clip die while its buffer is cached. Since ids are not reused, a
    // stale entry cannot be mistaken for a newer clip.
    buffers_[clip->id()] = {clip, id};
    return id;
}

void AudioDevice::releaseUnusedBuffers() {
    if (!al_->context) return;
    bind();
    // An expired pointer means the last owner has let go, so that id will not be asked for again.
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

void AudioDevice::deferUpdates() {
    if (!al_->context) return;
    bind();
    alDeferUpdatesSOFT();
}

void AudioDevice::processUpdates() {
    if (!al_->context) return;
    bind();
    alProcessUpdatesSOFT();
}

void AudioDevice::setListenerGain(float gain) {
    if (!al_->context) return;
    bind();
    // OpenAL rejects a negative gain, so it becomes silence; values above 1 pass through.
    alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

}  // namespace engine
