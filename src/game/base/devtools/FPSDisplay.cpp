/*
 * Keeps a running average of the unscaled frame time and writes it to the label every frame. The
 * layout is redone each time too, so a change of screen size takes effect on the next frame.
 */
#include "game/base/devtools/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

#include <fmt/format.h>

namespace SingleSceneTemplate {
namespace {

constexpr float kLabelOffset = 128;

}  // namespace

void FPSDisplay::update() {
    // Moves a tenth of the way to the newest frame time: from the initial 0.1 s, a 0.02 s frame
    // gives 0.092 s. Unscaled time keeps the readout true when the game is slowed or paused.
    deltaTime += (world().clock().unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (engine::Text* text = label.get()) {
        layoutLabel(*text);
        text->setText(format(deltaTime));
    }
}

// For example, 0.02 s gives "20.0 ms (50 fps)".
std::string FPSDisplay::format(float frameSeconds) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds * 1000.0f, 1.0f / frameSeconds);
}

void FPSDisplay::layoutLabel(engine::Text& text) const {
    const int height = engine::Screen::height();
    text.fontSize = height * 4 / 100;
    text.alignment = engine::TextAlignment::UpperLeft;
    text.color = {1, 1, 1, 1};
    if (auto* rect = text.gameObject().getComponent<engine::RectTransform>()) {
        // Anchors and pivot share the top left corner, so the offset's y must be negative to go
        // down.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = {kLabelOffset, -kLabelOffset};
        rect->sizeDelta = {static_cast<float>(engine::Screen::width()), static_cast<float>(height * 2 / 100)};
    }
}

void FPSDisplay::reflect(engine::Reflection<FPSDisplay>& r) {
    r.field("deltaTime", &FPSDisplay::deltaTime).field("label", &FPSDisplay::label);
}

RIDGELINE_COMPONENT(FPSDisplay, "FPSDisplay");

}  // namespace SingleSceneTemplate
