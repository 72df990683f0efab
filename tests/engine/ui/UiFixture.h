#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {

// Receives call-list calls and writes them down, so tests see what the data wiring delivered.
class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;
    void hit(const std::string& what) { calls.push_back(what); }
    void value(float v) { calls.push_back("value " + std::to_string(v)); }
    static void reflect(engine::Reflection<Recorder>& r);
};

struct RectLayout {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 pivot{0.5f};
    engine::Vec2 size{100, 100};
    engine::Vec2 position{0};
};

// A world with input and UI installed, a scripted input source and one 1280x720 canvas on a
// 1280x720 screen, so canvas units are pixels unless a test changes the screen.
struct UiFixture : ::testing::Test {
    engine::World world;
    engine::ScriptedInput* input = nullptr;
    engine::Canvas* canvas = nullptr;
    Recorder* recorder = nullptr;

    UiFixture();
    ~UiFixture() override;

    engine::Canvas* makeCanvas(const std::string& name, int sortOrder = 0);
    engine::RectTransform* widget(const std::string& name, engine::Transform* parent,
                                  const RectLayout& layout);
    engine::RectTransform* widget(const std::string& name, const RectLayout& layout) {
        return widget(name, &canvas->transform(), layout);
    }
    template <typename T>
    T* add(engine::RectTransform* r) {
        return r->gameObject().addComponent<T>();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.tick(1.0f / 60);
    }
};

}  // namespace ui_test
