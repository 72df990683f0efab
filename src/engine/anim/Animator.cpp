/*
 * Picks a clip from a rule table whenever a bool parameter changes, and once at start. choose does
 * all the work: it finds the winning rule, then cross-fades the Animation on the same object to
 * its clip. current_ remembers the last clip started this way, so an unchanged winner does not
 * restart the fade.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AnimatorRule::reflect(StructReflection<AnimatorRule>& r) {
    r.field("parameter", &AnimatorRule::parameter)
        .field("clip", &AnimatorRule::clip)
        .field("priority", &AnimatorRule::priority);
}

void Animator::reflect(Reflection<Animator>& r) {
    r.field("table", &Animator::table).field("fadeLength", &Animator::fadeLength);
}

void Animator::setBool(const std::string& parameter, bool value) {
    bool& slot = parameters_[parameter];
    // A parameter not seen before is created as false, so setting it to false first changes
    // nothing.
    if (slot == value) return;
    slot = value;
    choose();
}

bool Animator::getBool(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    return it != parameters_.end() && it->second;
}

void Animator::start() {
    choose();
}

void Animator::choose() {
    const AnimatorRule* best = nullptr;
    for (const AnimatorRule& rule : table) {
        if (getBool(rule.parameter) && (!best || rule.priority > best->priority)) best = &rule;
    }
    if (!best || best->clip == current_) return;
    Animation* animation = gameObject().getComponent<Animation>();
    if (!animation) {
        if (!warned_)
            log::errorf("'{}': Animator needs an Animation on the same object", gameObject().name());
        warned_ = true;
        return;
    }
    AnimationState* s = animation->state(best->clip);
    // current_ is left alone here, so the next parameter change tries again.
    if (!s) return;
    // Set on the state, not the shared clip, so other players of the clip keep their own wrap
    // mode.
    s->wrapMode = WrapMode::Loop;
    animation->crossFade(best->clip, fadeLength);
    current_ = best->clip;
}

}  // namespace engine
