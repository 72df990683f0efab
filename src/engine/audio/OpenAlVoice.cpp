/*
 * Plays clips on a single OpenAL source, which the voice owns and deletes. Every play call goes
 * through load(), which cancels a pending start, rewinds the source and attaches the buffer.
 * Scheduled starts wait in the device, so the voice's state is pieced together from the held flag,
 * the device's pending starts and the source itself.
 */
#include "engine/audio/OpenAlVoice.h"

#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {

OpenAlVoice::OpenAlVoice(AudioDevice& device, unsigned source) : device_(device), source_(source) {
    device_.bind();
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, AL_FALSE);
}

OpenAlVoice::~OpenAlVoice() {
    device_.bind();
    // A start still pending in the device would otherwise refer to a deleted source.
    device_.cancelStart(source_);
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
}

bool OpenAlVoice::load(std::shared_ptr<const AudioClip> clip) {
    device_.bind();
    device_.cancelStart(source_);
    heldBeforeStart_ = false;
    // A rewound source sits in its initial state, where the buffer may change.
    alSourceRewind(source_);
    // Replaying the same clip keeps the attached buffer and only rewinds.
    if (clip != clip_) {
        alSourcei(source_, AL_BUFFER, 0);
        clip_ = std::move(clip);
        unsigned buffer = clip_ ? device_.bufferFor(clip_) : 0;
        // Forgetting a clip without a buffer makes load() report failure and lets the next play of
        // that clip ask for a buffer again.
        if (!buffer) clip_.reset();
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    }
    return clip_ != nullptr;
}

void OpenAlVoice::play(std::shared_ptr<const AudioClip> clip) {
    if (load(std::move(clip))) alSourcePlay(source_);
}

void OpenAlVoice::playAt(std::shared_ptr<const AudioClip> clip, double audioTime) {
    if (load(std::move(clip))) device_.scheduleStart(source_, audioTime);
}

void OpenAlVoice::playAfter(std::shared_ptr<const AudioClip> clip, double seconds) {
    playAt(std::move(clip), device_.time() + seconds);
}

void OpenAlVoice::stop() {
    device_.bind();
    device_.cancelStart(source_);
    heldBeforeStart_ = false;
    alSourceStop(source_);
}

void OpenAlVoice::pause() {
    device_.bind();
    // A source waiting for its start is not playing yet, so OpenAL cannot pause it. The start is
    // cancelled and the flag remembers the hold.
    if (device_.startPending(source_)) {
        device_.cancelStart(source_);
        heldBeforeStart_ = true;
        return;
    }
    ALint s = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    if (s == AL_PLAYING) alSourcePause(source_);
}

void OpenAlVoice::resume() {
    device_.bind();
    ALint s = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    // A held voice was rewound by load(), so playing it now starts at the beginning, without
    // waiting out what was left of the schedule.
    if (s == AL_PAUSED || heldBeforeStart_) alSourcePlay(source_);
    heldBeforeStart_ = false;
}

// The flag and the pending start are checked first, because in both cases OpenAL sees a source
// that has not started, which would read as Stopped.
Voice::State OpenAlVoice::state() const {
    if (heldBeforeStart_) return State::Paused;
    if (device_.startPending(source_)) return State::Scheduled;
    device_.bind();
    ALint s = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    if (s == AL_PLAYING) return State::Playing;
    if (s == AL_PAUSED) return State::Paused;
    return State::Stopped;
}

double OpenAlVoice::time() const {
    device_.bind();
    ALdouble seconds = 0;
    alGetSourcedSOFT(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlVoice::setGain(float gain) {
    device_.bind();
    alSourcef(source_, AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlVoice::setPitch(float pitch) {
    device_.bind();
    alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f));
}

void OpenAlVoice::setLooping(bool loop) {
    device_.bind();
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlVoice::place(const VoicePlacement& p) {
    // Placement arrives every frame, so an unchanged one costs no OpenAL calls. Before the first
    // placement the optional is empty and never matches.
    if (placed_ == p) return;
    device_.bind();
    if (!placed_ || placed_->spatial != p.spatial) {
        alSourcei(source_, AL_SOURCE_SPATIALIZE_SOFT, p.spatial ? AL_TRUE : AL_FALSE);
    }
    if (!placed_ || placed_->minDistance != p.minDistance || placed_->maxDistance != p.maxDistance) {
        alSourcef(source_, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(source_, AL_MAX_DISTANCE, p.maxDistance);
    }
    // OpenAL looks down -Z; our listener space looks down +Z.
    Vec3 at = p.spatial ? p.position : Vec3(0.0f);
    // A sound 5 units ahead has z = 5 in listener space and is handed over as z = -5. Sounds that
    // are not spatial sit at the listener itself.
    alSource3f(source_, AL_POSITION, at.x, at.y, -at.z);
    placed_ = p;
}

}  // namespace engine
