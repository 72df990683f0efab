/*
 * Plays and blends animation clips on an object and its descendants. Names lead to states, which
 * are loaded on demand from the clip library, and play, crossFade and stop only change those
 * states. The work happens in step: it advances the states, samples the active ones into the mixer
 * layer by layer, applies the pose, retires finished states and fires the events crossed last. A
 * clip's tracks are bound to mixer slots the first time it is sampled, and later frames reuse
 * those slots.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// A clip listed by its path inside the clip folder ("animals/Doe/Walk") plays under its file name
// ("Walk"), so the players of several models can each hold their own clip of one name.
std::string stateNameOf(const std::string& clipName) {
    std::size_t slash = clipName.rfind('/');
    return slash == std::string::npos ? clipName : clipName.substr(slash + 1);
}

}  // namespace

void Animation::reflect(Reflection<Animation>& r) {
    // The casts pick one overload each. The overloads are registered under different names, such
    // as Play and PlayDefault, so a call by name is not ambiguous.
    r.field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::play))
        .method("PlayDefault", static_cast<bool (Animation::*)()>(&Animation::play))
        .method("Rewind", static_cast<void (Animation::*)(const std::string&)>(&Animation::rewind))
        .method("StopClip", static_cast<void (Animation::*)(const std::string&)>(&Animation::stop))
        .method("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::awake() {
    loadListedClips();
}

void Animation::onEnable() {
    if (auto* system = world().system<AnimationSystem>()) {
        system->add(*this);
    } else {
        log::errorf("'{}': Animation needs the animation module installed", gameObject().name());
    }
    if (playAutomatically && !clip.empty()) play();
}

// Only leaves the system. The states keep their enabled flags, so a player enabled again carries
// on with them, apart from those that an automatic play of the default clip stops.
void Animation::onDisable() {
    if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
}

// Runs on awake and again at each lookup through state, so names added to the list later are
// picked up. Names already loaded or known to be missing are skipped. Because find compares only
// the last path part, "animals/Doe/Walk" followed by "animals/Fox/Walk" keeps the first and never
// loads the second.
void Animation::loadListedClips() {
    auto load = [this](const std::string& name) {
        if (name.empty() || find(name) || missing_.count(name)) return;
        if (auto c = ClipLibrary::find(name)) {
            addClip(std::move(c), stateNameOf(name));
        } else {
            missing_.insert(name);
        }
    };
    for (const std::string& name : clips) load(name);
    load(clip);
}

AnimationState* Animation::find(const std::string& name) const {
    const std::string wanted = stateNameOf(name);
    for (const auto& s : states_) {
        if (s->name() == wanted) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::state(const std::string& name) {
    loadListedClips();
    AnimationState* s = find(name);
    // The insert succeeds only for a name not yet noted as missing, so a script asking for it
    // every frame does not flood the log.
    if (!s && missing_.insert(name).second)
        log::errorf("'{}': no animation clip '{}'", gameObject().name(), name);
    return s;
}

AnimationState* Animation::addClip(std::shared_ptr<const AnimationClip> c, const std::string& stateName) {
    if (!c) return nullptr;
    std::string name = stateName.empty() ? stateNameOf(c->name) : stateName;
    // A taken name wins over the new clip: the caller gets the existing state, and the clip passed
    // in is dropped.
    if (AnimationState* existing = find(name)) return existing;
    states_.push_back(std::make_unique<AnimationState>(name, std::move(c)));
    missing_.erase(name);
    // The pointer stays valid when more clips are added, since the vector holds the states through
    // unique_ptr and moves only those.
    return states_.back().get();
}

bool Animation::play(const std::string& name) {
    AnimationState* target = state(name);
    if (!target) return false;
    for (auto& s : states_) {
        // States on other layers go on playing; step blends them with this one.
        if (s.get() != target && s->layer == target->layer && s->enabled) s->stop();
    }
    target->enabled = true;
    // The state may still be fading out after an earlier crossFade, so full weight is asked for
    // again, with no fade time.
    target->fadeTo(1.0f, 0.0f, false);
    return true;
}

bool Animation::play() {
    if (clip.empty()) {
        log::errorf("'{}': Animation has no default clip", gameObject().name());
        return false;
    }
    return play(clip);
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
    AnimationState* target = state(name);
    if (!target) return false;
    // With no time to fade, the others are stopped at once, as play does.
    if (fadeLength <= 0) return play(name);
    for (auto& s : states_) {
        if (s.get() != target && s->layer == target->layer && s->enabled) s->fadeTo(0.0f, fadeLength, true);
    }
    // Only a state that was off starts from zero. One caught while fading out at 0.4 rises from
    // 0.4, so the pose does not jump.
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0.0f;
    }
    target->fadeTo(1.0f, fadeLength, false);
    return true;
}

void Animation::rewind(const std::string& name) {
    if (AnimationState* s = state(name)) s->setTime(0);
}

void Animation::rewind() {
    for (auto& s : states_) s->setTime(0);
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = state(name)) s->stop();
}

void Animation::stop() {
    for (auto& s : states_) s->stop();
}

// Uses find and not state, so the question neither loads a clip nor logs an unknown name.
bool Animation::isPlaying(const std::string& name) const {
    AnimationState* s = find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// The order matters: a state is sampled before it is retired, so the last pose of a finished clip
// is still applied, and handlers run after the pose is set and the loops over the states are over.
void Animation::step(float dt) {
    crossed_.clear();
    for (auto& s : states_) {
        scratch_.clear();
        s->advance(dt, scratch_);
        // Each event is kept with a shared pointer to its clip, as its state may be gone by the
        // time it fires.
        for (std::size_t e : scratch_) crossed_.emplace_back(s->clipPtr(), e);
    }

    std::vector<AnimationState*> active;
    for (auto& s : states_) {
        if (s->enabled && s->weight > 0) active.push_back(s.get());
    }
    // Highest layer first; the stable sort keeps states of one layer in the order they were added.
    std::stable_sort(active.begin(), active.end(), [](auto* a, auto* b) { return a->layer > b->layer; });
    mixer_.begin();
    for (std::size_t i = 0; i < active.size(); ++i) {
        sample(*active[i], active[i]->weight);
        // Closes a layer when the next state belongs to another one or none is left. Layers 2, 2,
        // 0 close after the second and the third state.
        if (i + 1 == active.size() || active[i + 1]->layer != active[i]->layer) mixer_.endLayer();
    }
    mixer_.apply();
    for (auto& s : states_) {
        if (s->finished()) s->stop();
    }

    // Handlers may play, stop or destroy; the clips stay alive through the shared pointers.
    Ref<GameObject> self(&gameObject());
    // Moved to a local because a handler may destroy this player together with its members; the
    // object is checked again before each event.
    auto crossed = std::move(crossed_);
    for (const auto& [c, index] : crossed) {
        if (!self) return;
        fireEvent(*c, index);
    }
}

// Looks up the target of each track once and stores its mixer slot. The slot lists run parallel to
// the clip's tracks, with -1 for a track that found no target, so sample can use one index for
// both. The binding is marked done even if some tracks fail, so their errors are not reported
// again on each frame.
void Animation::bind(AnimationState& s) {
    ClipBinding& b = s.binding_;
    b.bound = true;
    const AnimationClip& c = s.clip();
    LoadContext ctx(c.file.empty() ? "clip " + c.name : c.file, nullptr);
    auto resolve = [&](const std::string& path, const std::string& jsonPath) -> Transform* {
        // An empty path means the player's own object.
        Transform* t = path.empty() ? &transform() : transform().find(path);
        if (!t) {
            ctx.setPath(jsonPath + "/path");
            ctx.error("no object '" + path + "' under '" + gameObject().name() + "'");
        }
        return t;
    };
    b.transformSlots.clear();
    for (const TransformTrack& track : c.transforms) {
        Transform* t = resolve(track.path, track.jsonPath);
        b.transformSlots.push_back(t ? mixer_.transformSlot(*t) : -1);
    }
    b.floatSlots.clear();
    for (const FloatTrack& track : c.floats) {
        int slot = -1;
        if (Transform* t = resolve(track.path, track.jsonPath)) {
            const TypeInfo* wanted = TypeRegistry::instance().find(track.component);
            Component* target = nullptr;
            for (const auto& comp : t->gameObject().components()) {
                const TypeInfo* info = comp->typeInfo();
                // A component of a derived type matches too, and the first match in component
                // order is taken.
                if (wanted && info && info->isA(*wanted)) {
                    target = comp.get();
                    break;
                }
            }
            const FieldInfo* field = target ? target->typeInfo()->findField(track.field) : nullptr;
            ctx.setPath(track.jsonPath);
            if (!target) {
                ctx.error("'" + t->gameObject().name() + "' has no " + track.component + " component");
            } else if (!field) {
                ctx.error(track.component + " has no field '" + track.field + "'");
            } else {
                // The mixer receives a context of its own by move, since ctx is still needed for
                // the tracks that follow.
                LoadContext where(ctx.file(), nullptr);
                where.setPath(track.jsonPath + "/keys");
                slot = mixer_.floatSlot(*target, *field, std::move(where));
            }
        }
        b.floatSlots.push_back(slot);
    }
}

void Animation::sample(AnimationState& s, float weight) {
    if (!s.binding_.bound) bind(s);
    const AnimationClip& c = s.clip();
    float t = s.time();
    for (std::size_t i = 0; i < c.transforms.size(); ++i) {
        int slot = s.binding_.transformSlots[i];
        // A track without a target is passed over, and the rest of the clip still plays.
        if (slot < 0) continue;
        const TransformTrack& track = c.transforms[i];
        // A channel without keys adds nothing, so a track that only rotates has no say in position
        // or scale.
        if (!track.position.empty()) mixer_.addPosition(slot, track.position.sample(t), weight);
        if (!track.rotation.empty()) mixer_.addRotation(slot, track.rotation.sample(t), weight);
        if (!track.scale.empty()) mixer_.addScale(slot, track.scale.sample(t), weight);
    }
    for (std::size_t i = 0; i < c.floats.size(); ++i) {
        int slot = s.binding_.floatSlots[i];
        if (slot >= 0) mixer_.addFloat(slot, c.floats[i].curve.sample(t), weight);
    }
}

void Animation::fireEvent(const AnimationClip& c, std::size_t index) {
    const AnimationEvent& ev = c.events[index];
    GameObject& go = gameObject();
    bool heard = false;
    // Goes by index and reads the size anew each time, because a handler may add or remove
    // components, which would invalidate an iterator.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component& receiver = *go.components()[i];
        const TypeInfo* info = receiver.typeInfo();
        if (!info || !info->findMethod(ev.method)) continue;
        heard = true;
        Ref<Component> alive(&receiver);
        receiver.callMethod(ev.method, ev.argument);
        // Once the receiver or the object is gone, nothing here may be touched any more, and the
        // remaining components do not hear the event.
        if (!alive || !go.alive()) return;
    }
    // Logged once per clip and event; a looping clip would otherwise repeat the error on every
    // cycle.
    if (!heard && deafEvents_.emplace(&c, index).second) {
        LoadContext ctx(c.file.empty() ? "clip " + c.name : c.file, nullptr);
        ctx.setPath(ev.jsonPath.empty() ? "/events/" + std::to_string(index) : ev.jsonPath);
        ctx.error("no component of '" + go.name() + "' has a method '" + ev.method + "'");
    }
}

}  // namespace engine
