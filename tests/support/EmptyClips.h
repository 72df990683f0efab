#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// How the clips of a stand-in animation player run: they animate nothing, so only their length, their
// wrap and whether the first one starts by itself matter.
struct EmptyClips {
    float length = 1.0f;
    engine::WrapMode wrap = engine::WrapMode::Once;
    bool playAutomatically = false;
};

// An animation player on `object` holding a clip of each name, for behaviours that play clips by name.
inline engine::Animation* addEmptyClips(engine::GameObject& object, const std::vector<std::string>& names,
                                        EmptyClips how = {}) {
    auto* anim = object.addComponent<engine::Animation>();
    anim->playAutomatically = how.playAutomatically;
    for (const std::string& name : names) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = how.length;
        clip.wrapMode = how.wrap;
        anim->addClip(std::make_shared<engine::AnimationClip>(clip));
    }
    return anim;
}

}  // namespace testing_support
