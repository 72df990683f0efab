/*
 * At each frame start this rebuilds the widget tree, routes pointer events through it and claims
 * from the input system the mouse presses that landed on widgets. Menu focus and menu keys then
 * work on the same tree, unless a widget is holding the keys. Layout and point queries build the
 * tree before reading it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

nlohmann::json menuKeysFile() {
    return MenuKeys::read(InputSystem::configFile().parent_path() / "menu-keys.json");
}

}  // namespace

UiSystem::UiSystem() : UiSystem(menuKeysFile()) {}

UiSystem::UiSystem(const nlohmann::json& keys)
    : menuKeys_(MenuKeys::fromJson(keys)), menuFocus_(MenuFocus::fromJson(keys)) {}

UiSystem* UiSystem::of(World& world) {
    return world.system<UiSystem>();
}

float UiSystem::dragThreshold() {
    // Scales with density to keep the same physical distance: 320 dpi gives 20 pixels.
    return 10.0f * Screen::dpi() / 160.0f;
}

void UiSystem::frameStart(World& world) {
    static const std::vector<PointerInput> kNone;
    InputSystem* input = InputSystem::of(world);
    route(world, input ? input->devices().pointerEvents() : kNone);
    if (!input) return;
    for (const PointerInput& e : input->devices().pointerEvents()) {
        // A press drops the pad's focus before the focus update below, and does so even while the
        // keys are held.
        if (e.phase == PointerInput::Phase::Down) menuFocus_.clear();
    }
    if (keysHeld_) return;
    menuFocus_.update(world, tree_, *input);
    menuKeys_.update(world, tree_, *input);
}

void UiSystem::route(World& world, const std::vector<PointerInput>& events) {
    tree_.build(world);
    router_.route(world, tree_, events, dragThreshold());
    claimMousePresses(world);
}

void UiSystem::claimMousePresses(World& world) {
    InputSystem* input = InputSystem::of(world);
    if (!input) return;
    for (const PointerInput& press : router_.pressesOnWidgets()) {
        if (press.mouse) input->claimKey(DeviceState::kPointerKey);
    }
    // The other buttons are not pointers; their presses belong to the widget under the cursor.
    const DeviceState& devices = input->devices();
    std::vector<std::string> others;
    for (const std::string& key : devices.pressedKeys()) {
        if (key.starts_with("mouse ") && key != DeviceState::kPointerKey) others.push_back(key);
    }
    if (others.empty()) return;
    const int hit = tree_.hitIndex(world, devices.mousePosition());
    if (hit < 0) return;
    const PointerTarget* target = UiTree::handlerFor(tree_.nodes()[hit].rect->transform());
    // A blocker without a handler leaves target null and still claims the keys; only a handler
    // that declines them leaves them to the game.
    if (target && !target->takesOtherButtons()) return;
    for (const std::string& key : others) input->claimKey(key);
}

void UiSystem::sceneUnloaded(World&) {
    // The widget that asked for the keys goes with its scene, and a hold left on would keep the
    // menu keys off in the next one.
    keysHeld_ = false;
    router_.forgetAll();
    // The nodes still point at components of the unloaded scene, so the next hit test must not use
    // them.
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
    // The index refers to the current nodes and is used at once, since another build may reorder
    // them.
    int i = tree_.hitIndex(world, screen);
    return i < 0 ? nullptr : tree_.nodes()[i].rect;
}

}  // namespace engine
