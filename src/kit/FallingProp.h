#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace kit {

// A prop held in place (a kinematic body) until enough damage lets it fall under gravity.
class FallingProp : public engine::Component {
public:
    float hitPoints = 1.0f;

    void ApplyDamage(float damage);
    bool fallen() const { return fallen_; }

    static void reflect(engine::Reflection<FallingProp>& r);

private:
    bool fallen_ = false;
};

}  // namespace kit
