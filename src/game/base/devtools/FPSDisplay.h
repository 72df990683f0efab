#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace SingleSceneTemplate {

// A developer's frame-time readout: the smoothed frame time in milliseconds and the frames per second,
// in a white label 128 pixels from the top left, sized by the screen height.
class FPSDisplay : public engine::Component {
public:
    static constexpr float kSmoothing = 0.1f;

    float deltaTime = 0.1f;
    // The label, on a canvas whose units are screen pixels.
    engine::Ref<engine::Text> label;

    void update() override;

    // "{ms} ms ({fps} fps)" for a frame time in seconds: one decimal, then none.
    static std::string format(float frameSeconds);

    static void reflect(engine::Reflection<FPSDisplay>& r);

private:
    void layoutLabel(engine::Text& text) const;
};

}  // namespace SingleSceneTemplate
