#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace kit {

class HitEffects;

// A mine that a shot or a blast sets off once: an explosion effect, `onDetonate`, and it is gone.
class LandMine : public engine::Component {
public:
    float hitPoints = 1.0f;
    engine::Ref<HitEffects> effects;
    engine::CallList onDetonate;

    void ApplyDamage(float damage);
    bool detonated() const { return detonated_; }

    static void reflect(engine::Reflection<LandMine>& r);

private:
    bool detonated_ = false;
};

}  // namespace kit
