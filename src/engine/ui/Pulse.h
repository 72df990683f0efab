#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
template <typename T>
class Reflection;

// Draws the eye to a control: while enabled, the colour of its Image swings from its own colour to
// `highlight` and back once every `period` seconds of real time (a paused game still pulses); when
// disabled, the Image has its own colour again.
class Pulse : public Component {
public:
    Color highlight{1.0f, 0.84f, 0.3f, 1.0f};
    float period = 1.0f;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // How far the colour is towards the highlight now: 0 its own, 1 the highlight.
    float strength() const;

    static void reflect(Reflection<Pulse>& r);

private:
    Image* image_ = nullptr;
    Color own_;
    float time_ = 0;
};

}  // namespace engine
