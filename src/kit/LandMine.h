#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace kit {

class HitEffects;

// A mine that a shot or a blast sets off once: an explosion effect, `onDetonate`, and it is gone.
class LandMine : public DamageReceiver {
public:
    float hitPoints = 1.0f;
    engine::Ref<HitEffects> effects;
    engine::CallList onDetonate;

    void ApplyDamage(float damage);
    void takeHit(const Hit& hit) override;
    bool detonated() const { return detonated_; }

    static void reflect(engine::Reflection<LandMine>& r);

private:
    bool detonated_ = false;
};

}  // namespace kit
