/*
 * Checks the mapping between world, screen and clip space, and the rules by which cameras are
 * found in a World. The CameraMath tests share a fixed screen size and one helper that builds
 * cameras, then compare independent routes such as projection, unprojection, pixel rays and
 * matrices, which have to agree with each other. The lookup test stands outside the fixture
 * because it needs a fresh World with and without the render module.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class CameraMath : public ::testing::Test {
protected:
    // Screen is shared static state, so the size is set for each test and reset afterwards. At 800
    // by 400 the centre is (400, 200) and the aspect is 2, numbers the tests below hard-code.
    void SetUp() override { Screen::setSize(800, 400); }
    void TearDown() override { Screen::reset(); }

    Camera* camera(const Vec3& pos, const Vec3& euler, const char* tag = "MainCamera") {
        GameObject* go = world.createObject("Cam");
        go->setTag(tag);
        go->transform().setPosition(pos);
        go->transform().setEulerAngles(euler);
        return go->addComponent<Camera>();
    }

    World world;
};

TEST_F(CameraMath, WorldPointsLandWhereTheEyeSeesThem) {
    struct Case {
        const char* what;
        Vec3 cameraEuler;
        Vec3 point;
        int side;      // -1 left half, 0 centre, 1 right half
        int vertical;  // -1 lower half, 0 centre, 1 upper half
    };
    // The engine is +X right, +Y up, +Z forward: nothing may come out mirrored.
    const Case cases[] = {
        {"ahead", {0, 0, 0}, {0, 0, 10}, 0, 0},
        {"right", {0, 0, 0}, {3, 0, 10}, 1, 0},
        {"left", {0, 0, 0}, {-3, 0, 10}, -1, 0},
        {"above", {0, 0, 0}, {0, 3, 10}, 0, 1},
        {"below", {0, 0, 0}, {0, -3, 10}, 0, -1},
        {"turned right, ahead is +X", {0, 90, 0}, {10, 0, 0}, 0, 0},
        {"turned right, -Z is on the right", {0, 90, 0}, {10, 0, -3}, 1, 0},
        {"pitched down sees the ground ahead", {30, 0, 0}, {0, -5.77f, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = camera({0, 0, 0}, c.cameraEuler);
        Vec3 s = cam->worldToScreenPoint(c.point);
        EXPECT_GT(s.z, 0.0f);
        // Anything within 2 pixels of the middle counts as centred. The pitched case needs this
        // slack: 10 * tan(30°) is about 5.774, while the point uses 5.77.
        auto sideOf = [](float v, float mid) { return std::abs(v - mid) < 2 ? 0 : (v > mid ? 1 : -1); };
        EXPECT_EQ(sideOf(s.x, 400), c.side) << s.x;
        EXPECT_EQ(sideOf(s.y, 200), c.vertical) << s.y;
        // The World is shared by the whole table, so each case removes its camera and ticks before
        // the next one is made.
        world.destroy(&cam->gameObject());
        world.tick(0.01f);
    }
}

TEST_F(CameraMath, ScreenAndWorldRoundTrip) {
    Camera* cam = camera({2, 3, -4}, {10, -35, 5});
    cam->fieldOfView = 45;
    // The samples cover two opposite corners, an uneven pixel and the centre, at depths from 0.5
    // to 25. The camera is moved and rotated on three axes, so a wrong rotation order or a lost
    // translation has little chance to cancel out.
    for (Vec3 screen : {Vec3(0, 0, 1), Vec3(800, 400, 25), Vec3(123, 321, 7.5f), Vec3(400, 200, 0.5f)}) {
        // This local point hides the fixture's World member of the same name inside the loop.
        Vec3 world = cam->screenToWorldPoint(screen);
        Vec3 back = cam->worldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
    }
    // A ray through a pixel passes through the world point drawn at that pixel.
    Vec3 target{5, 1, 20};
    Vec3 s = cam->worldToScreenPoint(target);
    Ray ray = cam->screenPointToRay({s.x, s.y});
    Vec3 toTarget = glm::normalize(target - ray.origin);
    // A cosine above 0.99999 allows roughly a quarter of a degree between the ray and the target
    // direction.
    EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
    // The centre of the screen at depth 0 is the camera itself (sight lines start there).
    EXPECT_LT(glm::length(cam->screenToWorldPoint({400, 200, 0}) - Vec3(2, 3, -4)), 1e-4f);
}

TEST_F(CameraMath, ViewportRectScalesTheMapping) {
    Camera* cam = camera({0, 0, 0}, {0, 0, 0});
    cam->rect = {0.5f, 0, 0.5f, 1};
    // The rect holds fractions of the screen as x, y, width and height: 0.5 * 800 gives both the
    // left edge and the width, 400. The middle of that area is 400 + 200 = 600, where a point
    // straight ahead must land.
    EXPECT_EQ(cam->pixelRect(), Vec4(400, 0, 400, 400));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    Vec3 s = cam->worldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(s.x, 600, 1e-3f);
    EXPECT_NEAR(s.y, 200, 1e-3f);
}

TEST_F(CameraMath, ProjectionMatchesTheMathOfScreenPoints) {
    Camera* cam = camera({1, 2, 3}, {5, 20, 0});
    Vec3 p{4, 0, 15};
    Vec4 clip = cam->projectionMatrix() * cam->viewMatrix() * Vec4(p, 1);
    Vec2 ndc = Vec2(clip) / clip.w;
    Vec3 s = cam->worldToScreenPoint(p);
    // Normalised coordinates run from -1 to 1 and are moved to 0 to 1 before scaling to pixels.
    // Neither axis is flipped, so screen y grows upwards like clip y.
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 800, s.x, 1e-2f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 400, s.y, 1e-2f);
}

TEST(CameraLookup, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    for (bool withRender : {false, true}) {
        SCOPED_TRACE(withRender ? "with the render module" : "without it");
        World world;
        if (withRender) installRender(world);
        auto make = [&](const char* name, const char* tag, float depth) {
            GameObject* go = world.createObject(name);
            go->setTag(tag);
            auto* c = go->addComponent<Camera>();
            c->depth = depth;
            return c;
        };
        // The creation order matters. An untagged camera, a disabled one and one on an inactive
        // object all come before the expected answer, so taking the first camera, or the first
        // tagged one, would fail.
        Camera* weapon = make("Weapon", "Untagged", 5);
        Camera* disabled = make("Disabled", "MainCamera", 0);
        disabled->setEnabled(false);
        Camera* hidden = make("Hidden", "MainCamera", 0);
        hidden->gameObject().setActive(false);
        Camera* player = make("Player", "MainCamera", 1);
        Camera* second = make("Second", "MainCamera", -1);
        // The lower depth of the second camera does not make it the main one; among usable tagged
        // cameras, creation order decides.
        EXPECT_EQ(Camera::main(world), player);
        EXPECT_EQ(Camera::main(), player);
        auto all = Camera::allCameras(world);
        // The list ignores tags but leaves out the disabled and the inactive camera, then sorts by
        // rising depth: -1, 1, 5.
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0], second);
        EXPECT_EQ(all[1], player);
        EXPECT_EQ(all[2], weapon);
        player->setEnabled(false);
        // The answer must follow the change at once, so a main camera remembered from the earlier
        // call would be wrong here.
        EXPECT_EQ(Camera::main(world), second);
    }
}

}  // namespace
