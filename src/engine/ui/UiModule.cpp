/*
 * Makes a world ready for widgets by registering their types by name and then installing input and
 * the UI system.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pulse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem& installUi(World& world) {
    // The registry is a shared instance while systems belong to a world, so the names are added on
    // every call, even one that finds the UiSystem already in place.
    auto& types = TypeRegistry::instance();
    types.add<Canvas>("Canvas");
    types.add<RectTransform>("RectTransform");
    types.add<Text>("Text");
    types.add<Image>("Image");
    types.add<Button>("Button");
    types.add<Slider>("Slider");
    types.add<DragArea>("DragArea");
    types.add<Pulse>("Pulse");
    installInput(world);
    if (auto* existing = world.system<UiSystem>()) return *existing;
    return world.addSystem<UiSystem>();
}

}  // namespace engine
