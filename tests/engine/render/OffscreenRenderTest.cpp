/*
 * Renders small scenes offscreen and judges them by the pixels read back and by the renderer's own
 * counters. A test fills the fixture's world, calls frame() to tick and capture, then changes a
 * component and calls frame() again, so a change shows in the next picture. Colours are compared
 * with the camera's clear colour, or two pictures of the same scene are compared byte by byte. The
 * counters in render->stats() are read after the frame they are meant to describe. Near the end,
 * some tests replace the whole world to get a second GL context, which makes pointers into the
 * first one stale.
 */
#include "RenderFixture.h"

#include "engine/render/FontFaces.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

#include <epoxy/gl.h>

namespace render_test {
namespace {

using namespace engine;

using OffscreenRender = OffscreenFixture;

// Must equal the clear colour OffscreenFixture::addCamera gives its cameras; change both together,
// or the background checks here lose their meaning.
const Vec4 kBackground{0.2f, 0.4f, 0.8f, 1};

// Compares by the worst of red, green and blue and ignores alpha. The default tolerance is about
// 15 steps of 255: a red of 0.25 against the background's 0.2 passes, 0.27 does not.
bool near(const Vec4& a, const Vec4& b, float tolerance = 0.06f) {
    Vec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b}) <= tolerance;
}

// Image rows run from the top; screen points from the bottom.
Vec4 atScreen(const FrameImage& img, const Vec3& screen) {
    // The fraction is cut off before the flip: in a 360-row image a screen y of 0.7 gives row 359
    // and 359.7 gives row 0. The point must lie on the screen, since a y of 360 would give row -1.
    return img.at(static_cast<int>(screen.x), img.height - 1 - static_cast<int>(screen.y));
}

TEST_F(OffscreenRender, ABoxAheadIsDrawnAndLitWhereTheCameraMathPutsIt) {
    Camera* cam = addCamera({0, 1, -6}, {5, 10, 0});
    addSun({30, 20, 0});
    MeshRenderer* box = addBox({1.5f, 0.5f, 2}, {1, 0.2f, 0.2f, 1}, 1.0f);
    FrameImage img = frame();
    keep(img, "box");
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);
    // The projected centre of the box falls on whichever face is in front of it. Box and
    // background differ clearly there: red 1 against 0.2, blue 0.2 against 0.8, which leaves room
    // for shading.
    Vec4 onBox = atScreen(img, cam->worldToScreenPoint(box->transform().position()));
    EXPECT_GT(onBox.r, 0.35f);
    EXPECT_LT(onBox.b, 0.3f);
    EXPECT_TRUE(near(img.at(2, 2), kBackground));
}

TEST_F(OffscreenRender, NothingIsMirrored) {
    addCamera({0, 0, -6});
    addSun();
    addBox({2.5f, 0, 0}, {1, 0, 0, 1});
    addBox({-2.5f, 0, 0}, {0, 1, 0, 1});
    addBox({0, 1.5f, 0}, {1, 1, 0, 1}, 0.8f);
    FrameImage img = frame();
    // The yellow box straddles the middle and adds about as much to one half as to the other, so
    // the red and green boxes decide the comparison.
    Vec4 right = img.mean(kWidth / 2, 0, kWidth / 2, kHeight);
    Vec4 left = img.mean(0, 0, kWidth / 2, kHeight);
    EXPECT_GT(right.r, left.r);  // the +X box on the right
    EXPECT_GT(left.g, right.g);  // the -X box on the left
    // A strip 40 pixels wide around the middle column keeps the side boxes out of the up and down
    // comparison.
    Vec4 top = img.mean(kWidth / 2 - 20, 0, 40, kHeight / 2);
    Vec4 bottom = img.mean(kWidth / 2 - 20, kHeight / 2, 40, kHeight / 2);
    EXPECT_GT(top.r + top.g, bottom.r + bottom.g);  // the +Y box at the top
}

TEST_F(OffscreenRender, BackFacesAreCulled) {
    Camera* cam = addCamera({0, 3, 0}, {90, 0, 0});  // looking straight down
    addSun({90, 0, 0});
    GameObject* go = world->createObject("Floor");
    go->addComponent<MeshRenderer>()->setMesh(MeshFactory::plane({4, 4}, {1, 1, 1, 1}));
    FrameImage img = frame();
    // Shows that the plane is in view and drawn from its front; without this the second check
    // would also pass for a plane that never draws.
    EXPECT_FALSE(near(img.at(kWidth / 2, kHeight / 2), kBackground));
    cam->transform().setPosition({0, -3, 0});
    cam->transform().setEulerAngles({-90, 0, 0});  // from below: the plane shows its back
    img = frame();
    EXPECT_TRUE(near(img.at(kWidth / 2, kHeight / 2), kBackground));
}

TEST_F(OffscreenRender, DisabledCamerasRenderersAndObjectsDrawNothing) {
    Camera* cam = addCamera({0, 0, -5});
    MeshRenderer* box = addBox({0, 0, 0}, {1, 0, 0, 1}, 2);
    // Proves that the box covers the middle pixel, so that a background colour there later means
    // the box is gone.
    ASSERT_FALSE(near(frame().at(kWidth / 2, kHeight / 2), kBackground));
    box->setEnabled(false);
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), kBackground));
    // Switched back on before its object is deactivated, so that each of the two switches is
    // tested by itself.
    box->setEnabled(true);
    box->gameObject().setActive(false);
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), kBackground));
    box->gameObject().setActive(true);
    cam->setEnabled(false);
    FrameImage img = frame();
    // A count of zero means that the whole frame is black, including the places where the camera's
    // clear colour was.
    EXPECT_EQ(img.countDifferent({0, 0, 0, 1}, 0.01f), 0u) << "no camera: a black frame";
    EXPECT_EQ(render->stats().camerasDrawn, 0);
}

TEST_F(OffscreenRender, CullingMasksViewportsAndDepthOrder) {
    Camera* main = addCamera({0, 0, -5});
    MeshRenderer* box = addBox({0, 0, 0}, {1, 0, 0, 1}, 2);
    box->gameObject().setLayer(8);
    // The box sits on layer 8, so leaving that layer out of the mask hides it although it is
    // straight ahead and enabled.
    main->cullingMask = LayerMask::all().without(8);
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), kBackground));

    // An overlay camera drawing only layer 8, on the right half, after the main one.
    Camera* overlay = addCamera({0, 0, -5});
    overlay->cullingMask = LayerMask::of({8});
    // Clearing depth alone keeps the main camera's colours, so the overlay's box appears over the
    // blue background.
    overlay->clearFlags = CameraClearFlags::DepthOnly;
    overlay->depth = 1;
    // The rectangle is in fractions of the frame: x from 320 to 640 of 640 pixels. Its middle is
    // at 480, where the box on the camera's axis lands, while the pixel at 160 belongs to the main
    // camera alone.
    overlay->rect = {0.5f, 0, 0.5f, 1};
    FrameImage img = frame();
    // No sun shines here, so the box may be much darker than its colour. A tolerance of 0.65
    // accepts a red from 0.35 up, which still shuts out the background's 0.2.
    EXPECT_TRUE(near(img.at(kWidth * 3 / 4, kHeight / 2), {1, 0, 0, 1}, 0.65f));
    EXPECT_FALSE(near(img.at(kWidth * 3 / 4, kHeight / 2), kBackground));
    EXPECT_TRUE(near(img.at(kWidth / 4, kHeight / 2), kBackground));
    // Below the main camera it would be painted over by the main camera's clear.
    overlay->depth = -1;
    // Cameras draw in rising depth, so the overlay at -1 now comes first and the main camera at 0
    // clears the full frame after it.
    main->depth = 0;
    img = frame();
    EXPECT_TRUE(near(img.at(kWidth * 3 / 4, kHeight / 2), kBackground));
}

TEST_F(OffscreenRender, ACameraALaterOnePaintsOverEntirelyIsNotDrawn) {
    Camera* main = addCamera({0, 0, -5});
    addBox({0, 0, 0}, {1, 0, 0, 1}, 2);
    main->cullingMask = LayerMask::all().without(8);
    // A cut-scene camera in front of everything, seeing only its own green box on layer 8.
    Camera* cut = addCamera({0, 0, -5});
    cut->depth = 1;
    cut->cullingMask = LayerMask::of({8});
    cut->backgroundColor = {0, 0, 0, 1};
    addBox({-1.5f, 0, 0}, {0, 1, 0, 1}, 1)->gameObject().setLayer(8);
    struct Case {
        CameraClearFlags clear;
        Vec4 rect;
        // True where the later camera leaves some of the main camera's colours standing, either
        // because it clears only depth or because its rectangle does not fill the frame.
        bool mainShows;
    };
    const Case cases[] = {
        {CameraClearFlags::SolidColor, {0, 0, 1, 1}, false},
        {CameraClearFlags::Sky, {0, 0, 1, 1}, false},
        {CameraClearFlags::DepthOnly, {0, 0, 1, 1}, true},
        {CameraClearFlags::SolidColor, {0.5f, 0, 0.5f, 1}, true},  // the right half only
    };
    for (const Case& c : cases) {
        cut->clearFlags = c.clear;
        cut->rect = c.rect;
        FrameImage img = frame();
        SCOPED_TRACE(static_cast<int>(c.clear));
        // Each camera sees one box through its mask, so both counters are 2 when the main camera
        // draws and 1 when it is skipped.
        EXPECT_EQ(render->stats().camerasDrawn, c.mainShows ? 2 : 1);
        EXPECT_EQ(render->stats().renderersDrawn, c.mainShows ? 2 : 1);
        // This pixel, at x = 280, is on the red box but beside the green one. It is also left of
        // 320, outside the cut camera's rectangle in the last case, so the red must survive there.
        Vec4 red = img.at(kWidth / 2 - 40, kHeight / 2);
        EXPECT_EQ(red.r > 0.3f && red.g < 0.2f, c.mainShows) << "the main camera's box";
        // With the rectangle starting at the middle, x = 240 lies outside the cut camera's view,
        // so its box is looked for only in the full-width cases.
        if (c.rect.x == 0) {
            EXPECT_GT(img.at(kWidth * 3 / 8, kHeight / 2).g, 0.3f) << "the cut camera's box";
        }
    }
}

TEST_F(OffscreenRender, AMergedMeshDrawsOnlyThePiecesInViewAndLooksTheSame) {
    addCamera({0, 0, -5});  // no sun: no shadow pass drawing its own triangles
    // A row of boxes 5 m apart: as boxes of their own, and merged into one mesh.
    auto box = MeshFactory::box(Vec3(1), {1, 0.5f, 0, 1});
    auto row = std::make_shared<Mesh>();
    std::vector<MeshRenderer*> singles;
    for (int i = -10; i <= 10; ++i) {
        Vec3 at(5.0f * static_cast<float>(i), 0, 0);
        // Bakes the position into the appended vertices, so the merged mesh on an unmoved object
        // covers the same places as the 21 single boxes.
        row->append(*box, glm::translate(Mat4(1), at));
        singles.push_back(addBox(at, {1, 0.5f, 0, 1}));
    }
    auto* merged = world->createObject("Row")->addComponent<MeshRenderer>();
    merged->setMesh(row);
    // Kept off for the first picture, or it would be drawn on top of the single boxes and counted
    // with them.
    merged->setEnabled(false);
    FrameImage apart = frame();
    EXPECT_EQ(render->stats().renderersDrawn, 3) << "the boxes at -5, 0 and 5 m";
    for (MeshRenderer* single : singles) single->setEnabled(false);
    merged->setEnabled(true);
    FrameImage together = frame();
    // A box has 12 triangles, so three pieces give 36. Drawing the merged mesh whole would send 21
    // * 12 = 252.
    EXPECT_EQ(render->stats().triangles, 3 * 12);
    ASSERT_EQ(together.rgba.size(), apart.rgba.size());
    // Counts differing bytes, alpha included, and lets each be off by two steps of 255 for
    // rounding.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < apart.rgba.size(); ++i)
        differing += std::abs(apart.rgba[i] - together.rgba[i]) > 2;
    EXPECT_EQ(differing, 0u);
    // Two empty pictures would match as well, so the boxes must also cover a fair number of
    // pixels.
    EXPECT_GT(apart.countDifferent(kBackground, 0.05f), 1000u);
}

TEST_F(OffscreenRender, WhatTheScopeMaskHidesIsCulled) {
    addCamera({0, 0, -5});
    addBox({-4, 0, 0}, {1, 0, 0, 1});  // near the left edge: outside the scope's square
    addBox({0, 0, 0}, {0, 1, 0, 1});
    auto* scope = world->createObject("Scope")->addComponent<ScopeOverlay>();
    frame();
    // With the scope hidden both boxes are drawn, which shows that the left one is inside the
    // camera's view and that the scope alone removes it below.
    EXPECT_EQ(render->stats().renderersDrawn, 2);
    scope->visible = true;
    frame();
    EXPECT_EQ(render->stats().renderersDrawn, 1);
    EXPECT_EQ(render->stats().renderersCulled, 1);
}

// What counts is the part of a box nearest the middle. At (1.6, 1.6) the nearest corner is (1.45,
// 1.45), about 2.05 out and inside the radius of 2.6, so the box is drawn. At (2.3, 2.3) it is
// (2.15, 2.15), about 3.04 out, so the box is culled although it still fits in the square.
TEST_F(OffscreenRender, TheScopeCircleCullsWhatLiesInItsSquaresCornersOnly) {
    addCamera({0, 0, -5});
    world->createObject("Scope")->addComponent<ScopeOverlay>()->visible = true;
    struct Case {
        Vec3 at;
        bool drawn;
    };
    // Boxes 0.3 m wide at 5 m: the circle's radius is about 2.6 m there, its square's half side too.
    const Case cases[] = {
        {{0, 0, 0}, true},         {{0, 2.3f, 0}, true},     {{-2.3f, 0, 0}, true},
        {{1.6f, 1.6f, 0}, true},   {{2.3f, 2.3f, 0}, false}, {{-2.3f, -2.3f, 0}, false},
        {{2.3f, -2.1f, 0}, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* box = addBox(c.at, {0, 1, 0, 1}, 0.3f);
        frame();
        EXPECT_EQ(render->stats().renderersDrawn, c.drawn ? 1 : 0) << c.at.x << ", " << c.at.y;
        // Takes the box out of the world's picture so that the next case counts its own box alone.
        box->gameObject().setActive(false);
    }
}

// Draws five parts together, then one at a time, and lays the single pictures over each other. The
// sum must match the batch, which shows that merging keeps each part's tint, turn, scale and
// mirrored winding.
TEST_F(OffscreenRender, SmallPartsDrawInOneCallAndLookAsTheyDoEachAlone) {
    addCamera({0, 1, -9}, {5, 0, 0});
    addSun({40, 30, 0});
    // Parts of one look (lit, untextured) in several tints, turned, scaled and one mirrored.
    struct Part {
        Vec3 at, euler, scale;
        Vec4 tint;
    };
    const Part parts[] = {
        {{-3, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0.2f, 0.2f, 1}},
        {{-1, 0, 0}, {0, 35, 0}, {1, 1, 1}, {0.2f, 1, 0.2f, 1}},
        {{1, 0, 0}, {20, 10, 0}, {1, 1.5f, 0.6f}, {0.2f, 0.2f, 1, 1}},
        {{3, 0, 0}, {0, -30, 0}, {-1, 1, 1}, {1, 1, 0.2f, 1}},
        {{0, 2, 0}, {45, 45, 0}, {0.7f, 0.7f, 0.7f}, {1, 1, 1, 1}},
    };
    std::vector<MeshRenderer*> renderers;
    for (const Part& p : parts) {
        // The vertices are white, so a part's colour comes from its material tint alone.
        MeshRenderer* r = addBox(p.at, {1, 1, 1, 1}, 0.8f);
        r->transform().setEulerAngles(p.euler);
        r->transform().setLocalScale(p.scale);
        r->material().setColor({p.tint.r, p.tint.g, p.tint.b, p.tint.a});
        r->castShadows = false;  // no part darkens another: each alone looks as it does among them
        renderers.push_back(r);
    }
    FrameImage together = frame();
    keep(together, "parts_together");
    EXPECT_EQ(render->stats().drawCalls, 1);
    // All faces of five boxes would be 60 triangles. Two per box, one face each, make 10; the view
    // shows more than that but not the far sides.
    EXPECT_GT(render->stats().triangles, 5 * 2);
    EXPECT_LT(render->stats().triangles, 5 * 12) << "the faces turned away are not sent";

    // Each part alone is drawn on its own; laid over each other the pictures must give the batch's.
    std::vector<std::uint8_t> alone(together.rgba.size(), 0);
    for (MeshRenderer* shown : renderers) {
        for (MeshRenderer* r : renderers) r->setEnabled(r == shown);
        FrameImage one = frame();
        ASSERT_EQ(one.rgba.size(), alone.size());
        // px is a byte offset with four bytes to a pixel. In a frame 640 wide, px = 2568 is pixel
        // 642, which is column 2 of row 1.
        for (std::size_t px = 0; px < alone.size(); px += 4) {
            const Vec4 c = one.at(static_cast<int>(px / 4) % one.width, static_cast<int>(px / 4) / one.width);
            // Skipped pixels stay all zero in alone, and the comparison below takes an alpha of 0
            // to mean that no part was drawn there.
            if (near(c, kBackground, 0.01f)) continue;
            // A later part overwrites an earlier one whatever their distances, so the parts must
            // not hide each other from this camera.
            std::copy_n(one.rgba.begin() + static_cast<std::ptrdiff_t>(px), 4,
                        alone.begin() + static_cast<std::ptrdiff_t>(px));
        }
    }
    std::size_t differing = 0, covered = 0;
    for (std::size_t px = 0; px < alone.size(); px += 4) {
        if (alone[px + 3] == 0) continue;
        ++covered;
        // The first channel that is off settles the pixel, so a pixel counts once however many
        // channels differ.
        for (std::size_t ch = 0; ch < 3; ++ch) {
            if (std::abs(alone[px + ch] - together.rgba[px + ch]) > 2) {
                ++differing;
                break;
            }
        }
    }
    EXPECT_GT(covered, 5000u);
    EXPECT_LE(differing, 3u) << "of " << covered << " pixels on the parts";
}

TEST_F(OffscreenRender, SnowCoversTheTopsOfWhatIsOnItsLayersOnly) {
    Camera* cam = addCamera({0, 6, 0}, {90, 0, 0});  // looking straight down
    addSun({90, 0, 0});
    MeshRenderer* scenery = addBox({-1.5f, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
    MeshRenderer* actor = addBox({1.5f, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
    actor->gameObject().setLayer(15);
    RenderSettings& rs = RenderSettings::ensure(*world);
    rs.snowCover = 1;
    rs.snowColor = {0.9f, 0.9f, 0.95f, 1};
    // Leaves out the actor's layer 15. Both boxes have the same colour, so the mask is what makes
    // their tops differ.
    rs.snowLayers = LayerMask::all().without(15);
    FrameImage img = frame();
    // The box is 1 high around its position, so 0.5 up is the middle of its top face, the one the
    // camera looks down on.
    Vec4 sceneryTop =
        atScreen(img, cam->worldToScreenPoint(scenery->transform().position() + Vec3(0, 0.5f, 0)));
    Vec4 actorTop = atScreen(img, cam->worldToScreenPoint(actor->transform().position() + Vec3(0, 0.5f, 0)));
    EXPECT_GT(sceneryTop.g, 0.6f) << "snowed on";
    EXPECT_LT(actorTop.g, 0.3f) << "its own red";
    EXPECT_GT(actorTop.r, 0.5f);
}

TEST_F(OffscreenRender, SkyFogAndAmbientComeFromRenderSettings) {
    Camera* cam = addCamera({0, 0, 0});
    cam->clearFlags = CameraClearFlags::Sky;
    // The far box stands 200 away and must lie before the far plane to be drawn at all.
    cam->farClipPlane = 500;
    addSun({40, 0, 0});
    MeshRenderer* nearBox = addBox({-1.5f, 0, 5}, {1, 1, 1, 1});
    MeshRenderer* farBox = addBox({60, 0, 200}, {1, 1, 1, 1}, 30);
    RenderSettings& rs = RenderSettings::ensure(*world);
    auto sky = std::make_shared<Material>();
    sky->shader = ShaderKind::Sky;
    sky->setColor("_TopColor", {0, 0, 1, 1});
    sky->setColor("_HorizonColor", {0, 1, 0, 1});
    sky->setColor("_GroundColor", {1, 0, 0, 1});
    rs.skyMaterial = sky;
    rs.ambientLight = {0.2f, 0.2f, 0.2f, 1};
    rs.fog = true;
    rs.fogColor = {1, 0, 1, 1};
    // Distance times density is about 4 for the box at 200 and 0.1 for the one at 5, so the first
    // should drown in fog and the second barely change.
    rs.fogDensity = 0.02f;
    FrameImage img = frame();
    keep(img, "fog");
    // The camera looks level, so the horizon is at the middle row and this pixel is just above it.
    // It must stay green although the fog is magenta.
    Vec4 horizon = img.at(10, kHeight / 2 - 2);
    EXPECT_GT(horizon.g, 0.8f);
    Vec4 farColor = atScreen(img, cam->worldToScreenPoint(farBox->transform().position()));
    Vec4 nearColor = atScreen(img, cam->worldToScreenPoint(nearBox->transform().position()));
    // Far away the fog colour (magenta) wins; near by the white box keeps its green.
    EXPECT_LT(farColor.g, 0.2f);
    EXPECT_GT(farColor.r, 0.8f);
    EXPECT_GT(nearColor.g, 0.5f);
}

TEST_F(OffscreenRender, PointLightsBrightenWhatIsInRange) {
    addCamera({0, 4, 0}, {90, 0, 0});
    GameObject* go = world->createObject("Floor");
    auto* floor = go->addComponent<MeshRenderer>();
    auto mesh = MeshFactory::terrain(
        [] {
            HeightField f;
            // No height at all, so the terrain is a flat floor facing up.
            f.amplitude = 0;
            f.width = f.length = 8;
            f.resolution = 16;
            return f;
        }(),
        TerrainColors{{{0, {1, 1, 1, 1}}}}, false);
    floor->setMesh(mesh);
    RenderSettings::ensure(*world).ambientLight = {0.1f, 0.1f, 0.1f, 1};
    // Taken before the lamp exists. With no sun in the scene this is the floor under ambient light
    // alone, the level that the later pixels are measured against.
    Vec4 dark = frame().at(kWidth / 2, kHeight / 2);
    GameObject* lamp = world->createObject("Lamp");
    lamp->transform().setPosition({0, 1, 0});
    auto* light = lamp->addComponent<Light>();
    light->type = LightType::Point;
    light->range = 3;
    light->intensity = 2;
    light->color = {1, 0.5f, 0, 1};
    FrameImage img = frame();
    Vec4 lit = img.at(kWidth / 2, kHeight / 2);
    EXPECT_GT(lit.r, dark.r + 0.3f);
    // 3.2 m to the side the floor is out of the light's range.
    Vec4 beyond = img.at(kWidth / 2 + 250, kHeight / 2);
    EXPECT_LT(std::abs(beyond.r - dark.r), 0.05f);
}

TEST_F(OffscreenRender, SpotLightsLightTheirConeOnly) {
    addCamera({0, 6, 0}, {90, 0, 0});
    GameObject* go = world->createObject("Floor");
    go->addComponent<MeshRenderer>()->setMesh(MeshFactory::plane({20, 20}, {1, 1, 1, 1}));
    RenderSettings::ensure(*world).ambientLight = {0.1f, 0.1f, 0.1f, 1};
    GameObject* torch = world->createObject("Torch");
    torch->transform().setPosition({0, 3, 0});
    torch->transform().setEulerAngles({90, 0, 0});  // pointing down
    auto* light = torch->addComponent<Light>();
    light->type = LightType::Spot;
    light->spotAngle = 40;
    light->range = 10;
    light->intensity = 3;
    FrameImage img = frame();
    keep(img, "spot");
    // One big quad: only a per-pixel light can make a round spot in its middle.
    Vec4 centre = img.at(kWidth / 2, kHeight / 2);
    // About 3.8 from the middle of the floor and so some 4.9 from the torch. That is well within
    // its range of 10, so it is the cone that keeps this point dark.
    Vec4 outside = img.at(kWidth / 2 + 200, kHeight / 2);
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(outside.r, 0.2f);
}

TEST_F(OffscreenRender, TexturedMaterialsShowTheirTexture) {
    addCamera({0, 0, -3});
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // The pixels at (0, 0) and (1, 1) are white and the other two black, so diagonal
            // neighbours match.
            bool white = (x + y) % 2 == 0;
            for (int c = 0; c < 3; ++c) pixels.push_back(white ? 255 : 0);
            pixels.push_back(255);
        }
    }
    auto material = std::make_shared<Material>();
    // Unlit, so the white and black of the texture reach the picture without any light in the
    // scene.
    material->shader = ShaderKind::Unlit;
    material->texture = std::make_shared<Texture>(2, 2, pixels, "checker");
    GameObject* go = world->createObject("Board");
    go->transform().setEulerAngles({-90, 0, 0});  // the plane's face turned towards the camera
    auto* r = go->addComponent<MeshRenderer>();
    r->setMesh(MeshFactory::plane({2, 2}, {1, 1, 1, 1}));
    r->setSharedMaterial(material);
    FrameImage img = frame();
    keep(img, "texture");
    // Three points 60 pixels off the middle: a upper left, b upper right, c lower right. The
    // checks compare them with each other, so they hold whichever pair is white.
    Vec4 a = img.at(kWidth / 2 - 60, kHeight / 2 - 60);
    Vec4 b = img.at(kWidth / 2 + 60, kHeight / 2 - 60);
    Vec4 c = img.at(kWidth / 2 + 60, kHeight / 2 + 60);
    // Opposite quarters of a checker board match; neighbouring ones do not.
    EXPECT_GT(std::abs(a.r - b.r), 0.5f);
    EXPECT_LT(std::abs(a.r - c.r), 0.1f);
}

TEST_F(OffscreenRender, TheScopeMasksAllButItsCircle) {
    addCamera({0, 0, -5});
    GameObject* go = world->createObject("Scope");
    auto* scope = go->addComponent<ScopeOverlay>();
    FrameImage img = frame();
    // An overlay that has just been added masks nothing until visible is set.
    EXPECT_TRUE(near(img.at(3, 3), kBackground));
    scope->visible = true;
    img = frame();
    keep(img, "scope");
    EXPECT_TRUE(near(img.at(3, 3), {0, 0, 0, 1}, 0.02f));
    EXPECT_TRUE(near(img.at(kWidth - 3, kHeight / 2), {0, 0, 0, 1}, 0.02f));
    // About 57 pixels from the middle on the diagonal: inside the circle, yet off the reticle that
    // darkens the middle.
    EXPECT_TRUE(near(img.at(kWidth / 2 + 40, kHeight / 2 + 40), kBackground));
    EXPECT_TRUE(near(img.at(kWidth / 2, kHeight / 2), {0, 0, 0, 1}, 0.02f));  // the reticle
}

TEST_F(OffscreenRender, ParticlesAndLinesShow) {
    Camera* cam = addCamera({0, 0, -5});
    GameObject* smoke = world->createObject("Smoke");
    auto* ps = smoke->addComponent<ParticleSystem>();
    // Stops the system and drops what it holds, so that emit(1) below gives the one particle in
    // the picture.
    ps->stop(true);
    ps->startSpeed = 0;
    // Equal start and end values keep size and colour the same whatever the particle's age; with
    // no speed it stays in the middle.
    ps->startSize = ps->endSize = 2;
    ps->startColor = ps->endColor = {1, 1, 1, 1};
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), kBackground));
    ps->emit(1);
    EXPECT_GT(frame().at(kWidth / 2, kHeight / 2).r, 0.8f);
    ps->clear();

    auto* line = world->createObject("Beam")->addComponent<LineRenderer>();
    line->positions = {{-3, -1, 0}, {3, -1, 0}};
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = {1, 1, 0, 1};
    FrameImage img = frame();
    EXPECT_TRUE(near(atScreen(img, cam->worldToScreenPoint({1, -1, 0})), {1, 1, 0, 1}, 0.1f));
    // The line is 0.3 wide around y = -1 and ends at -1.15, so -1.4 is clear of it.
    EXPECT_TRUE(near(atScreen(img, cam->worldToScreenPoint({1, -1.4f, 0})), kBackground));
}

// A HUD over a blue sky: a half-filled red bar at (20, 20) and "HEALTH" at 40 px at (300, 200).
void addHud(World& world) {
    installUi(world);
    GameObject* canvasObject = world.createObject("HUD");
    canvasObject->addComponent<RectTransform>();
    // Lets the sizes and positions below be read as pixels of the frame, which the tests that
    // sample the HUD rely on.
    canvasObject->addComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    GameObject* panel = world.createObject("Panel", &canvasObject->transform());
    auto* rect = panel->addComponent<RectTransform>();
    // Anchors and pivot at zero tie the rectangle's lower left corner to the canvas's, so the
    // panel covers x 20 to 220 and y 20 to 80 from the bottom.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0);
    rect->anchoredPosition = {20, 20};
    rect->sizeDelta = {200, 60};
    auto* image = panel->addComponent<Image>();
    image->color = {1, 0, 0, 1};
    image->imageType = ImageType::Filled;
    // Half of 200 pixels is filled, from x = 20 to 120, so the bar is red at x = 60 and empty at
    // 180.
    image->fillAmount = 0.5f;
    GameObject* label = world.createObject("Label", &canvasObject->transform());
    auto* labelRect = label->addComponent<RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = labelRect->pivot = Vec2(0);
    labelRect->anchoredPosition = {300, 200};
    labelRect->sizeDelta = {300, 60};
    auto* text = label->addComponent<Text>();
    text->text = "HEALTH";
    text->fontSize = 40;
    text->color = {1, 1, 1, 1};
}

TEST_F(OffscreenRender, TheUiIsDrawnOverTheScene) {
    addCamera({0, 0, -5});
    addHud(*world);
    FrameImage img = frame();
    keep(img, "ui");
    EXPECT_TRUE(near(img.at(60, kHeight - 50), {1, 0, 0, 1}));  // inside the filled half
    EXPECT_TRUE(near(img.at(180, kHeight - 50), kBackground));  // the empty half
    std::size_t lit = 0;
    // The label spans y 200 to 260 from the bottom, which is rows 100 to 159 of the image. The
    // background's red is 0.2, so above 0.9 only the white glyphs count.
    for (int y = kHeight - 260; y < kHeight - 200; ++y) {
        for (int x = 300; x < 600; ++x) lit += img.at(x, y).r > 0.9f ? 1 : 0;
    }
    EXPECT_GT(lit, 300u) << "the text's glyphs";
}

// An offscreen swap shows nothing and does not flush; unpaced, the driver queued frame after frame and
// held all their commands. Only present can have sent this frame: nothing else flushes here.
TEST_F(OffscreenRender, APresentedFrameIsDrawnBeforeTheNextOneStarts) {
    addCamera({0, 1, -6});
    addSun();
    addBox({0, 0.5f, 0}, {1, 0.2f, 0.2f, 1});
    // Ticks without calling frame(), whose capture could itself wait for the drawing and hide
    // whether present() does.
    world->tick(1.0f / 60.0f);
    // Signals once the GL commands issued before it are complete, so it must be placed after the
    // tick and before present().
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    render->present();
    // With no flush flag and a timeout of 0 this only asks for the fence's state. If present() had
    // not waited for the drawing, the answer could be GL_TIMEOUT_EXPIRED.
    EXPECT_EQ(glClientWaitSync(drawn, 0, 0), static_cast<GLenum>(GL_ALREADY_SIGNALED));
    glDeleteSync(drawn);
}

// A face's atlas lets its coverage go once a context holds it; a later context (a lost one made again, a
// second window) gets the face rasterised again and draws the same text.
TEST_F(OffscreenRender, TextLooksTheSameInAContextMadeAfterItsFaceWasUploaded) {
    addCamera({0, 0, -5});
    addHud(*world);
    const FrameImage first = frame();
    // Confirms that the first context's upload really emptied the 40-pixel face, so the second
    // picture cannot come from pixels still held.
    EXPECT_EQ(FontFaces::face(40, false)->ContainerAtlas->TexPixelsAlpha8, nullptr);
    // The old world goes first because SetUp builds the new one before it assigns the pointer;
    // otherwise both would exist at once. Pointers into the old world, render among them, are
    // stale until SetUp has run.
    world.reset();
    SetUp();
    addCamera({0, 0, -5});
    addHud(*world);
    const FrameImage second = frame();
    // Two failed captures would be equal too, so the second must hold a picture.
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.rgba, first.rgba);
}

// A static batch's mesh lets its arrays go once drawn; a later GL context (a lost one made again) draws
// it the same from what it was merged from.
TEST_F(OffscreenRender, AStaticBatchLooksTheSameInAContextMadeAfterItWasUploaded) {
    addCamera({0, 1, -8});
    GameObject* scenery = world->createObject("Scenery");
    for (int i = -2; i <= 2; ++i) {
        GameObject* go = world->createObject("Rock", &scenery->transform());
        go->transform().setPosition({1.5f * static_cast<float>(i), 0.3f * static_cast<float>(i), 0});
        go->addComponent<MeshRenderer>()->setMesh(MeshFactory::box(Vec3(1), {0.3f, 0.8f, 0.2f, 1}));
    }
    scenery->addComponent<StaticBatch>();
    const FrameImage first = frame();
    ASSERT_GT(first.countDifferent(kBackground, 0.05f), 1000u);
    std::shared_ptr<Mesh> merged;
    for (MeshRenderer* r : scenery->getComponentsInChildren<MeshRenderer>()) {
        // Merging leaves the source renderers disabled, so the one still enabled holds the merged
        // mesh. The shared pointer keeps that mesh alive when the world is reset.
        if (r->enabled()) merged = r->mesh();
    }
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->released());

    world.reset();
    SetUp();
    addCamera({0, 1, -8});
    // The new object is left where it was created, as Scenery was, so vertices merged relative to
    // Scenery land in the same places.
    world->createObject("Again")->addComponent<MeshRenderer>()->setMesh(merged);
    const FrameImage second = frame();
    EXPECT_EQ(second.rgba, first.rgba);
}

// A scene's meshes leave the GPU with it, before the next scene's arrive, rather than some frames later.
TEST_F(OffscreenRender, AnUnloadedScenesMeshesLeaveTheGpu) {
    addCamera({0, 1, -6});
    addBox({0, 0.5f, 0}, {1, 0.2f, 0.2f, 1});
    frame();
    ASSERT_GE(render->stats().gpuMeshes, 1);
    world->unloadScene();
    // The unloaded scene took its camera along. The new one looks at an empty world, so whatever
    // is still counted on the GPU would be left over from before.
    addCamera({0, 1, -6});
    frame();
    EXPECT_EQ(render->stats().gpuMeshes, 0);
}

}  // namespace
}  // namespace render_test
