#include "RenderFixture.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace render_test {
namespace {

using namespace engine;

const Vec4 kGround{0.55f, 0.6f, 0.5f, 1};

// A grey ground, the sun at 40 degrees, and a post standing on the ground whose shadow falls on it.
class ShadowRender : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        saved = RenderQuality::current();
        addGroundAndSun();
    }
    void addGroundAndSun() {
        GameObject* ground = world->createObject("Ground");
        ground->addComponent<MeshRenderer>()->setMesh(MeshFactory::plane({2000, 2000}, kGround));
        sun = addSun({40, 90, 0});
    }
    // A new world and renderer, with nothing drawn before.
    void restart() {
        world.reset();
        OffscreenFixture::SetUp();
        addGroundAndSun();
    }
    void TearDown() override { RenderQuality::current() = saved; }

    // A post of the given size standing on the ground at `foot`.
    MeshRenderer* addPost(const Vec3& foot, const Vec3& size) {
        MeshRenderer* post = addBox(foot + Vec3(0, size.y * 0.5f, 0), {0.5f, 0.3f, 0.2f, 1});
        post->transform().setLocalScale(size);
        return post;
    }
    // A point of the ground in the post's shadow, `along` of the way from its foot to its shadow's tip.
    Vec3 inShadow(const Vec3& foot, float height, float along) const {
        Vec3 toLight = -sun->transform().forward();
        Vec3 tip = foot + Vec3(0, height, 0) - toLight * (height / toLight.y);
        return glm::mix(foot, tip, along);
    }
    // The mean colour of a few pixels round where a world point shows.
    static Vec4 seen(const FrameImage& img, const Camera& cam, const Vec3& world, int half = 1) {
        Vec3 s = cam.worldToScreenPoint(world);
        return img.mean(static_cast<int>(s.x) - half, img.height - 1 - static_cast<int>(s.y) - half,
                        half * 2 + 1, half * 2 + 1);
    }
    static float brightness(const Vec4& c) { return c.r + c.g + c.b; }

    RenderQuality saved;
    Light* sun = nullptr;
};

struct ViewCase {
    const char* name;
    float fieldOfView;
    float distance;  // from the camera to the post
    Vec3 postSize;
};

// The naked eye near a post, and a scope at 6x on a stag-sized box 300 m away, facing the camera.
const ViewCase kViews[] = {
    {"eye at 12 m", 60, 12, {1.5f, 3, 1.5f}},
    {"scope at 6x, 300 m", 10, 300, {0.5f, 1.6f, 2}},
};

TEST_F(ShadowRender, TheSunsShadowFallsOnTheGroundAtLowAndHighAndNotWhenOff) {
    for (const ViewCase& v : kViews) {
        const Vec3 foot{0, 0, 0};
        MeshRenderer* post = addPost(foot, v.postSize);
        // Looking across the shadow from the side, a little from above.
        Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
        Camera* cam = addCamera(foot + across * v.distance + Vec3(0, v.distance * 0.45f, 0));
        cam->transform().lookAt(inShadow(foot, v.postSize.y, 0.5f));
        cam->fieldOfView = v.fieldOfView;
        const Vec3 shade = inShadow(foot, v.postSize.y, 0.6f);
        // The same ground on the sun's side of the post.
        const Vec3 lit = foot - (shade - foot);
        for (ShadowQuality q : {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::High}) {
            SCOPED_TRACE(std::string(v.name) + ", quality " + std::to_string(static_cast<int>(q)));
            RenderQuality::current().shadows = q;
            FrameImage img = frame();
            keep(img, std::string("shadow-") + (v.fieldOfView < 30 ? "scope" : "eye") + "-" +
                          std::to_string(static_cast<int>(q)));
            const float shadeLight = brightness(seen(img, *cam, shade));
            const float sunLight = brightness(seen(img, *cam, lit));
            if (q == ShadowQuality::Off) {
                EXPECT_NEAR(shadeLight, sunLight, 0.06f);
            } else {
                EXPECT_LT(shadeLight, sunLight * 0.85f);
            }
        }
        post->gameObject().setActive(false);
        cam->gameObject().setActive(false);
    }
}

TEST_F(ShadowRender, NoShadowFromARendererThatCastsNoneOrInACameraThatTakesNone) {
    const Vec3 foot{0, 0, 0};
    MeshRenderer* post = addPost(foot, {1.5f, 3, 1.5f});
    Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
    Camera* cam = addCamera(foot + across * 12.0f + Vec3(0, 5.4f, 0));
    cam->transform().lookAt(inShadow(foot, 3, 0.5f));
    Vec3 shade = inShadow(foot, 3, 0.6f), lit = foot - (shade - foot);
    auto shaded = [&] {
        FrameImage img = frame();
        return brightness(seen(img, *cam, shade)) < brightness(seen(img, *cam, lit)) * 0.85f;
    };
    ASSERT_TRUE(shaded()) << "casters " << render->stats().shadowCasters;
    post->castShadows = false;
    EXPECT_FALSE(shaded());
    post->castShadows = true;
    cam->shadows = false;
    EXPECT_FALSE(shaded());
}

TEST_F(ShadowRender, WithShadowsOffAnActorStillDarkensTheGroundAtItsFeet) {
    const Vec3 foot{0, 0, 0};
    addPost(foot, {0.5f, 1.5f, 0.5f});
    Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
    Camera* cam = addCamera(foot + across * 10.0f + Vec3(0, 6, 0));
    cam->transform().lookAt(foot);
    // Between the post and the camera, off the sun's shadow; and the same ground well away.
    const Vec3 atFeet = foot + across * 0.55f, away = foot + across * 3.0f;
    auto darkening = [&] {
        FrameImage img = frame();
        return 1.0f - brightness(seen(img, *cam, atFeet)) / brightness(seen(img, *cam, away));
    };
    RenderQuality::current().shadows = ShadowQuality::Off;
    EXPECT_LT(darkening(), 0.03f) << "no contact shadow without the component";
    // An actor's origin is at its feet.
    GameObject* actor = world->createObject("Actor");
    actor->transform().setPosition(foot);
    auto* contact = actor->addComponent<ContactShadow>();
    contact->size = {1.6f, 1.6f};
    keep(frame(), "contact-off");
    EXPECT_GT(darkening(), 0.15f);
    // With the sun's shadows on, the sun's own shadow shows instead of the patch.
    RenderQuality::current().shadows = ShadowQuality::High;
    keep(frame(), "contact-high");
    EXPECT_LT(darkening(), 0.03f);
}

TEST_F(ShadowRender, AtNightTheMoonCastsShadowsAndTheFlashlightStillLightsThem) {
    RenderSettings::ensure(*world).ambientLight = {0.08f, 0.08f, 0.1f, 1};
    sun->intensity = 0.5f;
    sun->color = {0.55f, 0.62f, 0.85f, 1};
    const Vec3 foot{0, 0, 0};
    addPost(foot, {1.5f, 3, 1.5f});
    Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
    Camera* cam = addCamera(foot + across * 12.0f + Vec3(0, 5.4f, 0));
    cam->transform().lookAt(inShadow(foot, 3, 0.5f));
    const Vec3 shade = inShadow(foot, 3, 0.6f), lit = foot - (shade - foot);
    FrameImage img = frame();
    const float moonShade = brightness(seen(img, *cam, shade));
    EXPECT_LT(moonShade, brightness(seen(img, *cam, lit)) * 0.85f) << "the moon's shadow";
    // A flashlight from the camera onto the shadow.
    GameObject* torch = world->createObject("Flashlight");
    torch->transform().setPosition(cam->transform().position());
    torch->transform().lookAt(shade);
    auto* light = torch->addComponent<Light>();
    light->type = LightType::Spot;
    light->spotAngle = 30;
    light->range = 80;
    light->intensity = 6;
    img = frame();
    keep(img, "moon-flashlight");
    EXPECT_GT(brightness(seen(img, *cam, shade)), moonShade + 0.3f);
}

// Three posts, the camera looking across them and their shadows from the side. The last is a gate: two
// posts merged into one mesh of pieces, like the levels' scenery; the ball on the first has more
// vertices than the small parts drawn together.
struct Stage {
    Camera* cam = nullptr;
    std::vector<MeshRenderer*> posts;
};

class KeptShadowMap : public ShadowRender {
protected:
    Stage stage() {
        Stage s;
        for (int i = 0; i < 2; ++i) s.posts.push_back(addPost({i * 4.0f - 4, 0, i * 2.0f}, {1, 3, 1}));
        GameObject* ball = world->createObject("Ball");
        ball->transform().setParent(&s.posts[0]->transform(), false);
        ball->transform().setLocalPosition({0, 0.6f, 0});
        ball->addComponent<MeshRenderer>()->setMesh(MeshFactory::sphere(0.3f, 24, 16, {0.5f, 0.3f, 0.2f, 1}));
        auto gate = std::make_shared<Mesh>();
        const Vec4 wood{0.5f, 0.3f, 0.2f, 1};
        for (float x : {-0.8f, 0.8f}) {
            gate->append(*MeshFactory::box({0.4f, 3, 0.4f}, wood), glm::translate(Mat4(1), {x, 1.5f, 0}));
        }
        s.posts.push_back(addBox({4, 0, 4}, wood));
        s.posts.back()->setMesh(gate);
        Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
        s.cam = addCamera(across * 16.0f + Vec3(0, 7, 0));
        s.cam->transform().lookAt(inShadow({0, 0, 0}, 3, 0.5f));
        return s;
    }
    // Pixels that differ by more than rounding in any channel.
    static std::size_t differing(const FrameImage& a, const FrameImage& b) {
        std::size_t n = 0;
        for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 3) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }
};

// After each change, the frame drawn with the map kept from before is the frame a renderer that never
// drew the scene before draws: no shadow is left where it was, none is missing where it now falls.
TEST_F(KeptShadowMap, AfterAChangeTheFrameIsTheOneAFreshRendererDraws) {
    struct Case {
        const char* name;
        std::function<void(Stage&)> change;
    };
    const Case cases[] = {
        {"a post moves",
         [](Stage& s) {
             s.posts[1]->transform().setPosition({1, 1.5f, 3});
         }},
        {"a post is switched off", [](Stage& s) { s.posts[0]->gameObject().setActive(false); }},
        {"a post is destroyed", [this](Stage& s) { world->destroy(&s.posts[2]->gameObject()); }},
        {"a post stops casting", [](Stage& s) { s.posts[1]->castShadows = false; }},
        {"a post comes",
         [this](Stage&) {
             addPost({2, 0, -3}, {1, 4, 1});
         }},
        {"a post gets a bigger mesh",
         [](Stage& s) {
             s.posts[0]->setMesh(MeshFactory::box(Vec3(2.5f), {0.5f, 0.3f, 0.2f, 1}));
         }},
        {"the posts give way to others (a level loads)",
         [this](Stage& s) {
             for (MeshRenderer* p : s.posts) world->destroy(&p->gameObject());
             addPost({-2, 0, 4}, {2, 2, 2});
         }},
        {"the sun turns",
         [this](Stage&) {
             sun->transform().setEulerAngles({55, 70, 0});
         }},
        {"the camera moves a little",
         [](Stage& s) {
             s.cam->transform().translate({0.3f, 0, 0.2f});
         }},
        {"the camera moves on to a post far off",
         [this](Stage& s) {
             const Vec3 foot{300, 0, 40};
             addPost(foot, {1, 3, 1});
             Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), sun->transform().forward()));
             s.cam->transform().setPosition(foot + across * 16.0f + Vec3(0, 7, 0));
             s.cam->transform().lookAt(inShadow(foot, 3, 0.5f));
         }},
        {"the camera turns away to other ground",
         [](Stage& s) {
             s.cam->transform().lookAt({-30, 0, 25});
         }},
        {"the camera zooms in", [](Stage& s) { s.cam->fieldOfView = 20; }},
        {"the view changes shape (a resized window)",
         [](Stage& s) {
             s.cam->rect = {0, 0, 0.6f, 1};
         }},
        {"the quality is lowered", [](Stage&) { RenderQuality::current().shadows = ShadowQuality::Low; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderQuality::current().shadows = ShadowQuality::High;
        restart();
        Stage kept = stage();
        const FrameImage before = frame();
        frame();
        c.change(kept);
        frame();  // a destroyed post goes at the end of the frame
        const FrameImage after = frame();
        keep(after, std::string("kept-") + c.name);

        RenderQuality::current().shadows = ShadowQuality::High;
        restart();
        Stage fresh = stage();
        c.change(fresh);
        // Nothing drawn before the change has taken effect (a destroyed post goes at the end of a frame).
        fresh.cam->gameObject().setActive(false);
        frame();
        fresh.cam->gameObject().setActive(true);
        const FrameImage expected = frame();
        EXPECT_GT(differing(before, after), 100u) << "the change shows";
        EXPECT_EQ(differing(after, expected), 0u);
    }
}

TEST_F(KeptShadowMap, AStillSceneDrawsNoCasterAgainAndAMovingOneRedrawsOnlyWhatIsNearIt) {
    Stage s = stage();
    // Far along the view's ground, a post of its own.
    MeshRenderer* far = addPost({-20, 0, 40}, {1, 3, 1});
    s.cam->transform().lookAt({-6, 0, 12});
    s.cam->fieldOfView = 80;
    frame();
    const int all = render->stats().shadowCasters;
    ASSERT_GE(all, 4);
    frame();
    EXPECT_EQ(render->stats().shadowCasters, 0);
    far->transform().translate({0.5f, 0, 0});
    frame();
    EXPECT_GE(render->stats().shadowCasters, 1);
    EXPECT_LT(render->stats().shadowCasters, all);
}

}  // namespace
}  // namespace render_test
