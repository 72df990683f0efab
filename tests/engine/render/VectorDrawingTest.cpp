/*
 * Checks how a JSON drawing becomes a list of shapes, and what happens to input that is partly or
 * wholly wrong. Inline documents go through the parse helper, which hands back the drawing
 * together with the error count of its load context. A bad shape costs just that shape, while a
 * bad document yields no drawing. Two further tests read from disk: one through the engine's data
 * directory, a shared setting that it swaps and puts back, and one straight from the shipped
 * drawings.
 */
#include "engine/render/VectorDrawing.h"

#include "engine/platform/Resources.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using engine::VectorDrawing;

// The error count comes back through errors because the context that gathers it lives just for
// this call. Text that is not JSON makes nlohmann::json::parse throw, so callers pass well-formed
// JSON with wrong content.
std::shared_ptr<const VectorDrawing> parse(const char* text, int& errors) {
    engine::LoadContext ctx("test.json", nullptr);
    auto drawing = VectorDrawing::fromJson(nlohmann::json::parse(text), ctx);
    errors = ctx.errors();
    return drawing;
}

TEST(VectorDrawing, ReadsEachKindOfShapeWithItsStyle) {
    int errors = 0;
    auto d = parse(R"({"size": [64, 32], "shapes": [
        {"circle": [32, 16], "radius": 8, "fill": "#ff0000"},
        {"rect": [0, 0, 10, 5], "radius": 2, "stroke": [0, 1, 0], "width": 3},
        {"polygon": [[0, 0], [4, 0], [2, 3]], "fill": "#00000080"},
        {"line": [[0, 0], [9, 9]], "stroke": "#ffffff", "width": 2, "closed": true}]})",
                   errors);
    ASSERT_TRUE(d);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(d->size, engine::Vec2(64, 32));
    ASSERT_EQ(d->shapes.size(), 4u);
    EXPECT_EQ(d->shapes[0].kind, VectorDrawing::Kind::Circle);
    EXPECT_EQ(d->shapes[0].radius, 8);
    EXPECT_EQ(d->shapes[0].fill.r, 1);
    EXPECT_EQ(d->shapes[1].kind, VectorDrawing::Kind::Rect);
    EXPECT_EQ(d->shapes[1].points[1], engine::Vec2(10, 5));
    EXPECT_EQ(d->shapes[1].stroke.g, 1);
    EXPECT_EQ(d->shapes[1].width, 3);
    EXPECT_EQ(d->shapes[2].points.size(), 3u);
    // 0x80 is 128 of 255, about 0.502, so the alpha is compared with a tolerance.
    EXPECT_NEAR(d->shapes[2].fill.a, 0.5f, 0.01f);
    EXPECT_TRUE(d->shapes[3].closed);
}

TEST(VectorDrawing, ABadShapeIsLeftOutWithAnErrorAndTheRestIsKept) {
    const char* bad[] = {
        R"("not an object")",     R"({"circle": [1]})",
        R"({"rect": [0, 0, 1]})", R"({"polygon": [[0, 0], [1, 1]]})",
        R"({"line": [[0, 0]]})",  R"({"line": [[0, "a"], [1, 1]]})",
        R"({"fill": "#ffffff"})",
    };
    for (const char* shape : bad) {
        SCOPED_TRACE(shape);
        const std::string doc =
            std::string(R"({"size": [8, 8], "shapes": [)") + shape + R"(, {"circle": [4, 4], "radius": 2}]})";
        int errors = 0;
        auto d = parse(doc.c_str(), errors);
        ASSERT_TRUE(d);
        // A bad shape may report more than one fault. The size check below shows that the good
        // circle behind it still got in.
        EXPECT_GE(errors, 1);
        EXPECT_EQ(d->shapes.size(), 1u);
    }
}

TEST(VectorDrawing, ADrawingWithoutAPositiveSizeOrAListOfShapesIsRefused) {
    for (const char* doc : {R"({"shapes": []})", R"({"size": [0, 4]})", R"({"size": "big"})", R"([1, 2])",
                            R"({"size": [4, 4], "shapes": {"circle": [1, 1]}})"}) {
        SCOPED_TRACE(doc);
        int errors = 0;
        EXPECT_FALSE(parse(doc, errors));
        EXPECT_EQ(errors, 1);
    }
}

TEST(VectorDrawing, AFileIsReadThroughTheDataReaderThatBoundsNesting) {
    testing_support::TempDir data;
    // 200 arrays inside each other, each one closed again: the JSON is well formed, so a refusal
    // comes from its depth and not from its syntax.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    data.write("drawings/deep.json",
               R"({"size": [8, 8], "shapes": [{"circle": [4, 4], "radius": 2}, )" + deep + "]}");
    data.write("drawings/broken.json", R"({"size": [8, 8], "shapes": [)");
    data.write("drawings/fine.json", R"({"size": [8, 8], "shapes": [{"circle": [4, 4], "radius": 2}]})");
    const std::string shipped = engine::Resources::dataDir();
    engine::Resources::setDataDir(data.path());
    EXPECT_FALSE(VectorDrawing::load("drawings/deep"));
    EXPECT_FALSE(VectorDrawing::load("drawings/broken"));
    auto fine = VectorDrawing::load("drawings/fine");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->shapes.size(), 1u);
    engine::Resources::setDataDir(shipped);
}

TEST(VectorDrawing, EveryShippedDrawingLoadsWhole) {
    const std::filesystem::path root = std::filesystem::path(testing_support::shippedDataDir()) / "drawings";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        engine::LoadContext ctx(entry.path().string(), nullptr);
        auto d = VectorDrawing::fromJson(nlohmann::json::parse(in), ctx);
        ASSERT_TRUE(d);
        EXPECT_EQ(ctx.errors(), 0);
        EXPECT_FALSE(d->shapes.empty());
    }
    // Without a file the loop would check nothing and the test would pass, so at least one must
    // have been seen.
    EXPECT_GT(files, 0);
}

}  // namespace
