/*
 * Keeps a clamped value and mirrors it into the anchors of the fill and handle rects. Pointer
 * presses and moves are converted to a 0..1 position along the track and pass through
 * setNormalizedValue() and setValue() into store(), the same path that code uses. store() updates
 * the visuals, and setValue() notifies listeners only when store() reports a change.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::store(float v) {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Compared after clamping, so pushing further past an end that is already reached counts as no
    // change.
    if (v == value_) return false;
    value_ = v;
    updateVisuals();
    return true;
}

void Slider::setValue(float v) {
    if (!store(v)) return;
    // Copied so that both notifications carry the value this call stored, even if a handler sets
    // another one in between.
    float now = value_;
    onValueChanged.invoke(Value(now));
    valueChanged.emit(now);
}

void Slider::setValueWithoutNotify(float v) {
    store(v);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    // Also works when minValue is the larger: from 10 to 0, n = 0.25 gives 7.5.
    setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::awake() {
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    // Reflection writes value_ directly, bypassing store(), so the range is applied here, without
    // notifying anyone.
    value_ = std::clamp(value_, lo, hi);
    updateVisuals();
}

void Slider::updateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Only the slider's axis is touched. At n = 0.3 a reversed fill spans 0.7..1 and the
        // handle sits at 0.7; otherwise the fill spans 0..0.3 and the handle sits at 0.3.
        fill->anchorMin[a] = reversed() ? 1 - n : 0;
        fill->anchorMax[a] = reversed() ? 1 : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1 - n : n;
        handle->anchorMin[a] = at;
        handle->anchorMax[a] = at;
    }
}

RectTransform* Slider::track() const {
    // The parts' anchors are fractions of their parent's rect, so pointers are measured against
    // that same rect, trying the handle's parent first. The slider's own rect is the fallback.
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect}) {
        if (RectTransform* r = part->get()) {
            if (Transform* p = r->transform().parent()) {
                if (auto* t = p->gameObject().getComponent<RectTransform>()) return t;
            }
        }
    }
    return getComponent<RectTransform>();
}

void Slider::followPointer(const PointerEvent& e) {
    // Blocks pointer input only; setValue() from code still works.
    if (!interactable) return;
    RectTransform* t = track();
    if (!t) return;
    int a = axis();
    UiRect r = t->rect();
    float length = r.size()[a];
    if (length <= 0) return;
    // On a track spanning -100..100, local x = 50 gives 150 / 200 = 0.75, which a reversed slider
    // turns into 0.25.
    float n = std::clamp((t->screenToLocal(e.position)[a] - r.min[a]) / length, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::pointerDown(const PointerEvent& e) {
    followPointer(e);
}
void Slider::pointerMove(const PointerEvent& e) {
    followPointer(e);
}

void Slider::reflect(Reflection<Slider>& r) {
    r.field("direction", &Slider::direction)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value_)
        .field("interactable", &Slider::interactable)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .method("SetValue", &Slider::setValue);
}

}  // namespace engine
