/*
 * Checks that a menu written as scene JSON loads into working widgets, and that the UI system
 * lists widgets in drawing order. The first test loads the scene into the fixture's world, reads
 * the components back, then changes a slider and taps a button. Their event lists target the
 * fixture's Recorder, whose calls show what was delivered and in which order. The second test
 * builds its widgets in code and inspects the list returned by layout().
 */
#include "UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

using engine::Vec2;

namespace {

struct UiSceneTest : ui_test::UiFixture {
    // The path is relative to the Menu root, such as "Volume/Fill Area/Fill". The result is null
    // when the root or a part of the path is missing, and the callers dereference it directly, so
    // it belongs after a successful load.
    engine::GameObject* find(const std::string& path) {
        engine::GameObject* root = world.find("Menu");
        if (!root) return nullptr;
        engine::Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
};

// Event targets starting with "/" name an object from the root of the world, while the slider's
// "./" paths start at the slider itself. The Look area covers the whole canvas and comes before
// Play, so Play lies over it and gets the tap. Play's label covers the button in turn, and the tap
// must still reach the button beneath that text.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Menu", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
      "matchWidthOrHeight": 1, "sortOrder": 3}],
   "children": [
     {"name": "Look", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "DragArea"}]},
     {"name": "Health", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "sizeDelta": [300, 20], "anchoredPosition": [10, -10]},
        {"type": "Image", "color": [1, 0, 0, 0.67], "sprite": "bar", "raycastTarget": false}]},
     {"name": "Play", "tag": "_playbutton", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 80]},
        {"type": "Image"},
        {"type": "Button", "interactable": true,
         "onClick": [{"target": "/Recorder", "component": "Recorder", "method": "Hit", "arg": "play"}],
         "onPointerDown": [{"target": "/Recorder", "method": "Hit", "arg": "down"}],
         "onPointerUp": [{"target": "/Recorder", "method": "Hit", "arg": "up"}]}],
      "children": [
        {"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "PLAY", "fontSize": 32, "alignment": "MiddleCenter",
            "fontStyle": "Bold", "color": [1, 1, 1, 1]}]}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
        {"type": "Slider", "value": 0.4, "direction": "LeftToRight", "fillRect": "./Fill Area/Fill",
         "handleRect": "./Handle Area/Handle",
         "onValueChanged": [{"target": "/Recorder", "method": "Value", "arg": "$dynamic"}]}],
      "children": [
        {"name": "Fill Area", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Fill", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]}]},
        {"name": "Handle Area", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
         "children": [{"name": "Handle", "components": [
           {"type": "RectTransform", "sizeDelta": [20, 0], "anchorMin": [0, 0], "anchorMax": [0, 1]},
           {"type": "Image"}]}]}]}
   ]}
]})";

}  // namespace

TEST_F(UiSceneTest, ScreensAreAuthoredInSceneFiles) {
    // Created before the load so that messages logged during it can be printed if the error count
    // is not zero.
    engine::log::Capture log;
    engine::LoadResult r = engine::SceneLoader::load(world, nlohmann::json::parse(kMenu), "menu.json");
    // Fatal, because the lines below dereference objects that exist only if the scene was loaded.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0) << log.text();
    recorder->calls.clear();

    auto* menu = world.find("Menu")->getComponent<engine::Canvas>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->sortOrder, 3);
    EXPECT_EQ(menu->matchWidthOrHeight, 1.0f);

    auto* health = find("Health")->getComponent<engine::RectTransform>();
    // The pivot is the top-left corner, 10 units in from the canvas corner at (0, 720), so the
    // rect hangs down from (10, 710). At 1280x720 the canvas factor is 1, so units equal pixels.
    EXPECT_EQ(health->screenRect(), (engine::UiRect{{10, 690}, {310, 710}}));
    auto* bar = find("Health")->getComponent<engine::Image>();
    EXPECT_EQ(bar->color.a, 0.67f);
    EXPECT_FALSE(bar->raycastTarget);

    auto* label = find("Play/Label")->getComponent<engine::Text>();
    EXPECT_EQ(label->text, "PLAY");
    EXPECT_EQ(label->fontSize, 32);
    EXPECT_EQ(label->alignment, engine::TextAlignment::MiddleCenter);
    EXPECT_EQ(label->alignmentFraction(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->fontStyle, engine::FontStyle::Bold);

    auto* fill = find("Volume/Fill Area/Fill")->getComponent<engine::Image>();
    EXPECT_EQ(fill->imageType, engine::ImageType::Filled);
    // Still the authored 0.5 although the slider's value is 0.4: the slider must not overwrite the
    // image's own fill amount.
    EXPECT_EQ(fill->fillAmount, 0.5f);

    // Loading sets the value silently and places the fill and handle for it.
    auto* volume = find("Volume")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(volume->value(), 0.4f);
    // The scene gives the handle an anchorMin x of 0, so 0.4 can only come from the slider placing
    // it. The handle follows the value through its anchors and would keep its place if the track
    // were resized.
    EXPECT_FLOAT_EQ(find("Volume/Handle Area/Handle")->getComponent<engine::RectTransform>()->anchorMin.x,
                    0.4f);
    EXPECT_TRUE(recorder->calls.empty());
    volume->setValue(0.6f);
    // The "$dynamic" argument is replaced by the new value. The six decimals come from
    // std::to_string in the Recorder.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"value 0.600000"}));

    EXPECT_NE(find("Look")->getComponent<engine::DragArea>(), nullptr);

    // Drops the slider's entry so that the list below holds just the tap.
    recorder->calls.clear();
    auto* play = find("Play")->getComponent<engine::Button>();
    EXPECT_EQ(play->tag(), "_playbutton");
    // Play is 200x80 around the screen centre, so it spans 540 to 740 by 320 to 400 and contains
    // this point. Touch down and up are queued for the same frame, and even such a short tap must
    // deliver both pointer events and then the click.
    input->touchDown(0, {650, 370}).touchUp(0, {650, 370});
    frame();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "up", "play"}));
}

TEST_F(UiSceneTest, TheDrawListIsInDrawOrderWithScreenRects) {
    canvas->sortOrder = 2;
    // Creation order is the opposite of the sort order here, so a list that merely followed
    // creation would fail.
    engine::Canvas* below = makeCanvas("Below", 1);  // created later, drawn first
    add<engine::Image>(widget("OnBelow", &below->transform(), {}))->color = {0, 1, 0, 1};
    engine::RectTransform* a = widget("A", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}});
    add<engine::Text>(widget("A1", &a->transform(), {}))->text = "hi";
    widget("B", {});
    // An inactive widget must not appear in the list at all.
    widget("Hidden", {})->gameObject().setActive(false);

    // No frame has been ticked since the widgets were made, so layout() has to compute the rects
    // itself.
    const auto& nodes = engine::UiSystem::of(world)->layout(world);
    std::vector<std::string> order;
    for (const auto& n : nodes) order.push_back(n.rect->gameObject().name());
    // Canvases come in ascending sort order and have entries of their own. Within a canvas a
    // parent precedes its children, and siblings keep the order they were added in, so A1 comes
    // between A and B.
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "OnBelow", "Canvas", "A", "A1", "B"}));

    // The indices from here on rely on the order above: 1 is OnBelow, 3 is A, 4 is A1 and 5 is B.
    EXPECT_EQ(nodes[1].canvas, below);
    ASSERT_NE(dynamic_cast<engine::Image*>(nodes[1].graphic), nullptr);
    EXPECT_EQ(nodes[1].graphic->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(nodes[3].screenRect, (engine::UiRect{{0, 0}, {10, 10}}));
    // Corner 2 is the top-right one, opposite the rect's minimum.
    EXPECT_EQ(nodes[3].corners[2], Vec2(10, 10));
    auto* text = dynamic_cast<engine::Text*>(nodes[4].graphic);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hi");
    // B has a rect but no graphic. It keeps its place in the list with a null graphic, so code
    // walking the nodes has to check for null, and with nothing to draw it is not a hit target
    // either.
    EXPECT_EQ(nodes[5].graphic, nullptr);
    EXPECT_FALSE(nodes[5].hittable);
}
