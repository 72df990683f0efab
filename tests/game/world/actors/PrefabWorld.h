#pragma once

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace actors_test
