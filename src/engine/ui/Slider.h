#pragma once

#include "engine/core/CallList.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Signal.h"

namespace engine {

template <typename T>
class Reflection;
class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
RIDGELINE_ENUM_NAMES(SliderDirection, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2},
                     {"TopToBottom", 3})

// A value between minValue and maxValue set by pressing or sliding along the track, or from code.
// Every change, from either, raises onValueChanged (with the new value) exactly once; setting the
// value it already has raises nothing, so a handler that writes the value back cannot loop.
class Slider : public PointerTarget {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    CallList onValueChanged;
    Signal<float> valueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void awake() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerMove(const PointerEvent& e) override;

    static void reflect(Reflection<Slider>& r);

private:
    bool reversed() const;
    int axis() const;
    bool store(float v);
    void updateVisuals();
    void followPointer(const PointerEvent& e);
    RectTransform* track() const;

    float value_ = 0;
};

}  // namespace engine
