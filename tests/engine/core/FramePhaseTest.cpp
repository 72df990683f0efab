// The per-frame phases keep their order while components without work in a phase leave its list,
// and destroying many objects at once leaves the survivors where they were.
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::GameObject;
using engine::World;

namespace {

std::vector<std::string> calls;

// Works in every phase, at a chosen update order.
struct Ticker : engine::Component {
    std::string label;
    int order = 0;
    void update() override { calls.push_back(label + ".update"); }
    void lateUpdate() override { calls.push_back(label + ".late"); }
    void fixedUpdate() override { calls.push_back(label + ".fixed"); }
    int updateOrder() const override { return order; }
};

// Works in the frame only: the physics step and the late pass pass it by.
struct FrameOnly : engine::Component {
    std::string label;
    void update() override { calls.push_back(label + ".update"); }
};

struct Inert : engine::Component {};

// Adds a ticker to another object in its first update: it joins from the next frame, in its order.
struct Spawner : engine::Component {
    GameObject* into = nullptr;
    bool done = false;
    void update() override {
        if (done) return;
        done = true;
        auto* t = into->addComponent<Ticker>();
        t->label = "late-comer";
        t->order = -1;
    }
};

Ticker* ticker(GameObject* go, const std::string& label, int order) {
    auto* t = go->addComponent<Ticker>();
    t->label = label;
    t->order = order;
    return t;
}

TEST(FramePhaseTest, OrderHoldsWhileIdleComponentsLeaveAndOthersComeAndGo) {
    World world;
    GameObject* a = world.createObject("A");
    a->addComponent<Inert>();
    Ticker* first = ticker(a, "first", 0);
    GameObject* b = world.createObject("B");
    ticker(b, "early", -5);
    b->addComponent<Inert>();
    b->addComponent<FrameOnly>()->label = "frame-only";
    ticker(b, "last", 10);
    b->addComponent<Spawner>()->into = a;

    // The ticker added in the first update starts in the second frame, after its physics step; from the
    // third frame on it runs in every phase, after order -5 and before order 0.
    world.tick(0.02f);
    world.tick(0.02f);
    calls.clear();
    world.tick(0.02f);
    const std::vector<std::string> withLateComer{
        "early.fixed",       "late-comer.fixed", "first.fixed",       "last.fixed",  "early.update",
        "late-comer.update", "first.update",     "frame-only.update", "last.update", "early.late",
        "late-comer.late",   "first.late",       "last.late"};
    EXPECT_EQ(calls, withLateComer);

    // Switched off and on again, a component keeps its place.
    first->setEnabled(false);
    calls.clear();
    world.tick(0.02f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first.update"), 0);
    first->setEnabled(true);
    calls.clear();
    world.tick(0.02f);
    EXPECT_EQ(calls, withLateComer);
}

TEST(FramePhaseTest, DestroyingManyRootsKeepsTheSurvivorsInSceneOrder) {
    World world;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = world.createObject("R" + std::to_string(i));
        world.createObject("Child", &go->transform())->addComponent<FrameOnly>()->label = go->name();
        roots.push_back(go);
    }
    world.tick(0.02f);
    for (int i = 0; i < 200; i += 2) world.destroy(roots[static_cast<std::size_t>(i)]);
    world.destroy(roots[199]);
    world.tick(0.02f);

    std::vector<std::string> names;
    for (GameObject* r : world.roots()) names.push_back(r->name());
    std::vector<std::string> expected;
    for (int i = 1; i < 199; i += 2) expected.push_back("R" + std::to_string(i));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(world.objectCount(), expected.size() * 2);
    EXPECT_EQ(world.find("R0"), nullptr);
    EXPECT_EQ(world.find("R3"), roots[3]);

    calls.clear();
    world.tick(0.02f);
    std::vector<std::string> updates;
    for (const std::string& n : expected) updates.push_back(n + ".update");
    EXPECT_EQ(calls, updates) << "the destroyed get nothing, the rest keep their order";
}

}  // namespace
