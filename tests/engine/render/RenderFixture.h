#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace render_test {

// The data folder the tests were built from: $RIDGELINE_DATA_DIR, else the source tree's own.

// A world drawing offscreen at 640x360 (SDL's offscreen driver: EGL on llvmpipe, no X server).
class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override;

    engine::Camera* addCamera(const engine::Vec3& position, const engine::Vec3& euler = engine::Vec3(0));
    engine::Light* addSun(const engine::Vec3& euler = {50, 30, 0});
    engine::MeshRenderer* addBox(const engine::Vec3& position, const engine::Vec4& color, float size = 1.0f);
    // One frame, read back.
    engine::FrameImage frame();
    // Writes the frame to $RIDGELINE_TEST_SHOTS/<name>.png when that is set: for looking, never for checks.
    void keep(const engine::FrameImage& image, const std::string& name) const;

    std::unique_ptr<engine::World> world;
    engine::RenderSystem* render = nullptr;
};

}  // namespace render_test
