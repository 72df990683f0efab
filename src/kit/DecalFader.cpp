/*
 * Ages a mark by the world clock, turns the age into an opacity and writes it to the material's
 * alpha until it reaches zero, when the object is destroyed.
 */
#include "kit/DecalFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace kit {

float DecalFader::opacity() const {
    if (age_ <= visibleTime) return 1.0f;
    if (fadeTime <= 0.0f) return 0.0f;
    // With 8 seconds visible and 2 of fade, an age of 9 gives 0.5.
    return std::clamp(1.0f - (age_ - visibleTime) / fadeTime, 0.0f, 1.0f);
}

void DecalFader::update() {
    age_ += world().clock().deltaTime();
    const float a = opacity();
    applyOpacity(a);
    if (a <= 0.0f) world().destroy(&gameObject());
}

void DecalFader::applyOpacity(float a) {
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    engine::Color c = material.color();
    // The negative start value means not read yet; the alpha is taken once, since rereading the
    // faded value would compound the fade.
    if (baseAlpha_ < 0.0f) baseAlpha_ = c.a;
    c.a = baseAlpha_ * a;
    material.setColor(c);
}

void DecalFader::reflect(engine::Reflection<DecalFader>& r) {
    r.field("parentObj", &DecalFader::parentObj)
        .field("parentObjTransform", &DecalFader::parentObjTransform)
        .field("visibleTime", &DecalFader::visibleTime)
        .field("fadeTime", &DecalFader::fadeTime);
}

RIDGELINE_COMPONENT(DecalFader, "DecalFader");

}  // namespace kit
