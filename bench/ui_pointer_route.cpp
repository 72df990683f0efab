/*
 * Times how the UI system routes one batch of pointer events from three fingers over a generated
 * screen. The widget tree is built once outside the timed loop, and each iteration then sends the
 * same eight events straight to route, without ticking the world. After the run, main prints the
 * mean time as a summary line.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

namespace {

using engine::PointerInput;
using engine::Vec2;

// The corners are fractions of the parent's rectangle, so {0, 0} to {1, 1} fills it. With
// sizeDelta at zero, nothing is added to that span.
engine::RectTransform* element(engine::World& world, const char* name, engine::Transform& parent, Vec2 min,
                               Vec2 max) {
    auto* r = world.createObject(name, &parent)->addComponent<engine::RectTransform>();
    r->anchorMin = min;
    r->anchorMax = max;
    r->sizeDelta = Vec2(0);
    return r;
}

// A busy screen: a full-screen look area under a 6x5 grid of panels of ten widgets each (the panel,
// a button with an icon and a label, a slider with fill and handle, three images): 300 widgets.
int buildScreen(engine::World& world) {
    engine::GameObject* root = world.createObject("Canvas");
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>();
    int count = 0;
    auto* look = element(world, "Look", root->transform(), {0, 0}, {1, 1});
    // Alpha 0 keeps this full-screen image from showing.
    look->gameObject().addComponent<engine::Image>()->color.a = 0;
    look->gameObject().addComponent<engine::DragArea>();
    for (int gx = 0; gx < 6; ++gx) {
        for (int gy = 0; gy < 5; ++gy) {
            // Each panel takes 80% of its grid cell, which leaves gaps where only the look area
            // lies. For gx = 1, gy = 2 the panel runs from (0.167, 0.4) to (0.3, 0.56).
            Vec2 min{gx / 6.0f, gy / 5.0f};
            Vec2 max = min + Vec2(0.8f / 6.0f, 0.8f / 5.0f);
            auto* panel = element(world, "Panel", root->transform(), min, max);
            auto* button = element(world, "Button", panel->transform(), {0, 0.5f}, {0.5f, 1});
            button->gameObject().addComponent<engine::Image>();
            button->gameObject().addComponent<engine::Button>();
            element(world, "Icon", button->transform(), {0, 0}, {0.3f, 1})
                ->gameObject()
                .addComponent<engine::Image>();
            element(world, "Label", button->transform(), {0.3f, 0}, {1, 1})
                ->gameObject()
                .addComponent<engine::Text>()
                ->text = "FIRE";
            auto* slider = element(world, "Slider", panel->transform(), {0.5f, 0.5f}, {1, 1});
            auto* fill = element(world, "Fill", slider->transform(), {0, 0}, {1, 1});
            fill->gameObject().addComponent<engine::Image>();
            auto* handle = element(world, "Handle", slider->transform(), {0, 0}, {0, 1});
            handle->gameObject().addComponent<engine::Image>();
            auto* s = slider->gameObject().addComponent<engine::Slider>();
            // Being children of the slider does not link these two to it; the references must be
            // set by hand.
            s->fillRect.reset(fill);
            s->handleRect.reset(handle);
            element(world, "Back", panel->transform(), {0, 0}, {1, 0.5f})
                ->gameObject()
                .addComponent<engine::Image>();
            element(world, "Stripe", panel->transform(), {0, 0}, {0.1f, 0.5f})
                ->gameObject()
                .addComponent<engine::Image>();
            element(world, "Badge", panel->transform(), {0.9f, 0}, {1, 0.2f})
                ->gameObject()
                .addComponent<engine::Image>();
            // Must match the elements made above, panel included. The canvas root and the look
            // area are left out, so 30 panels give exactly 300.
            count += 10;
        }
    }
    return count;
}

// One frame of a busy hand: a finger taps a button, another drags the look area, a third slides a
// slider; each routes through layout, hit tests and capture.
void BM_UiPointerRoute300Elements(benchmark::State& state) {
    engine::World world;
    world.addSystem<engine::InputSystem>(engine::InputBindings{});
    engine::UiSystem& ui = engine::installUi(world);
    int elements = buildScreen(world);
    // These points depend on the layout in buildScreen. On a 1280 by 720 canvas the first panel
    // spans about 171 by 115, with the button in its upper left quarter and the slider in its
    // upper right, so x 50 and x 150 at y 100 hit one each. The look point at y 700 is beyond the
    // last row, which ends at 691, and stays in that gap when dragged 40 to the left.
    const Vec2 onButton{50, 100};
    const Vec2 onLook{1270, 700};
    const Vec2 onSlider{150, 100};
    // All three fingers are down before the first one moves or lifts, so their presses overlap.
    // Each Down has its Up in the same batch, so no finger is left pressed for the next iteration.
    const std::vector<PointerInput> frame = {
        {0, PointerInput::Phase::Down, onButton},
        {1, PointerInput::Phase::Down, onLook},
        {2, PointerInput::Phase::Down, onSlider},
        {1, PointerInput::Phase::Move, onLook - Vec2(40, 0)},
        {2, PointerInput::Phase::Move, onSlider + Vec2(20, 0)},
        {0, PointerInput::Phase::Up, onButton},
        {1, PointerInput::Phase::Up, onLook - Vec2(40, 0)},
        {2, PointerInput::Phase::Up, onSlider + Vec2(20, 0)},
    };
    for (auto _ : state) {
        ui.route(world, frame);
        // Uses a result of the routing so that the compiler cannot drop the read.
        benchmark::DoNotOptimize(ui.holder(0));
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_UiPointerRoute300Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    // This benchmark does not ask for real time in its registration, so its name has no
    // "/real_time" suffix. The unit printed here must follow the one registered above.
    bench::summary("ui_pointer_route_300_elements", r.meanTime("BM_UiPointerRoute300Elements"), "us");
    return 0;
}
