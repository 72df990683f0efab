/*
 * Plays a main clip and a small pool of overlapping one-shots for a game object, each sound on its
 * own Voice. Voices are made on first use through the audio system and then kept for reuse;
 * setters store the value and push it to whichever voices exist. The first successful system()
 * lookup registers the source, and from then on the audio system calls advance() at frame start
 * and follow() in its late update to keep time and placement current.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    main_.reset();
    oneShots_.clear();
    // The system holds a plain pointer to this source and calls it each frame, so it must be
    // dropped before the object is gone.
    if (system_) system_->removeSource(this);
}

// Fields bind to the members themselves rather than to the setters, so values written this way
// skip the clamping there; awake() runs sanitize() for that reason.
void AudioSource::reflect(Reflection<AudioSource>& r) {
    r.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("mute", &AudioSource::mute_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("spatialBlend", &AudioSource::spatialBlend_)
        .field("minDistance", &AudioSource::minDistance_)
        .field("maxDistance", &AudioSource::maxDistance_)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause);
}

// Only a found system is cached. While there is none, each call looks again, but the error is
// logged once per source.
AudioSystem* AudioSource::system() {
    if (system_) return system_;
    system_ = world().system<AudioSystem>();
    if (system_) {
        system_->addSource(this);
    } else if (!reportedNoSystem_) {
        reportedNoSystem_ = true;
        log::errorf("AudioSource on '{}': audio is not installed in this world; it stays silent",
                    gameObject().name());
    }
    return system_;
}

// Brings the fields into range together, since the lower bound of maxDistance_ depends on
// minDistance_. With a minimum of 20 and a maximum of 10, the maximum becomes 20.001.
void AudioSource::sanitize() {
    volume_ = std::max(volume_, 0.0f);
    pitch_ = std::max(pitch_, 0.0f);
    spatialBlend_ = std::clamp(spatialBlend_, 0.0f, 1.0f);
    minDistance_ = std::max(minDistance_, 0.0f);
    // OpenAL's linear model divides by the span; keep it open.
    maxDistance_ = std::max(maxDistance_, minDistance_ + 1e-3f);
}

void AudioSource::awake() {
    sanitize();
    system();
}

void AudioSource::onEnable() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
}

// Frees the voices but leaves the source registered until the destructor; follow() and advance()
// do nothing while there are no voices.
void AudioSource::onDestroy() {
    main_.reset();
    oneShots_.clear();
}

template <typename F>
void AudioSource::forEachVoice(F f) {
    if (main_) f(*main_);
    for (auto& shot : oneShots_) f(*shot.voice);
}

VoicePlacement AudioSource::placement(const ListenerPose& listener) const {
    VoicePlacement p;
    p.spatial = spatialBlend_ > 0.0f;
    p.minDistance = minDistance_;
    p.maxDistance = maxDistance_;
    // Scaling the listener-relative position draws the sound inwards: an object 10 units away at
    // blend 0.5 is placed 5 units away, and the distance fade works from that 5.
    if (p.spatial) p.position = listener.toListenerSpace(transform().position()) * spatialBlend_;
    return p;
}

VoicePlacement AudioSource::currentPlacement() {
    AudioSystem* audio = system();
    return placement(audio ? audio->listenerPose() : ListenerPose{});
}

// Gain is left to the callers, because the main voice and a one-shot scale it differently. Returns
// null when the world has no audio system.
std::unique_ptr<Voice> AudioSource::makeVoice(bool looping) {
    AudioSystem* audio = system();
    if (!audio) return nullptr;
    auto voice = audio->device().createVoice();
    voice->setPitch(pitch_);
    voice->setLooping(looping);
    voice->place(currentPlacement());
    return voice;
}

Voice* AudioSource::mainVoice() {
    if (!main_) {
        main_ = makeVoice(loop_);
        if (main_) main_->setGain(gainFor(1.0f));
    }
    return main_.get();
}

// Reuses a stopped voice first, then grows the pool, and at the limit takes the voice with the
// lowest start number. A paused one-shot is not stopped, so it keeps its slot but can still be
// taken as the oldest. The pointer goes into the vector and holds only until the pool next grows.
AudioSource::OneShot* AudioSource::freeOneShot() {
    for (auto& shot : oneShots_) {
        if (shot.voice->state() == Voice::State::Stopped) return &shot;
    }
    if (oneShots_.size() < kMaxOneShots) {
        auto voice = makeVoice(false);
        if (!voice) return nullptr;
        // The start number 0 is a placeholder; playOneShot() overwrites it before the voice
        // sounds.
        oneShots_.push_back({std::move(voice), 1.0f, 0});
        return &oneShots_.back();
    }
    return &*std::min_element(oneShots_.begin(), oneShots_.end(),
                              [](const OneShot& a, const OneShot& b) { return a.startedAt < b.startedAt; });
}

// Each one-shot keeps its own scale, so volume 0.5 with scale 0.5 gives a gain of 0.25. Muting
// only sets the gain to 0; the voices run on and are heard again at their current position.
void AudioSource::applyGains() {
    if (main_) main_->setGain(gainFor(1.0f));
    for (auto& shot : oneShots_) shot.voice->setGain(gainFor(shot.volumeScale));
}

void AudioSource::applyPlacement() {
    if (!main_ && oneShots_.empty()) return;
    VoicePlacement p = currentPlacement();
    forEachVoice([&](Voice& v) { v.place(p); });
}

void AudioSource::setClip(AudioClipRef clip) {
    // The name is compared as well because two different references can both yield null samples.
    bool changed = clip.get() != clip_.get() || clip.name() != clip_.name();
    clip_ = std::move(clip);
    if (changed && main_) main_->stop();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::max(volume, 0.0f);
    applyGains();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyGains();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
    forEachVoice([&](Voice& v) { v.setPitch(pitch_); });
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (main_) main_->setLooping(loop_);
}

void AudioSource::setSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    applyPlacement();
}

// sanitize() may also raise the maximum here, and lowering the minimum later does not bring the
// old maximum back.
void AudioSource::setMinDistance(float distance) {
    minDistance_ = distance;
    sanitize();
    applyPlacement();
}

void AudioSource::setMaxDistance(float distance) {
    maxDistance_ = distance;
    sanitize();
    applyPlacement();
}

void AudioSource::play() {
    if (Voice* v = mainVoice()) {
        // The object may have moved since the last follow(), so the voice is placed before its
        // first sample is heard.
        v->place(currentPlacement());
        v->play(clip_.get());
    }
}

void AudioSource::playScheduled(double audioTime) {
    if (Voice* v = mainVoice()) {
        v->place(currentPlacement());
        // The time is on the world's audio clock, which a recording or a replay holds apart from the
        // device's: the lead is what is kept.
        v->playAfter(clip_.get(), audioTime - world().clock().audioTime());
    }
}

void AudioSource::playOneShot(const AudioClipRef& clip, float volumeScale) {
    auto samples = clip.get();
    // Checked before a slot is taken, so a clip without samples cannot cut off the oldest
    // one-shot.
    if (!samples) return;
    OneShot* shot = freeOneShot();
    if (!shot) return;
    shot->volumeScale = std::max(volumeScale, 0.0f);
    shot->startedAt = ++oneShotsStarted_;
    // A reused voice still carries the settings of its previous shot, so gain, pitch and place are
    // all set again before it plays.
    shot->voice->setGain(gainFor(shot->volumeScale));
    shot->voice->setPitch(pitch_);
    shot->voice->place(currentPlacement());
    shot->voice->play(std::move(samples));
}

void AudioSource::stop() {
    forEachVoice([](Voice& v) { v.stop(); });
}

void AudioSource::pause() {
    forEachVoice([](Voice& v) { v.pause(); });
}

void AudioSource::unPause() {
    forEachVoice([](Voice& v) { v.resume(); });
}

bool AudioSource::isPlaying() const {
    if (main_ && main_->sounding()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& s) { return s.voice->sounding(); });
}

double AudioSource::time() const {
    return main_ ? main_->time() : 0.0;
}

// Does the work of applyPlacement() with a pose the system has worked out once for all its
// sources.
void AudioSource::follow(const ListenerPose& listener) {
    if (!main_ && oneShots_.empty()) return;
    VoicePlacement p = placement(listener);
    forEachVoice([&](Voice& v) { v.place(p); });
}

void AudioSource::advance(double seconds) {
    forEachVoice([&](Voice& v) { v.advance(seconds); });
}

}  // namespace engine
