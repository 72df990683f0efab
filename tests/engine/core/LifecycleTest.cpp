/*
 * Pins the order in which components wake, enable, start, update and die, and what lookup,
 * destruction, scene unload and cloning do to them. Probe components write "Name.callback" entries
 * into one shared journal; a test acts on the world, drains the journal with take() and compares
 * the exact sequence. Objects made between beginBatch() and endBatch() wake together at the end,
 * while outside a batch they wake at once and start on a later tick.
 */
#include "engine/core/World.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::World;
using testing_support::Probe;

namespace {

struct LifecycleTest : ::testing::Test {
    World world;
    // A reference to the journal shared by all probes, so it outlives a single test and SetUp must
    // empty it.
    std::vector<std::string>& j = Probe::journal();
    void SetUp() override {
        Probe::registerType();
        j.clear();
        // Also shared between tests; one of them turns it on, and per-frame entries would break
        // the exact lists of the others.
        Probe::journalFrames = false;
    }
    // Returns the entries since the last call and empties the journal, so each expectation sees
    // only what its own step caused. `auto` makes a copy here, which the clear() does not touch.
    std::vector<std::string> take() {
        auto out = j;
        j.clear();
        return out;
    }
};

// Reads a field of another component in its own awake: the writer's awake ran first in the batch.
struct Reader : engine::Component {
    Probe* source = nullptr;
    int seenAtStart = -1;
    // Reads at start, not at awake. -2 means no source was set, and -1 that start never ran.
    void start() override { seenAtStart = source ? source->counter : -2; }
};

struct Writer : engine::Component {
    Probe* target = nullptr;
    // Needs `target` at wake time, so it has to be assigned before the batch ends.
    void awake() override {
        if (target) target->counter = 7;
    }
};

TEST_F(LifecycleTest, BatchWakesAndEnablesEverythingBeforeAnyFirstFrame) {
    world.beginBatch();
    GameObject* a = world.createObject("A");
    a->addComponent<Probe>();
    GameObject* b = world.createObject("B", &a->transform());
    b->addComponent<Probe>();
    GameObject* hidden = world.createObject("Hidden");
    hidden->addComponent<Probe>();
    // Switched off before the batch ends, so it gets neither awake nor enable until it is
    // activated.
    hidden->setActive(false);
    EXPECT_TRUE(j.empty()) << "nothing wakes until the batch ends";
    world.endBatch();
    // Awake and enable run as a pair per component, parent before child, and the starts follow
    // only after the last pair.
    EXPECT_EQ(take(), (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable", "A.start", "B.start"}));

    hidden->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"Hidden.awake", "Hidden.enable"}))
        << "activation wakes synchronously; its first frame waits for the frame loop";
    world.tick(0.016f);
    EXPECT_EQ(take(), (std::vector<std::string>{"Hidden.start"}));
}

TEST_F(LifecycleTest, FirstFrameSeesWhatAnotherComponentWroteAtWake) {
    world.beginBatch();
    GameObject* go = world.createObject("Go");
    // The reader is created before the writer, so it sees 7 only if every awake in the batch
    // precedes the first start. The batch also gives time to connect both pointers first.
    auto* reader = go->addComponent<Reader>();
    auto* probe = go->addComponent<Probe>();
    auto* writer = world.createObject("W")->addComponent<Writer>();
    reader->source = probe;
    writer->target = probe;
    world.endBatch();
    EXPECT_EQ(reader->seenAtStart, 7);
}

TEST_F(LifecycleTest, WakeRunsOnDisabledComponentsButEnableDoesNot) {
    world.beginBatch();
    GameObject* go = world.createObject("Go");
    auto* p = go->addComponent<Probe>();
    // Awake depends on the object being active, not on the component being enabled; enable and
    // start wait for the flag.
    p->setEnabled(false);
    world.endBatch();
    EXPECT_EQ(take(), (std::vector<std::string>{"Go.awake"}));
    p->setEnabled(true);
    world.tick(0.016f);
    EXPECT_EQ(take(), (std::vector<std::string>{"Go.enable", "Go.start"}));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotWakeOrStartAgain) {
    GameObject* root = world.createObject("Root");
    root->addComponent<Probe>();
    GameObject* child = world.createObject("Child", &root->transform());
    child->addComponent<Probe>();
    world.tick(0.016f);
    take();
    root->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent, so reactivating
    // the root brings it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(take(), (std::vector<std::string>{"Root.disable", "Child.disable"}));
    root->setActive(true);
    // This tick would run a second start if reactivation had reset that state; the list shows
    // none.
    world.tick(0.016f);
    EXPECT_EQ(take(), (std::vector<std::string>{"Root.enable", "Child.enable"}));
}

TEST_F(LifecycleTest, PerFrameCallbacksOnlyForActiveEnabledComponentsAndAlsoAtTimeScaleZero) {
    Probe::journalFrames = true;
    GameObject* go = world.createObject("Go");
    auto* p = go->addComponent<Probe>();
    world.tick(0.02f);
    // Throws away the entries of the first frame, including start, so that the next list holds
    // just one paused frame.
    take();
    world.clock().setTimeScale(0.0f);
    world.tick(0.02f);
    EXPECT_EQ(take(), (std::vector<std::string>{"Go.update", "Go.late"})) << "no physics step at scale 0";
    world.clock().setTimeScale(1.0f);
    p->setEnabled(false);
    // Drops the disable entry, leaving only what the tick itself might add.
    take();
    world.tick(0.02f);
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadMissing) {
    GameObject* go = world.createObject("Go");
    go->addComponent<Probe>();
    GameObject* child = world.createObject("Child", &go->transform());
    engine::Ref<GameObject> handle(go);
    engine::Ref<GameObject> childHandle(child);
    engine::Ref<engine::Transform> transformHandle(&child->transform());
    world.tick(0.016f);
    take();
    world.destroy(go);
    EXPECT_TRUE(handle) << "still there for the rest of the frame";
    EXPECT_TRUE(j.empty());
    // Ends the wait at once instead of running a frame. The child goes with its parent but has no
    // probe, so only its handles show it.
    world.flushDestroyed();
    EXPECT_EQ(take(), (std::vector<std::string>{"Go.disable", "Go.destroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(transformHandle);
    EXPECT_EQ(world.find("Go"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyRunsOnGameTime) {
    GameObject* go = world.createObject("Go");
    engine::Ref<GameObject> handle(go);
    world.destroy(go, 1.0f);
    world.clock().setTimeScale(0.0f);
    // Ten seconds of frames at scale 0 use up none of the one-second delay.
    for (int i = 0; i < 100; ++i) world.tick(0.1f);
    EXPECT_TRUE(handle) << "paused game time does not run out";
    world.clock().setTimeScale(1.0f);
    for (int i = 0; i < 9; ++i) world.tick(0.1f);
    EXPECT_TRUE(handle);
    // 0.9 has passed so far; 0.11 brings it to 1.01, clear of rounding in the sum of tenths.
    world.tick(0.11f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FindSearchesActiveObjectsOnlyInSceneOrder) {
    GameObject* hidden = world.createObject("Target");
    hidden->setActive(false);
    GameObject* parent = world.createObject("Parent");
    GameObject* deep = world.createObject("Target", &parent->transform());
    // The hidden object comes first in scene order but is skipped, and the search goes down into
    // children to find the other. Once activated, the earlier one wins.
    EXPECT_EQ(world.find("Target"), deep);
    hidden->setActive(true);
    EXPECT_EQ(world.find("Target"), hidden);
}

TEST_F(LifecycleTest, UnloadDestroysSceneBeforeAnythingNewAndKeepsKeepAliveObjects) {
    GameObject* kept = world.createObject("Kept");
    kept->addComponent<Probe>();
    world.keepAlive(kept);
    GameObject* gone = world.createObject("Gone");
    gone->addComponent<Probe>();
    engine::Ref<GameObject> goneRef(gone);
    take();
    world.unloadScene();
    // The kept object also has a probe, so the absence of its name proves that it was not even
    // disabled.
    EXPECT_EQ(take(), (std::vector<std::string>{"Gone.disable", "Gone.destroy"}));
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(world.find("Kept"), kept);
}

TEST_F(LifecycleTest, ComponentLookupCoversDerivedTypesAncestorsAndInactiveDescendants) {
    struct Base : engine::Component {};
    struct Derived : Base {};
    GameObject* root = world.createObject("Root");
    auto* d = root->addComponent<Derived>();
    GameObject* mid = world.createObject("Mid", &root->transform());
    GameObject* leaf = world.createObject("Leaf", &mid->transform());
    auto* hiddenProbe = leaf->addComponent<Probe>();
    mid->setActive(false);
    EXPECT_EQ(root->getComponent<Base>(), d);
    // `true` lets the search work from an inactive object: the leaf is inactive because its parent
    // is.
    EXPECT_EQ(leaf->getComponentInParent<Base>(true), d);
    EXPECT_EQ(root->getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Probe>(true), hiddenProbe);
    EXPECT_EQ(root->getComponentsInChildren<Probe>(true).size(), 1u);
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    GameObject* outside = world.createObject("Outside");
    GameObject* tmpl = world.createObject("Template");
    tmpl->transform().setPosition({3, 4, 5});
    GameObject* part = world.createObject("Part", &tmpl->transform());
    auto* p = tmpl->addComponent<Probe>();
    p->counter = 42;
    // `part` lies inside the template, so the clone's reference must point to the clone's own
    // child; `outside` does not, and must stay the same object.
    p->other.reset(part);
    p->others = {engine::Ref<GameObject>(outside), engine::Ref<GameObject>(part)};
    // Deactivated so that cloning wakes nothing; the take() below then removes the template's own
    // entries.
    tmpl->setActive(false);
    take();

    GameObject* clone = world.instantiate(*tmpl);
    EXPECT_FALSE(clone->activeSelf()) << "the copy keeps the template's active state";
    EXPECT_TRUE(j.empty());
    clone->setActive(true);
    auto* cp = clone->getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->counter, 42);
    EXPECT_EQ(cp->other.get(), &clone->transform().child(0)->gameObject());
    EXPECT_EQ(cp->others[0].get(), outside);
    EXPECT_EQ(cp->others[1].get(), &clone->transform().child(0)->gameObject());
    EXPECT_EQ(clone->transform().position(), engine::Vec3(3, 4, 5));
    // The clone journals under the template's name. The template is still inactive, so these
    // entries can only be the clone's.
    EXPECT_EQ(take(), (std::vector<std::string>{"Template.awake", "Template.enable"}));
}

}  // namespace
