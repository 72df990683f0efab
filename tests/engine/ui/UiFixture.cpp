/*
 * Sets up the world that the UI tests share: input, the UI, one canvas and a Recorder that call
 * lists reach by name, plus helpers that create canvases and widgets in it.
 */
#include "UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiModule.h"

namespace ui_test {

// Call lists find the methods by these strings, so they must match what tests and scene data
// write.
void Recorder::reflect(engine::Reflection<Recorder>& r) {
    r.method("Hit", &Recorder::hit).method("Value", &Recorder::value);
}

UiFixture::UiFixture() {
    // Screen settings are static and outlive a world, so a size or dpi left by one test would
    // reach the next. The destructor resets them as well.
    engine::Screen::reset();
    // Pointers need no named bindings; keeping the shipped file out keeps these tests about the UI.
    world.addSystem<engine::InputSystem>(engine::InputBindings{});
    engine::installUi(world);
    engine::TypeRegistry::instance().add<Recorder>("Recorder");
    input = &engine::InputSystem::of(world)->useScriptedInput();
    canvas = makeCanvas("Canvas");
    recorder = world.createObject("Recorder")->addComponent<Recorder>();
}

UiFixture::~UiFixture() {
    engine::Screen::reset();
}

engine::Canvas* UiFixture::makeCanvas(const std::string& name, int sortOrder) {
    engine::GameObject* go = world.createObject(name);
    go->addComponent<engine::RectTransform>();
    auto* c = go->addComponent<engine::Canvas>();
    c->referenceResolution = {1280, 720};
    c->sortOrder = sortOrder;
    return c;
}

engine::RectTransform* UiFixture::widget(const std::string& name, engine::Transform* parent,
                                         const RectLayout& s) {
    auto* r = world.createObject(name, parent)->addComponent<engine::RectTransform>();
    r->anchorMin = s.anchorMin;
    r->anchorMax = s.anchorMax;
    r->pivot = s.pivot;
    r->sizeDelta = s.size;
    r->anchoredPosition = s.position;
    return r;
}

}  // namespace ui_test
