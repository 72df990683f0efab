/*
 * Rebuilds the widget tree before each layout, hit test or routing pass, so answers follow the
 * current hierarchy, and drops pointer state and layout together when a scene unloads.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace engine {

UiSystem* UiSystem::of(World& world) {
    return world.system<UiSystem>();
}

float UiSystem::dragThreshold() {
    // A 320 dpi screen gives 20 pixels, the same physical distance as 10 at 160 dpi.
    return 10.0f * Screen::dpi() / 160.0f;
}

void UiSystem::frameStart(World& world) {
    static const std::vector<PointerInput> kNone;
    const InputSystem* input = InputSystem::of(world);
    // Without an input system the router still runs, on an empty list.
    route(world, input ? input->devices().pointerEvents() : kNone);
}

void UiSystem::route(World& world, const std::vector<PointerInput>& events) {
    tree_.build(world);
    router_.route(world, tree_, events, dragThreshold());
}

void UiSystem::sceneUnloaded(World&) {
    router_.forgetAll();
    tree_.invalidate();
}

const std::vector<UiNode>& UiSystem::layout(World& world) {
    tree_.build(world);
    return tree_.nodes();
}

PointerTarget* UiSystem::handlerAt(World& world, Vec2 screen) {
    tree_.build(world);
    return tree_.handlerAt(world, screen);
}

RectTransform* UiSystem::topmostAt(World& world, Vec2 screen) {
    tree_.build(world);
    int i = tree_.hitIndex(world, screen);
    return i < 0 ? nullptr : tree_.nodes()[i].rect;
}

}  // namespace engine
