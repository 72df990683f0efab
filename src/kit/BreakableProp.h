#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Reflection.h"
#include "kit/DamageReceiver.h"

namespace kit {

// A prop that shots and blasts break: bottles, glass, crates. Breaking runs `onBreak` and removes it.
class BreakableProp : public DamageReceiver {
public:
    float hitPoints = 50.0f;
    engine::CallList onBreak;

    void ApplyDamage(float damage);
    void takeHit(const Hit& hit) override;
    bool broken() const { return broken_; }

    static void reflect(engine::Reflection<BreakableProp>& r);

protected:
    virtual void breakApart();

private:
    bool broken_ = false;
};

}  // namespace kit
