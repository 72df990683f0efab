/*
 * Drives one world's audio through the frame hooks. frameStart() measures the real time passed and
 * advances the voices, lateUpdate() places them around the listener and starts those that are due,
 * and endFrame() renders loopback audio and sweeps buffers. Sources and listeners are held as
 * plain pointers, so they must remove themselves before they die.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path dataDirFrom(const AudioOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // An environment variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RIDGELINE_DATA_DIR"); env && *env) return env;
    return "data";
}

constexpr int kBufferSweepFrames = 120;

}  // namespace

AudioSystem::AudioSystem(World& world, const AudioOptions& options)
    : world_(world),
      options_(options),
      device_(std::make_unique<AudioDevice>(options)),
      clips_(dataDirFrom(options)) {
    // Set before any clip is loaded, because the choice affects only later loads.
    clips_.setSamplesWanted(device_->output() != AudioOutput::None);
    // Starting from the current clocks makes the first frame measure from here rather than from
    // zero.
    lastRealTime_ = world_.clock().realTime();
    lastAudioTime_ = device_->time();
    world_.clock().setAudioTimeSource([device = device_.get()] { return device->time(); });
}

AudioSystem::~AudioSystem() {
    // The clock's callback holds a raw device pointer, so it is cleared before the members, and
    // the device with them, are destroyed.
    world_.clock().setAudioTimeSource({});
}

void AudioSystem::frameStart(World& world) {
    double real = world.clock().realTime();
    double audio = device_->time();
    double elapsed = real - lastRealTime_;
    stalled_ = elapsed > 0.0 && audio == lastAudioTime_;
    lastRealTime_ = real;
    lastAudioTime_ = audio;
    if (elapsed > 0.0) {
        for (AudioSource* s : sources_) s->advance(elapsed);
    }
    // Kept as a fraction so that rounding does not build up: 1/64 s at 44100 Hz adds 689.0625
    // frames, of which endFrame() renders 689 and carries 0.0625 over.
    if (options_.loopbackFollowsClock) unrenderedFrames_ += elapsed * device_->sampleRate();
}

void AudioSystem::lateUpdate(World&) {
    ListenerPose pose = listenerPose();
    device_->deferUpdates();
    for (AudioSource* s : sources_) s->follow(pose);
    device_->processUpdates();
    // Comes after the placement pass, so a voice due now already has this frame's position.
    device_->startDueVoices();
}

void AudioSystem::endFrame(World&) {
    if (options_.loopbackFollowsClock && device_->output() == AudioOutput::Loopback) {
        double whole = std::floor(unrenderedFrames_);
        unrenderedFrames_ -= whole;
        device_->renderLoopback(static_cast<int>(whole));
    }
    if (++framesSinceBufferSweep_ >= kBufferSweepFrames) {
        framesSinceBufferSweep_ = 0;
        device_->releaseUnusedBuffers();
    }
}

void AudioSystem::sceneUnloaded(World&) {
    device_->releaseUnusedBuffers();
}

ListenerPose AudioSystem::listenerPose() const {
    AudioListener* l = listener();
    if (!l) return {};
    return {l->transform().position(), l->transform().rotation()};
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::max(volume, 0.0f);
    applyListenerGain();
}

void AudioSystem::setMuted(bool muted) {
    muted_ = muted;
    applyListenerGain();
}

void AudioSystem::applyListenerGain() {
    device_->setListenerGain(muted_ ? 0.0f : masterVolume_);
}

void AudioSystem::addSource(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::removeSource(AudioSource* source) {
    std::erase(sources_, source);
}

// The last listener in the list is the active one. Removing first avoids duplicates and moves a
// known listener to the end: adding A, B, then A again leaves B, A with A active. When A goes, B
// takes over.
void AudioSystem::addListener(AudioListener* listener) {
    removeListener(listener);
    listeners_.push_back(listener);
}

void AudioSystem::removeListener(AudioListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine
