/*
 * Checks which widget receives a finger or the mouse, and what it reports until the release. A
 * full-screen drag area lies behind a button; drag signals go into one list through note() and the
 * button's call lists into another through the Recorder, so a press that reaches the wrong widget
 * shows up in the wrong list. The tests queue touches on the scripted input, run frames and
 * compare the lists in order. The rule behind most expectations is that a pointer belongs to the
 * widget it went down on, wherever it moves or lifts.
 */
#include "UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <functional>

using engine::Button;
using engine::DragArea;
using engine::PointerEvent;
using engine::Vec2;
using ui_test::RectLayout;

namespace {

// The in-game layout in miniature: a full-screen look area behind a fire button in the
// bottom-right corner, (1110, 20)-(1260, 170).
struct PointerRoutingTest : ui_test::UiFixture {
    DragArea* look = nullptr;
    Button* fire = nullptr;
    std::vector<std::string> events;
    // Centre of the button: (1110 + 1260) / 2 = 1185 and (20 + 170) / 2 = 95.
    const Vec2 onFire{1185, 95};

    PointerRoutingTest() {
        // Created before the button, so as the earlier sibling it lies underneath and loses
        // presses where the two overlap.
        engine::RectTransform* area = widget("Look", {});
        area->fillParent();
        // Alpha 0 makes the image invisible, yet the area still takes presses.
        add<engine::Image>(area)->color.a = 0;
        look = add<DragArea>(area);
        look->dragBegan.connect([this](const PointerEvent& e) { note("begin", e); });
        look->dragged.connect([this](const PointerEvent& e) { note("drag", e); });
        look->dragEnded.connect([this](const PointerEvent& e) { note("end", e); });

        fire = makeButton("Fire", {{1, 0}, {1, 0}, {1, 0}, {150, 150}, {-20, 20}});
    }

    // Wires the three call lists to Recorder.hit, so an entry such as "Fire click" names both the
    // widget and the event. A null parent means the fixture's canvas. Among siblings that overlap,
    // the button made last is on top.
    Button* makeButton(const std::string& name, const RectLayout& layout,
                       engine::Transform* parent = nullptr) {
        engine::RectTransform* r = widget(name, parent ? parent : &canvas->transform(), layout);
        add<engine::Image>(r);
        auto* b = add<Button>(r);
        b->onPointerDown.add(&recorder->gameObject(), "Recorder", "Hit", name + " down");
        b->onPointerUp.add(&recorder->gameObject(), "Recorder", "Hit", name + " up");
        b->onClick.add(&recorder->gameObject(), "Recorder", "Hit", name + " click");
        return b;
    }

    void note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                         std::to_string(static_cast<int>(e.position.x)) + "," +
                         std::to_string(static_cast<int>(e.position.y)));
    }
    std::vector<std::string>& calls() { return recorder->calls; }
};

using Calls = std::vector<std::string>;

// Notes each frame whether the fire button reads as held, the way a player controller polls it.
class HoldWatcher : public engine::Component {
public:
    // Must be set before the next frame, because update() follows it without a null check.
    Button* button = nullptr;
    std::vector<bool> seen;
    void update() override { seen.push_back(button->isPressed()); }
};

}  // namespace

TEST_F(PointerRoutingTest, ALookDragAndAHeldFireButtonWorkAtOnce) {
    // Both fingers land in one frame. The look area stays silent, since a press alone is not a
    // drag.
    input->touchDown(1, {400, 400}).touchDown(2, onFire);
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down"}));
    EXPECT_TRUE(fire->isPressed());

    // 20 pixels of travel start the drag; begin and the first drag arrive in the same frame with
    // the same position.
    input->touchMove(1, {420, 400});
    frame();
    input->touchMove(1, {440, 410});
    frame();
    // The look finger slides over the fire button: it stays with the look area.
    input->touchMove(1, onFire);
    frame();
    EXPECT_EQ(events, (Calls{"begin 1 420,400", "drag 1 420,400", "drag 1 440,410", "drag 1 1185,95"}));
    EXPECT_EQ(calls(), (Calls{"Fire down"}));
    EXPECT_TRUE(fire->isPressed());

    // The look finger lifts on top of the button, which must hear neither an up nor a click from
    // it while finger 2 still holds.
    input->touchUp(1, onFire);
    frame();
    EXPECT_EQ(events.back(), "end 1 1185,95");
    EXPECT_EQ(calls(), (Calls{"Fire down"}));

    input->touchUp(2, onFire);
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up", "Fire click"}));
    EXPECT_FALSE(fire->isPressed());
}

TEST_F(PointerRoutingTest, APressIsSeenByTheUpdatesOfTheSameFrame) {
    auto* watcher = world.createObject("Watcher")->addComponent<HoldWatcher>();
    watcher->button = fire;
    // Frame 1 presses, frame 2 has no input, frame 3 releases and frame 4 is idle. Reading true,
    // true, false, false means that the release, like the press, takes effect before the updates
    // of its own frame.
    input->touchDown(1, onFire).nextFrame().nextFrame().touchUp(1, onFire);
    frame(4);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, true, false, false}));
}

TEST_F(PointerRoutingTest, TwoFingersOnOneButtonEachGetTheirOwnDownAndUp) {
    input->touchDown(1, onFire).touchDown(2, onFire + Vec2(20, 0));
    frame();
    input->touchUp(1, onFire);
    frame();
    // The button reads as pressed until the last finger holding it is gone.
    EXPECT_TRUE(fire->isPressed());
    // Finger 2 lifts in the screen corner, so it yields an up without a click; the one click
    // belongs to finger 1, which lifted on the button.
    input->touchUp(2, {0, 0});
    frame();
    EXPECT_FALSE(fire->isPressed());
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire down", "Fire up", "Fire click", "Fire up"}));
}

TEST_F(PointerRoutingTest, ReleasingOutsideStillDeliversPointerUpButNoClick) {
    input->touchDown(4, onFire).nextFrame().touchMove(4, {600, 600}).nextFrame().touchUp(4, {600, 600});
    frame(3);
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up"}));
    EXPECT_TRUE(events.empty()) << "the look area under the release got the pointer";
    EXPECT_FALSE(fire->isPressed());
}

TEST_F(PointerRoutingTest, SlidingOffAndBackOnStillClicks) {
    // The move back and the release share frame 3. The click depends on where the finger lifts,
    // not on whether it left the button on the way.
    input->touchDown(0, onFire)
        .nextFrame()
        .touchMove(0, {600, 600})
        .nextFrame()
        .touchMove(0, onFire)
        .touchUp(0, onFire);
    frame(3);
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up", "Fire click"}));
}

TEST_F(PointerRoutingTest, ReleasingOverAnotherButtonClicksNeither) {
    // Reload covers (930, 20) to (1080, 170), so the release at (1000, 95) is on it. It gets no up
    // either, because the press began on Fire.
    makeButton("Reload", {{1, 0}, {1, 0}, {1, 0}, {150, 150}, {-200, 20}});
    input->touchDown(0, onFire).nextFrame().touchUp(0, {1000, 95});
    frame(2);
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up"}));
}

TEST_F(PointerRoutingTest, AQuickTapInsideOneFrameClicks) {
    // Down and up are handled one after the other; looking only at the state when the frame ends
    // would lose the tap.
    input->touchDown(0, onFire).touchUp(0, onFire);
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up", "Fire click"}));
}

TEST_F(PointerRoutingTest, TheMouseActsAsFingerZero) {
    input->moveMouse(onFire).press("mouse 0");
    frame();
    // The mouse button appears as pointer 0, and holder() gives the component that owns a pointer
    // while it is down.
    EXPECT_EQ(engine::UiSystem::of(world)->holder(0), fire);
    input->release("mouse 0");
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up", "Fire click"}));

    // One step per frame: press, a 40 pixel move, release. Moving the mouse here with no button
    // down leaves no event.
    input->moveMouse({300, 300})
        .press("mouse 0")
        .nextFrame()
        .moveMouse({340, 300})
        .nextFrame()
        .release("mouse 0");
    frame(3);
    EXPECT_EQ(events, (Calls{"begin 0 340,300", "drag 0 340,300", "end 0 340,300"}));
}

TEST_F(PointerRoutingTest, ANonInteractableButtonIgnoresClicksAndBlocksWhatIsUnder) {
    fire->interactable = false;
    // The finger travels 35 pixels but stays on the button, which reaches from x = 1110 to 1260.
    // That is enough to start a look drag, so the empty event list shows that the disabled button
    // absorbed the press.
    input->touchDown(0, onFire).nextFrame().touchMove(0, {1150, 95}).nextFrame().touchUp(0, {1150, 95});
    frame(3);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(events.empty());
    int clicks = 0;
    fire->clicked.connect([&clicks](Button&) { ++clicks; });
    // A click from code obeys the flag too, so the counter moves only once the button is
    // interactable again.
    fire->click();
    EXPECT_EQ(clicks, 0);
    fire->interactable = true;
    fire->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, AButtonThatTurnsOffMidPressClicksNoMore) {
    input->touchDown(0, onFire);
    frame();
    // The flag counts at release time: the up that pairs with the earlier down still arrives, but
    // the click is withheld.
    fire->interactable = false;
    input->touchUp(0, onFire);
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up"}));
}

TEST_F(PointerRoutingTest, AButtonHiddenWhileHeldGetsItsRelease) {
    input->touchDown(0, onFire);
    frame();
    fire->gameObject().setActive(false);
    // No touch event falls in this frame; hiding the button is what ends the hold and sends the
    // up.
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up"}));
    EXPECT_FALSE(fire->isPressed());
    // Shown again before the finger lifts, the button must not regain the old press, or one down
    // would get two ups.
    fire->gameObject().setActive(true);
    input->touchUp(0, onFire);
    frame();
    EXPECT_EQ(calls(), (Calls{"Fire down", "Fire up"}));
}

TEST_F(PointerRoutingTest, SharedHandlersTellButtonsApartByTag) {
    // Sits in the top-left corner, (0, 620) to (100, 720), with its centre at (50, 670).
    Button* night = makeButton("Night", {{0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0}});
    night->gameObject().setTag("nightCardBtn");
    fire->gameObject().setTag("snowCardBtn");
    std::vector<std::string> tags;
    auto handler = [&tags](Button& b) { tags.push_back(b.tag()); };
    night->clicked.connect(handler);
    fire->clicked.connect(handler);
    input->touchDown(0, {50, 670}).touchUp(0, {50, 670}).nextFrame().touchDown(0, onFire).touchUp(0, onFire);
    frame(2);
    EXPECT_EQ(tags, (Calls{"nightCardBtn", "snowCardBtn"}));
}

TEST_F(PointerRoutingTest, TheTopmostWidgetUnderThePointWins) {
    // Builds under the given root (or as extra root canvases, listed for clean-up) and returns the
    // button that should get the press, or "" when nothing should.
    using Setup = std::function<std::string(PointerRoutingTest&, engine::Transform&,
                                            std::vector<engine::GameObject*>&)>;
    // Covers (540, 260) to (740, 460), around the tap at (640, 360). The setups capture it by
    // reference, so it has to outlive the table.
    const RectLayout centre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}};
    struct Case {
        const char* what;
        Setup setup;
    };
    const Case cases[] = {
        {"later sibling over earlier",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             t.makeButton("A", centre, &root);
             t.makeButton("B", centre, &root);
             return std::string("B");
         }},
        {"child over parent",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             Button* parent = t.makeButton("Parent", centre, &root);
             // Stretched anchors with a zero size make the child cover its parent exactly, and the
             // press goes to the child alone.
             t.makeButton("Child", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &parent->transform());
             return std::string("Child");
         }},
        {"higher sort order over later hierarchy",
         [&](PointerRoutingTest& t, engine::Transform&, std::vector<engine::GameObject*>& extra) {
             // Front is created first, so hierarchy order alone would put Back on top; sort order
             // 20 beats 15. Both are above the case root's 10.
             engine::Canvas* front = t.makeCanvas("Front", 20);
             t.makeButton("OnFront", centre, &front->transform());
             engine::Canvas* back = t.makeCanvas("Back", 15);
             t.makeButton("OnBack", centre, &back->transform());
             extra = {&front->gameObject(), &back->gameObject()};
             return std::string("OnFront");
         }},
        {"an image without a handler blocks",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             t.makeButton("Under", centre, &root);
             // Neither this image nor a parent of it has a handler, so the press stops here and
             // does not fall through to the button behind.
             t.add<engine::Image>(t.widget("Blocker", &root, centre));
             return std::string();
         }},
        {"a label lets the press through",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             t.makeButton("Under", centre, &root);
             t.add<engine::Text>(t.widget("Label", &root, centre))->text = "FIRE";
             return std::string("Under");
         }},
        {"a hidden widget catches nothing",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             t.makeButton("Under", centre, &root);
             t.makeButton("Hidden", centre, &root)->gameObject().setActive(false);
             return std::string("Under");
         }},
        {"the image of a button passes the press to it",
         [&](PointerRoutingTest& t, engine::Transform& root, std::vector<engine::GameObject*>&) {
             Button* b = t.makeButton("Owner", centre, &root);
             // A 100 x 100 image in the middle of the button. It is hit first, and the press goes
             // up to the parent that handles it.
             t.add<engine::Image>(t.widget("Icon", &b->transform(), {}));
             return std::string("Owner");
         }},
    };
    for (const Case& c : cases) {
        // Each case builds on its own top canvas, over the look area and the fire button.
        engine::Canvas* root = makeCanvas(std::string("Case ") + c.what, 10);
        std::vector<engine::GameObject*> extra;
        std::string expected = c.setup(*this, root->transform(), extra);
        calls().clear();
        events.clear();
        input->touchDown(7, {640, 360}).touchUp(7, {640, 360});
        frame();
        Calls want =
            expected.empty() ? Calls{} : Calls{expected + " down", expected + " up", expected + " click"};
        EXPECT_EQ(calls(), want) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        // The canvases must be gone before the next tap: a leftover Front at sort order 20 would
        // beat a later root at 10.
        world.destroy(&root->gameObject());
        for (engine::GameObject* go : extra) world.destroy(go);
        frame();
    }
}

TEST_F(PointerRoutingTest, DragsBeginPastTenPixelsAt160Dpi) {
    struct Case {
        float dpi;
        float move;
        bool begins;
    };
    // The threshold is 10 * dpi / 160 pixels: 10 at 160 dpi, 20 at 320 and 5 at 80. Each pair
    // tests half a pixel below it and exactly on it, and reaching it is enough.
    const Case cases[] = {
        {160, 9.5f, false}, {160, 10, true},   {320, 19.5f, false},
        {320, 20, true},    {80, 4.5f, false}, {80, 5, true},
    };
    for (const Case& c : cases) {
        engine::Screen::setDpi(c.dpi);
        events.clear();
        // Diagonal, so the distance and not one axis is what counts.
        Vec2 from{400, 400};
        // (0.6, 0.8) has length 1, so c.move is the distance. A move of 10 ends at (406, 408),
        // where neither axis has gone 10 pixels.
        Vec2 to = from + Vec2(0.6f, 0.8f) * c.move;
        input->touchDown(3, from).nextFrame().touchMove(3, to).nextFrame().touchUp(3, to);
        frame(3);
        bool began = !events.empty() && events.front().starts_with("begin");
        EXPECT_EQ(began, c.begins) << c.dpi << " dpi, " << c.move << " px";
        // Begin, drag and end, or nothing: a press that never became a drag sends no end.
        EXPECT_EQ(events.size(), c.begins ? 3u : 0u) << c.dpi << " dpi, " << c.move << " px";
    }
}

TEST_F(PointerRoutingTest, DragRecordsCarryPressPositionAndDelta) {
    std::vector<PointerEvent> drags;
    look->dragged.connect([&drags](const PointerEvent& e) { drags.push_back(e); });
    input->touchDown(5, {100, 100}).nextFrame().touchMove(5, {100, 130}).nextFrame().touchMove(5, {90, 160});
    frame(3);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[0].pointerId, 5);
    EXPECT_EQ(drags[0].pressPosition, Vec2(100, 100));
    // The first delta runs from the press, so travel below the threshold is not lost. The next
    // runs from the previous position: (90, 160) - (100, 130) = (-10, 30).
    EXPECT_EQ(drags[0].delta, Vec2(0, 30));
    EXPECT_EQ(drags[1].delta, Vec2(-10, 30));
    EXPECT_EQ(drags[1].position, Vec2(90, 160));
    EXPECT_TRUE(drags[1].dragging);
}
