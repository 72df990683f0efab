#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Plays clips on its object and descendants. States are named after their clips; a clip listed by
// its folder path ("animals/Doe/Walk") gives the state its file name ("Walk"). The animation
// system advances every enabled player once per frame in game time, after the components' update.
class Animation : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    std::vector<std::string> clips;
    std::string clip;  // the default clip
    bool playAutomatically = true;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Null (with a log line) when no such clip was loaded.
    AnimationState* state(const std::string& name);
    AnimationState* addClip(std::shared_ptr<const AnimationClip> clip, const std::string& stateName = "");
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Stops the other states of its layer; a state that is already playing keeps its time.
    bool play(const std::string& name);
    bool play();
    // Fades the state in and the others of its layer out over `fadeLength` seconds.
    bool crossFade(const std::string& name, float fadeLength = kDefaultFade);
    void rewind(const std::string& name);
    void rewind();
    void stop(const std::string& name);
    void stop();
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;

    // One frame: advance by `dt` game seconds, sample and blend, then fire the events crossed.
    void step(float dt);

    static void reflect(Reflection<Animation>& r);

private:
    void loadListedClips();
    AnimationState* find(const std::string& name) const;
    void bind(AnimationState& s);
    void sample(AnimationState& s, float weight);
    void fireEvent(const AnimationClip& clip, std::size_t index);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::set<std::string> missing_;
    std::set<std::pair<const AnimationClip*, std::size_t>> deafEvents_;
    PoseMixer mixer_;
    std::vector<std::pair<std::shared_ptr<const AnimationClip>, std::size_t>> crossed_;
    std::vector<std::size_t> scratch_;
};

}  // namespace engine
