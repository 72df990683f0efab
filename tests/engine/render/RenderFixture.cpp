/*
 * Gives a test its world with an offscreen renderer, and short ways to fill it and take a picture.
 * SetUp comes first, since the helpers work on the world and renderer it stores. Objects belong to
 * the world, so the returned pointers die with it.
 */
#include "RenderFixture.h"

#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>

namespace render_test {

using namespace engine;

void OffscreenFixture::SetUp() {
    world = std::make_unique<World>();
    RenderOptions options;
    options.backend = RenderBackend::Offscreen;
    options.width = kWidth;
    options.height = kHeight;
    render = &installRender(*world, options);
    // Without GL there are no pixels to check, so the test stops here with the renderer's reason.
    ASSERT_TRUE(render->hasGl()) << "offscreen GL is needed here: " << render->failure();
}

Camera* OffscreenFixture::addCamera(const Vec3& position, const Vec3& euler) {
    GameObject* go = world->createObject("Camera");
    go->setTag("MainCamera");
    go->transform().setPosition(position);
    go->transform().setEulerAngles(euler);
    auto* cam = go->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    // The tests' background colour; their checks compare against these numbers.
    cam->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
    return cam;
}

Light* OffscreenFixture::addSun(const Vec3& euler) {
    GameObject* go = world->createObject("Sun");
    go->transform().setEulerAngles(euler);
    return go->addComponent<Light>();
}

MeshRenderer* OffscreenFixture::addBox(const Vec3& position, const Vec4& color, float size) {
    GameObject* go = world->createObject("Box");
    go->transform().setPosition(position);
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(MeshFactory::box(Vec3(size), color));
    return r;
}

FrameImage OffscreenFixture::frame() {
    // Steps by a fixed sixtieth of a second, so pictures do not depend on the machine's speed.
    world->tick(1.0f / 60.0f);
    return render->capture();
}

void OffscreenFixture::keep(const FrameImage& image, const std::string& name) const {
    const char* dir = std::getenv("RIDGELINE_TEST_SHOTS");
    if (!dir || image.empty()) return;
    std::filesystem::create_directories(dir);
    std::string path = std::string(dir) + "/" + name + ".png";
    // Four bytes a pixel, so a row of 640 is 2560 bytes.
    stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4);
}

}  // namespace render_test
