#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace actors_test {

// A headless world with physics, animation and the render components, where each shipped prefab of one
// folder loads as a level would place it, beside the gameplay controller object the died hooks name.
class PrefabWorld : public ::testing::Test {
protected:
    explicit PrefabWorld(std::string folder);

    engine::GameObject* load(const std::string& name);
    void seconds(float s);
    static engine::Transform& rig(engine::GameObject* root) { return *root->transform().child(0); }

    static constexpr float kDt = 1.0f / 50.0f;
    engine::World world;
    engine::GameObject* gamePlayManager = nullptr;

private:
    std::string folder_;
};

// Degrees between two rotations.
inline float angleBetween(const engine::Quat& a, const engine::Quat& b) {
    float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(d));
}

// Every component of type T on `t` and below it, depth first.
template <typename T>
void collect(engine::Transform& t, std::vector<T*>& out) {
    for (T* c : t.gameObject().getComponents<T>()) out.push_back(c);
    for (engine::Transform* child : t.children()) collect(*child, out);
}

// One shipped prefab per case of a table (`Case::name`), loaded in `World` with its animation player and
// its behaviour, and the error count from before it loaded.
template <typename World, typename Behaviour, typename Case>
class LoadedPrefab : public World, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        errors = engine::log::errorCount();
        root = this->load(this->GetParam().name);
        ASSERT_NE(root, nullptr);
        animation = root->template getComponent<engine::Animation>();
        behaviour = root->template getComponent<Behaviour>();
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(behaviour, nullptr);
    }

    std::size_t errors = 0;
    engine::GameObject* root = nullptr;
    engine::Animation* animation = nullptr;
    Behaviour* behaviour = nullptr;
};

}  // namespace actors_test
