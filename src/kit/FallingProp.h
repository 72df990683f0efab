#pragma once

#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace kit {

// A prop held in place (a kinematic body) until enough damage lets it fall under gravity.
class FallingProp : public DamageReceiver {
public:
    float hitPoints = 1.0f;

    void ApplyDamage(float damage);
    void takeHit(const Hit& hit) override;
    bool fallen() const { return fallen_; }

    static void reflect(engine::Reflection<FallingProp>& r);

private:
    bool fallen_ = false;
};

}  // namespace kit
