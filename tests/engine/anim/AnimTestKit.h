/*
 * Shared pieces for the animation tests: small reflected components that record what the player
 * does to them, a clip builder, and a fixture with one animated object in a fresh world. Tests
 * build or load clips, play them through the fixture's player, advance time with run() and then
 * read the pose or the recorded calls. The type registry and clip library are reached through
 * static calls and are not part of the world, so the fixture fills or empties them itself.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace anim_test {

// Hears animation events and writes them down in order.
class EventRecorder : public engine::Component {
public:
    std::vector<std::string> heard;
    void Hit(int v) { heard.push_back("Hit " + std::to_string(v)); }
    void Step() { heard.push_back("Step"); }
    void Note(std::string s) { heard.push_back("Note " + s); }
    // Events find methods by these registered strings, so a clip must spell them exactly this way.
    static void reflect(engine::Reflection<EventRecorder>& r) {
        r.method("Hit", &EventRecorder::Hit)
            .method("Step", &EventRecorder::Step)
            .method("Note", &EventRecorder::Note);
    }
};

// Knows only one of the recorder's methods.
class StepListener : public engine::Component {
public:
    int steps = 0;
    void Step() { ++steps; }
    static void reflect(engine::Reflection<StepListener>& r) { r.method("Step", &StepListener::Step); }
};

// A component with an animatable float.
class Dial : public engine::Component {
public:
    float amount = 0;
    // Reflected but not a number, so a float track aimed at it can be refused.
    std::string label;
    static void reflect(engine::Reflection<Dial>& r) {
        r.field("amount", &Dial::amount).field("label", &Dial::label);
    }
};

// A clip moving the animated object along x from x0 to x1 over `length` seconds.
inline engine::AnimationClip slideClip(const std::string& name, float length, engine::WrapMode wrap,
                                       float x0 = 0, float x1 = 10) {
    engine::AnimationClip c;
    c.name = name;
    c.wrapMode = wrap;
    // The track's path stays unset, which targets the animated object itself rather than a child.
    engine::TransformTrack t;
    t.position.keys = {{0, {x0, 0, 0}}, {length, {x1, 0, 0}}};
    c.transforms.push_back(t);
    // Callers that add tracks or events afterwards call finish() again.
    c.finish();
    return c;
}

inline std::shared_ptr<const engine::AnimationClip> share(engine::AnimationClip c) {
    return std::make_shared<const engine::AnimationClip>(std::move(c));
}

class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::installAnimation(world);
        auto& reg = engine::TypeRegistry::instance();
        reg.add<EventRecorder>("EventRecorder");
        reg.add<StepListener>("StepListener");
        reg.add<Dial>("Dial");
        // Clips are cached by name, so one left by an earlier test could answer for another of the
        // same name.
        engine::ClipLibrary::clear();
        object = world.createObject("Rig");
        animation = object->addComponent<engine::Animation>();
    }
    void TearDown() override { engine::ClipLibrary::clear(); }

    // Ticks whole frames of `dt` real seconds until `seconds` have passed.
    void run(float seconds, float dt = 0.1f) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
        // quotient lands just under a whole number.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) world.tick(dt);
    }

    float x() const { return object->transform().localPosition().x; }

    // The objects and components are created through the world; the two pointers below are only
    // borrowed from it.
    engine::World world;
    engine::GameObject* object = nullptr;
    engine::Animation* animation = nullptr;
};

}  // namespace anim_test
