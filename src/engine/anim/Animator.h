#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Animation;

// One row of an animator table: while `parameter` is true, `clip` may play.
struct AnimatorRule {
    std::string parameter;
    std::string clip;
    int priority = 0;

    static void reflect(StructReflection<AnimatorRule>& r);
};

// Bool parameters pick a looping clip of the Animation on the same object: the true parameter of
// highest priority wins (the first row on a tie) and its clip cross-fades in. With no true parameter
// the current clip keeps playing.
class Animator : public Component {
public:
    std::vector<AnimatorRule> table;
    float fadeLength = 0.3f;

    void setBool(const std::string& parameter, bool value);
    bool getBool(const std::string& parameter) const;
    const std::string& currentClip() const { return current_; }

    void start() override;

    static void reflect(Reflection<Animator>& r);

private:
    void choose();

    std::map<std::string, bool, std::less<>> parameters_;
    std::string current_;
    bool warned_ = false;
};

}  // namespace engine
