/*
 * A component for tests that observe the engine from inside. Lifecycle overrides and the Poke
 * methods all go through note(), which adds one line to the shared journal, while the public
 * fields give reflection something to set and read.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Writes "<object>.<callback>" to a shared journal for every lifecycle callback it gets.
class Probe : public engine::Component {
public:
    // Returned by reference to the one shared list, so a caller can clear it as well as read it.
    static std::vector<std::string>& journal();

    std::string label;
    int counter = 0;
    engine::Ref<engine::GameObject> other;
    std::vector<engine::Ref<engine::GameObject>> others;
    engine::CallList onPoke;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Poke() { note("Poke"); }
    void PokeInt(int v) { note("PokeInt " + std::to_string(v)); }
    // A null object is accepted and journaled as "PokeObject null".
    void PokeObject(engine::GameObject* o) { note(std::string("PokeObject ") + (o ? o->name() : "null")); }
    // Writes no entry of its own; entries appear only if the calls in onPoke lead to a probe.
    void FirePoke() { onPoke.invoke(); }

    static void reflect(engine::Reflection<Probe>& r);
    static void registerType();

    // Only these callbacks are journaled; per-frame ones are noisy unless asked for.
    static inline bool journalFrames = false;

private:
    void note(const std::string& what);
};

}  // namespace testing_support
