#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T>
class Reflection;

// A rifle scope over the view: a black mask with a clear circle and a reticle. Drawn opaque with a
// shader of its own, after the cameras and before the UI; the scene is only drawn inside the circle.
class ScopeOverlay : public Component {
public:
    bool visible = false;
    float radius = 0.46f;   // of the screen height
    float lineWidth = 2;    // pixels, the fine crosshair
    float postWidth = 7;    // pixels, the thick outer posts
    float postGap = 0.35f;  // of the radius: where the thick posts stop short of the centre
    Color maskColor{0, 0, 0, 1};
    Color reticleColor{0, 0, 0, 1};

    void setVisible(bool v) { visible = v; }

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflection<ScopeOverlay>& r);
};

}  // namespace engine
