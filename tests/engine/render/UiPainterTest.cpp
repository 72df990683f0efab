/*
 * Lays out a small UI world, paints it into ImGui's background draw list and checks the triangles
 * that come out. The fixture flattens a frame's draw data into plain vertex, index and command
 * lists, and the tests pick out a widget by its colour and measure its area and bounds. Widgets
 * are placed with y up from the bottom of the screen while ImGui counts y down from the top, so
 * expected heights are subtracted from the screen height. Each paint replaces the lists of the one
 * before, so results must be read before painting again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace engine;

// UI painting needs no GL: ImGui builds the draw lists and the test reads them back.
class UiPainting : public ::testing::Test {
protected:
    static constexpr int kW = 800;
    static constexpr int kH = 400;

    void SetUp() override {
        Screen::setSize(kW, kH);
        installUi(world);
        GameObject* root = world.createObject("Canvas");
        root->addComponent<RectTransform>();
        auto* canvas = root->addComponent<Canvas>();
        // Canvas units are screen pixels while constantScale is 1, so the tests can compare rects
        // with vertices directly.
        canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
        canvasRoot = &root->transform();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    void TearDown() override { Screen::reset(); }

    // A widget at a screen rect (pixels, origin bottom-left).
    GameObject* widget(const char* name, Vec2 at, Vec2 size) {
        GameObject* go = world.createObject(name, canvasRoot);
        auto* r = go->addComponent<RectTransform>();
        // With anchors and pivot all at the bottom-left corner, anchoredPosition is the widget's
        // own corner and sizeDelta its full size.
        r->anchorMin = r->anchorMax = r->pivot = Vec2(0);
        r->anchoredPosition = at;
        r->sizeDelta = size;
        return go;
    }

    // Paints the world's UI and returns the background list's vertices and indices.
    void paint(UiPainter::FaceTextureResolver faces = nullptr) {
        // This painter lives for one call, so nothing it holds carries over to the next frame. A
        // test about what is kept between frames must hold its own painter and call paintWith.
        UiPainter painter(layer, nullptr, std::move(faces));
        paintWith(painter);
    }
    // Runs one whole ImGui frame: layout, painting, then the draw data. The vertices are copied
    // out, so they stay readable after the next frame has begun.
    void paintWith(const UiPainter& painter) {
        layer.beginFrame(kW, kH, 1.0f / 60.0f);
        painter.paint(UiSystem::of(world)->layout(world), *ImGui::GetBackgroundDrawList(), kH);
        ImDrawData* data = layer.endFrame();
        vertices.clear();
        indices.clear();
        textures.clear();
        for (int n = 0; n < data->CmdListsCount; ++n) {
            const ImDrawList* list = data->CmdLists[n];
            // Indices count from the start of their own list, so they are shifted to fit the
            // joined vertices. If the lists before hold 40 vertices, index 3 with a VtxOffset of 0
            // becomes 43.
            auto base = static_cast<unsigned>(vertices.size());
            for (const ImDrawVert& v : list->VtxBuffer) vertices.push_back(v);
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                // Noted before the command's indices are added, so the current size is where its
                // run begins.
                textures.push_back({cmd.TextureId, static_cast<unsigned>(indices.size()), cmd.ElemCount});
                for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                    indices.push_back(base + cmd.VtxOffset +
                                      list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]);
                }
            }
        }
    }

    // Area of the triangles drawn in this colour, and their bounds (ImGui coordinates, y down).
    float area(ImU32 color, ImVec4* bounds = nullptr) const {
        // Sums the triangles one by one, so overlapping ones count twice. Only an exact match of
        // the packed colour at all three corners counts, which leaves out edges that fade to
        // transparent.
        float sum = 0;
        // Starts inside out so that the first corner sets every side. If nothing matches, the
        // bounds stay that way and mean nothing.
        ImVec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const ImDrawVert& a = vertices[indices[i]];
            const ImDrawVert& c = vertices[indices[i + 1]];
            const ImDrawVert& d = vertices[indices[i + 2]];
            if (a.col != color || c.col != color || d.col != color) continue;
            // The cross product is twice the triangle's area, and its sign depends on the winding.
            sum += std::abs((c.pos.x - a.pos.x) * (d.pos.y - a.pos.y) -
                            (c.pos.y - a.pos.y) * (d.pos.x - a.pos.x)) /
                   2;
            for (const ImDrawVert* v : {&a, &c, &d}) {
                b = ImVec4(std::min(b.x, v->pos.x), std::min(b.y, v->pos.y), std::max(b.z, v->pos.x),
                           std::max(b.w, v->pos.y));
            }
        }
        if (bounds) *bounds = b;
        return sum;
    }
    // Packs with ImGui's own rounding to 8 bits a channel, so the result can be compared with
    // vertex colours for equality.
    static ImU32 rgba(float r, float g, float b, float a) {
        return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a));
    }

    World world;
    Transform* canvasRoot = nullptr;
    ImGuiLayer layer;
    std::vector<ImDrawVert> vertices;
    std::vector<unsigned> indices;
    // A run of `count` entries in `indices`, starting at firstIndex, drawn with one texture.
    struct Command {
        ImTextureID texture;
        unsigned firstIndex, count;
    };
    std::vector<Command> textures;
};

TEST_F(UiPainting, AnImageFillsItsRectWithYFlippedForImGui) {
    widget("Panel", {100, 50}, {200, 100})->addComponent<Image>()->color = {1, 0, 0, 1};
    paint();
    ImVec4 b;
    // The rect spans y 50 to 150 from the bottom, which is 250 to 350 in ImGui's coordinates.
    EXPECT_NEAR(area(rgba(1, 0, 0, 1), &b), 200 * 100, 1);
    EXPECT_NEAR(b.x, 100, 0.01f);
    EXPECT_NEAR(b.z, 300, 0.01f);
    EXPECT_NEAR(b.y, kH - 150, 0.01f);  // the top of the rect, counted from the top of the screen
    EXPECT_NEAR(b.w, kH - 50, 0.01f);
}

// The mode cards used to be read from their PNG and uploaded again on every frame they were shown.
TEST_F(UiPainting, ASpriteIsReadOnceWhileItIsShownAndLetGoOnceItIsNot) {
    testing_support::TempDir data;
    const std::vector<unsigned char> pixels(8 * 4 * 4, 200);
    ASSERT_TRUE(stbi_write_png((data / "card.png").c_str(), 8, 4, 4, pixels.data(), 8 * 4));
    // The destructor puts the data directory back even when a failed ASSERT leaves the test early.
    // It is declared after the temporary directory, so it runs before that one goes.
    struct DataDir {
        std::filesystem::path previous = Resources::dataDir();
        ~DataDir() { Resources::setDataDir(previous); }
    } restore;
    Resources::setDataDir(data.path());
    // Weak pointers, because a strong one held here would keep the texture alive and the last
    // check could not pass.
    std::vector<std::weak_ptr<Texture>> given;
    // One painter serves all the frames, since keeping the sprite between them is what is tested.
    // The id only has to be some value: nothing is drawn with it.
    UiPainter painter(layer, [&](const std::shared_ptr<Texture>& t) {
        given.push_back(t);
        return reinterpret_cast<ImTextureID>(std::intptr_t{7});
    });
    GameObject* card = widget("Card", {10, 10}, {80, 40});
    card->addComponent<Image>()->sprite = "card.png";
    for (int frame = 0; frame < 3; ++frame) paintWith(painter);
    ASSERT_EQ(given.size(), 3u);
    ASSERT_NE(given[0].lock(), nullptr);
    EXPECT_EQ(given[1].lock(), given[0].lock());
    EXPECT_EQ(given[2].lock(), given[0].lock());
    EXPECT_EQ(Texture::load("card.png"), given[0].lock()) << "the loaded one, not a second copy";

    card->setActive(false);
    paintWith(painter);
    // A single frame without the card is enough for the texture to be let go.
    EXPECT_TRUE(given[0].expired()) << "nothing shows it any more";
}

TEST_F(UiPainting, FilledImagesShowTheirFraction) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        // A share of the whole 120 by 120 rect: 0.25 stands for 3600 of its 14400 square pixels.
        float expectedArea;
    };
    const Case cases[] = {
        {"horizontal quarter", FillMethod::Horizontal, 0, 0.25f, 0.25f},
        {"vertical from the top", FillMethod::Vertical, 1, 0.5f, 0.5f},
        {"radial quarter", FillMethod::Radial360, 2, 0.25f, 0.25f},
        {"radial three quarters", FillMethod::Radial360, 0, 0.75f, 0.75f},
        {"radial full", FillMethod::Radial360, 0, 1.0f, 1.0f},
        {"empty", FillMethod::Horizontal, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = widget("Bar", {200, 100}, {120, 120});
        auto* img = go->addComponent<Image>();
        img->color = {0, 1, 0, 1};
        img->imageType = ImageType::Filled;
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        paint();
        ImVec4 b;
        EXPECT_NEAR(area(rgba(0, 1, 0, 1), &b) / (120 * 120), c.expectedArea, 0.01f);
        // The empty bar draws nothing, so it has no right edge to check. For the quarter bar the
        // edge is at 200 + 30 = 230.
        if (c.method == FillMethod::Horizontal && c.amount > 0) {
            EXPECT_NEAR(b.z, 200 + 120 * c.amount, 0.01f);
        }
        if (c.method == FillMethod::Vertical) {
            EXPECT_NEAR(b.y, kH - 220, 0.01f);  // grows down from the top
        }
        // The bars share a place and a colour, so this one has to be gone before the next is
        // measured. The tick lets the destruction take effect.
        world.destroy(go);
        world.tick(0.01f);
    }
}

TEST_F(UiPainting, ButtonsShowPressedAndDisabledStates) {
    GameObject* go = widget("Fire", {10, 10}, {50, 50});
    go->addComponent<Image>()->color = {1, 1, 1, 1};
    auto* button = go->addComponent<Button>();
    paint();
    EXPECT_GT(area(rgba(1, 1, 1, 1)), 0);
    button->pointerDown(PointerEvent{});
    paint();
    // No white is left at all: the pressed tint colours the whole image in the very next paint,
    // with no fade.
    EXPECT_EQ(area(rgba(1, 1, 1, 1)), 0);
    EXPECT_NEAR(area(rgba(0.78f, 0.78f, 0.78f, 1)), 2500, 1);
    // Released first, so that the last check sees the disabled state and not a press still held.
    button->pointerUp(PointerEvent{}, true);
    button->interactable = false;
    paint();
    // Disabled has the same grey as pressed, so only the halved alpha tells the two apart; 2500 is
    // the full 50 by 50 rect.
    EXPECT_NEAR(area(rgba(0.78f, 0.78f, 0.78f, 0.5f)), 2500, 1);
}

TEST_F(UiPainting, TextIsDrawnInsideItsRectWithItsAlignment) {
    auto* text = widget("Ammo", {100, 100}, {300, 60})->addComponent<Text>();
    text->text = "4/5";
    text->fontSize = 30;
    text->color = {1, 1, 0, 1};
    for (TextAlignment a : {TextAlignment::MiddleLeft, TextAlignment::MiddleRight}) {
        text->alignment = a;
        paint();
        ImVec4 b;
        // Stops here if no text was drawn, since the bounds below would then be meaningless.
        ASSERT_GT(area(rgba(1, 1, 0, 1), &b), 30.0f);
        EXPECT_GE(b.x, 100 - 1);
        EXPECT_LE(b.z, 400 + 1);
        EXPECT_GE(b.y, kH - 160 - 1);
        EXPECT_LE(b.w, kH - 100 + 1);
        if (a == TextAlignment::MiddleLeft) {
            // The rect runs from 100 to 400. Text that ends before 200 or starts after 300 keeps
            // to its own third, so the two alignments cannot be confused.
            EXPECT_LT(b.z, 200);
        } else {
            EXPECT_GT(b.x, 300);
        }
    }
    // Tags are not shown: the marked-up text draws exactly as the plain one.
    text->alignment = TextAlignment::MiddleLeft;
    paint();
    std::size_t plain = vertices.size();
    text->text = "<b>4</b>/<color=red>5</color>";
    paint();
    // Compares the number of vertices, not their places or colours. Each visible character adds a
    // quad, so a tag that was shown would raise the count.
    EXPECT_EQ(vertices.size(), plain);
}

TEST_F(UiPainting, EveryLabelIsRasterisedAtTheSizeItIsDrawn) {
    // Each glyph's quad on screen is as tall as its bitmap in the face's atlas: nothing is scaled, so
    // nothing blurs. Sizes between faces, titles at 2400x1080 and small labels shrunk by the canvas.
    struct Case {
        int fontSize;
        float canvasScale;
        bool bold;
    };
    // Scaled sizes are rounded to whole pixels: 14 at 1.5 gives 21, and 18 at 0.83 gives 14.94, so
    // 15.
    const Case cases[] = {{30, 1, false},     {14, 1.5f, false}, {96, 1.5f, true},
                          {18, 0.83f, false}, {56, 1.0f, true},  {24, 2.0f, false}};
    auto* canvas = canvasRoot->gameObject().getComponent<Canvas>();
    auto* text = widget("Label", {10, 10}, {500, 200})->addComponent<Text>();
    text->text = "Rig 4/5";
    text->alignment = TextAlignment::LowerLeft;
    text->color = {1, 1, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontSize) + " units at x" + std::to_string(c.canvasScale));
        canvas->constantScale = c.canvasScale;
        text->fontSize = c.fontSize;
        text->fontStyle = c.bold ? FontStyle::Bold : FontStyle::Normal;
        // Each atlas gets its own id, so each draw command names the atlas its glyphs come from.
        paint([](ImFontAtlas& atlas) { return static_cast<ImTextureID>(&atlas); });
        int glyphs = 0;
        for (const Command& cmd : textures) {
            auto* atlas = static_cast<ImFontAtlas*>(cmd.texture);
            // Commands with no texture or with the layer's own atlas are not drawn from a label
            // face.
            if (!atlas || atlas == &layer.atlas()) continue;
            ASSERT_EQ(atlas->Fonts.Size, 1);
            EXPECT_FLOAT_EQ(atlas->Fonts[0]->FontSize, std::round(c.fontSize * c.canvasScale));
            // A glyph is a quad of two triangles, so six indices. The first and third are opposite
            // corners, which is enough to read its height on screen and in the atlas.
            for (unsigned i = cmd.firstIndex; i + 5 < cmd.firstIndex + cmd.count; i += 6) {
                const ImDrawVert& a = vertices[indices[i]];
                const ImDrawVert& b = vertices[indices[i + 2]];
                if (a.col != rgba(1, 1, 0, 1)) continue;
                // Texture coordinates are fractions of the atlas, so its height turns them back
                // into texels.
                const float texels = std::abs(b.uv.y - a.uv.y) * static_cast<float>(atlas->TexHeight);
                EXPECT_NEAR(std::abs(b.pos.y - a.pos.y), texels, 0.01f);
                ++glyphs;
            }
        }
        // "Rig 4/5" has seven characters, but the space draws no quad. The count also fails if the
        // loop above skipped every command.
        EXPECT_EQ(glyphs, 6);
    }
}

TEST_F(UiPainting, AVectorDrawingIsFittedToItsRectAtTheSizeItIsShownAndTinted) {
    testing_support::TempDir data;
    // A tall page with a square in its top half.
    data.write("drawings/half.json",
               R"({"size": [10, 20], "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}]})");
    const std::string shipped = Resources::dataDir();
    Resources::setDataDir(data.path());
    struct Case {
        Vec2 at, size;
    };
    // In the 200 by 100 rect the 10 by 20 page is shown 50 by 100, so its square has side 50 and
    // spans x 175 to 225 and y 250 to 300. Doubling the rect doubles the side to 100.
    for (const Case& c : {Case{{100, 50}, {200, 100}}, Case{{100, 50}, {400, 200}}}) {
        SCOPED_TRACE(c.size.x);
        GameObject* go = widget("Icon", c.at, c.size);
        auto* image = go->addComponent<Image>();
        image->drawing = "drawings/half";
        // The shape is filled white, so the tint alone decides the colour that is searched for.
        image->color = {1, 0, 0, 1};
        paint();
        // The page keeps its shape (as tall as the rect, half as wide as tall), centred; its top half drawn.
        const float side = c.size.y / 2;
        const float left = c.at.x + c.size.x / 2 - side / 2;
        ImVec4 b;
        EXPECT_NEAR(area(rgba(1, 0, 0, 1), &b), side * side, 1);
        EXPECT_NEAR(b.x, left, 0.01f);
        EXPECT_NEAR(b.z, left + side, 0.01f);
        EXPECT_NEAR(b.y, kH - (c.at.y + c.size.y), 0.01f);
        EXPECT_NEAR(b.w, kH - (c.at.y + c.size.y) + side, 0.01f);
        // Both icons are the same red, so the first is hidden before the second is measured.
        go->setActive(false);
    }
    Resources::setDataDir(shipped);
}

TEST(UiPainterMarkup, TagsGoAndEverythingElseStays) {
    // Known tags are dropped and their contents kept. A lone angle bracket, an unknown tag and a
    // tag that is never closed are ordinary text and must come through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>HEAD SHOT</color>", "HEAD SHOT"},
        {"<b>4</b>/5", "4/5"},
        {"<size=20>big</size> <i>lean</i>", "big lean"},
        {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
        {"<unknown>", "<unknown>"},
        {"open <b", "open <b"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(UiPainter::stripMarkup(in), out) << in;
}

}  // namespace
