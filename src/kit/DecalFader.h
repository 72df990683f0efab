#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace kit {

// Lets a bullet mark sit for a while, fades it out and removes it. `parentObj` is what it sticks to,
// so that whoever removes that object can park the mark first.
class DecalFader : public engine::Component {
public:
    engine::Ref<engine::GameObject> parentObj;
    engine::Ref<engine::Transform> parentObjTransform;
    float visibleTime = 8.0f;
    float fadeTime = 2.0f;

    void update() override;
    float age() const { return age_; }
    // 1 while the mark is fresh, falling to 0 over the fade.
    float opacity() const;

    static void reflect(engine::Reflection<DecalFader>& r);

private:
    void applyOpacity(float a);

    float age_ = 0.0f;
    float baseAlpha_ = -1.0f;
};

}  // namespace kit
