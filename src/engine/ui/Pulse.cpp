/*
 * Swings the Image's colour along a cosine of elapsed real time, starting from the colour saved on
 * enable and writing it back on disable.
 */
#include "engine/ui/Pulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace engine {

void Pulse::onEnable() {
    image_ = gameObject().getComponent<Image>();
    // Saved once here, so a colour set from elsewhere while this is enabled is overwritten by the
    // next update.
    if (image_) own_ = image_->color;
    time_ = 0;
}

void Pulse::onDisable() {
    if (image_) image_->color = own_;
    image_ = nullptr;
}

float Pulse::strength() const {
    if (period <= 0) return 1;
    // With period 1, time 0 gives 0, 0.25 gives 0.5 and 0.5 gives 1.
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time_ / period);
}

void Pulse::update() {
    if (!image_) return;
    time_ = std::fmod(time_ + world().clock().unscaledDeltaTime(), period > 0 ? period : 1.0f);
    Color c = Color::lerp(own_, highlight, strength());
    c.a = own_.a;
    image_->color = c;
}

void Pulse::reflect(Reflection<Pulse>& r) {
    r.field("highlight", &Pulse::highlight).field("period", &Pulse::period);
}

}  // namespace engine
