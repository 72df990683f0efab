/*
 * Covers subscription order, return values and listener lifetime of the event type. Listeners are
 * real components in a world, since an event drops handlers whose owner has been destroyed. Each
 * OnValue call appends a number that encodes both listener and argument, so one vector shows who
 * ran, in what order and with what value.
 */
#include "engine/core/Event.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

struct Listener : engine::Component {
    std::vector<int>* out = nullptr;
    int id = 0;
    engine::Event<void(int)>* chain = nullptr;
    void OnValue(int v) {
        // Listener 1 raised with 5 writes 105. `out` must be set before any raise that reaches
        // this handler.
        out->push_back(id * 100 + v);
        // Subscribing during a raise must not run in this raise.
        if (chain) chain->add(this, &Listener::OnValue);
        // Cleared so that only the first call subscribes; otherwise every raise would add one more
        // entry.
        chain = nullptr;
    }
    bool Answer(int v) { return v == id; }
};

TEST(EventTest, RunsInOrderOverSnapshotAndRemoveDropsLastMatch) {
    engine::World world;
    engine::Event<void(int)> event;
    std::vector<int> out;
    auto* a = world.createObject("A")->addComponent<Listener>();
    auto* b = world.createObject("B")->addComponent<Listener>();
    a->out = b->out = &out;
    a->id = 1;
    b->id = 2;
    a->chain = &event;

    event.add(a, &Listener::OnValue);
    event.add(b, &Listener::OnValue);
    event.raise(5);
    EXPECT_EQ(out, (std::vector<int>{105, 205}));

    out.clear();
    event.raise(6);  // a subscribed itself once more during the first raise
    EXPECT_EQ(out, (std::vector<int>{106, 206, 106}));

    out.clear();
    // The list goes from a, b, a to a, b, and then to a alone, which is why only 107 remains.
    event.remove(a, &Listener::OnValue);  // drops the later duplicate only
    event.remove(b, &Listener::OnValue);
    event.remove(b, &Listener::OnValue);  // absent: ignored
    event.raise(7);
    EXPECT_EQ(out, (std::vector<int>{107}));
}

TEST(EventTest, ResultIsLastHandlersAndNoListenersIsDefault) {
    engine::World world;
    engine::Event<bool(int)> ask;
    EXPECT_FALSE(ask.hasListeners());
    // With nobody to ask, the result is a value-initialized bool, so false.
    EXPECT_FALSE(ask.raise(1));
    auto* one = world.createObject("One")->addComponent<Listener>();
    auto* two = world.createObject("Two")->addComponent<Listener>();
    one->id = 1;
    two->id = 2;
    ask.add(one, &Listener::Answer);
    ask.add(two, &Listener::Answer);
    EXPECT_TRUE(ask.hasListeners());
    EXPECT_FALSE(ask.raise(1)) << "the first says yes, the last says no: the last wins";
    EXPECT_TRUE(ask.raise(2));
}

TEST(EventTest, DestroyedOwnerNeverRuns) {
    engine::World world;
    engine::Event<void(int)> event;
    std::vector<int> out;
    auto* go = world.createObject("Gone");
    auto* l = go->addComponent<Listener>();
    l->out = &out;
    event.add(l, &Listener::OnValue);
    world.destroy(go);
    // destroy() only marks the object; the flush removes it, and the event then reports no
    // listeners without any remove() call.
    world.flushDestroyed();
    EXPECT_FALSE(event.hasListeners());
    event.raise(1);
    EXPECT_TRUE(out.empty());
}

}  // namespace
