#include "RenderFixture.h"

#include "engine/core/Log.h"
#include "support/ShippedData.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiModule.h"

namespace render_test {
namespace {

using namespace engine;

// The shipped showcase scene, drawn offscreen: coarse facts only, never exact pixels.
class ShowcaseRender : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        Resources::setDataDir(testing_support::shippedDataDir());
        installUi(*world);
        log::resetErrorCount();
        LoadResult r = SceneLoader::loadFile(*world, Resources::dataDir() + "/scenes/Showcase.json");
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.errors, 0);
        EXPECT_EQ(log::errorCount(), 0u);
    }

    // Mean colour of the top band of the frame: sky in every mode.
    static Vec4 skyColor(const FrameImage& img) { return img.mean(0, 0, img.width, img.height / 10); }

    FrameImage frameIn(const std::string& environment) {
        EXPECT_TRUE(RenderSettings::ensure(*world).applyEnvironment(environment));
        frame();
        return frame();
    }
};

TEST_F(ShowcaseRender, DrawsSkyGroundAndHud) {
    FrameImage img = frameIn("day");
    keep(img, "showcase-day");
    // Not blank: the sky at the top, something else (ground, trees) in the lower half.
    Vec4 sky = skyColor(img);
    Vec4 ground = img.mean(0, img.height * 2 / 3, img.width, img.height / 3);
    EXPECT_GT(sky.b, sky.g * 0.9f);
    EXPECT_GT(glm::length(Vec3(sky) - Vec3(ground)), 0.15f);
    EXPECT_GT(img.countDifferent(sky, 0.1f), static_cast<std::size_t>(img.width * img.height / 4));
}

TEST_F(ShowcaseRender, SkyColourDiffersByMode) {
    FrameImage day = frameIn("day");
    FrameImage snow = frameIn("snow");
    FrameImage night = frameIn("night");
    keep(snow, "showcase-snow");
    keep(night, "showcase-night");
    Vec3 d = skyColor(day), s = skyColor(snow), n = skyColor(night);
    EXPECT_GT(glm::length(d - s), 0.08f);
    EXPECT_GT(glm::length(d - n), 0.3f);
    EXPECT_GT(glm::length(s - n), 0.3f);
    // Night is dark, and the snow sky is greyer than the blue day sky.
    EXPECT_LT(n.r + n.g + n.b, 0.5f);
    EXPECT_LT(s.b - s.r, d.b - d.r);
}

TEST_F(ShowcaseRender, TheDeveloperOverlayDrawsOnTopAndADisabledCameraDrawsNothing) {
    FrameImage plain = frameIn("day");
    render->overlay().setVisible(true);
    frame();
    FrameImage withOverlay = frame();
    keep(withOverlay, "showcase-overlay");
    // ImGui's dark window covers the top-left corner.
    Vec4 corner = withOverlay.mean(30, 60, 300, 300);
    EXPECT_LT(corner.r + corner.g + corner.b,
              plain.mean(30, 60, 300, 300).r + plain.mean(30, 60, 300, 300).g);
    render->overlay().setVisible(false);

    for (Camera* c : Camera::allCameras(*world)) c->setEnabled(false);
    FrameImage none = frame();
    // Only the HUD is left on black.
    EXPECT_EQ(render->stats().camerasDrawn, 0);
    EXPECT_LT(none.mean(0, 0, none.width, none.height / 10).b, 0.05f);
    EXPECT_GT(none.countDifferent({0, 0, 0, 1}, 0.02f), 0u);
    EXPECT_LT(none.countDifferent({0, 0, 0, 1}, 0.02f),
              static_cast<std::size_t>(none.width * none.height / 5));
}

}  // namespace
}  // namespace render_test
