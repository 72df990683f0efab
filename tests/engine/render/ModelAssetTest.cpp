/*
 * Runs model and scene files from a temporary data directory through the loader and checks the
 * objects that come out: model parts as child objects, terrain with things standing on it, static
 * batches and scenery chunks. Tests write their files first, load a scene through the fixture and,
 * where batching is involved, tick the world once before looking. Batches and chunks must not
 * change the picture, so drawnCorners() reduces the world to a sorted list of drawn corners, which
 * can be compared between two ways of building the same scene.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SceneryChunk.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneLoader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace engine;

// The model shared by most tests here, whose counts rest on it: four parts, two of them at the
// top, and three with a mesh (Body, Tail, Head). HeadPivot has no shape. Adding a part means
// changing those counts.
constexpr const char* kAnimal = R"({"parts": [
  {"name": "Body", "shape": "capsule", "radius": 0.3, "height": 1.4, "color": [0.5, 0.3, 0.2], "flat": true,
   "position": [0, 1, 0], "rotation": [90, 0, 0], "children": [
     {"name": "Tail", "shape": "cone", "radius": 0.05, "height": 0.2, "position": [0, -0.8, 0]}]},
  {"name": "HeadPivot", "position": [0, 1.4, 0.7], "children": [
     {"name": "Head", "shape": "box", "size": [0.2, 0.2, 0.4]}]}
]})";

// Model and scene files in a data directory of their own.
class ModelFiles : public ::testing::Test {
protected:
    // The data directory is a global setting, so the old one is kept for TearDown(). It has to be
    // switched before a test loads "models/Animal", as that path is looked up inside it.
    void SetUp() override {
        installRender(world);
        previousDataDir = Resources::dataDir();
        Resources::setDataDir(dir.path());
        dir.write("models/Animal.json", kAnimal);
    }
    void TearDown() override { Resources::setDataDir(previousDataDir); }

    LoadResult loadScene(const std::string& text) {
        // Each call overwrites the same file, so a test that loads twice leaves only its latest
        // scene on disk.
        dir.write("scene.json", text);
        return SceneLoader::loadFile(world, dir / "scene.json");
    }

    // Declared before the world and so destroyed after it: the directory outlasts the objects
    // loaded from it.
    testing_support::TempDir dir;
    std::string previousDataDir;
    World world;
};

TEST_F(ModelFiles, PartsBecomeNamedChildrenWithTheirPoses) {
    auto asset = ModelAsset::load("models/Animal");
    ASSERT_TRUE(asset);
    // Counts nested parts and the pivot too, while instantiate() below returns just the two at the
    // top.
    EXPECT_EQ(asset->partCount(), 4);
    GameObject* root = world.createObject("Deer");
    // Set before the parts are made, since they take over the layer of the object they are placed
    // under.
    root->setLayer(9);
    auto tops = asset->instantiate(world, &root->transform());
    ASSERT_EQ(tops.size(), 2u);
    Transform* tail = root->transform().find("Body/Tail");
    ASSERT_TRUE(tail);
    EXPECT_TRUE(tail->gameObject().getComponent<MeshRenderer>());
    EXPECT_EQ(tail->gameObject().layer(), 9);
    // Body turned +Y to +Z, so its -Y tail sits behind it.
    EXPECT_NEAR(tail->position().z, -0.8f, 1e-4f);
    // The tail's local (0, -0.8, 0) becomes (0, 0, -0.8) under the 90 degree turn about x; the
    // body's position then adds 1 to y, giving (0, 1, -0.8).
    EXPECT_NEAR(tail->position().y, 1.0f, 1e-4f);
    // A part without a shape is only a pivot.
    Transform* pivot = root->transform().find("HeadPivot");
    ASSERT_TRUE(pivot);
    EXPECT_FALSE(pivot->gameObject().getComponent<MeshRenderer>());
    EXPECT_TRUE(root->transform().find("HeadPivot/Head")->gameObject().getComponent<MeshRenderer>());
}

TEST_F(ModelFiles, ABadPartIsReportedAndTheRestLoads) {
    dir.write("models/Broken.json", R"({"parts": [{"name": "Ok", "shape": "box"},
                                                 {"name": "Bad", "shape": "dodecahedron"},
                                                 "not a part"]})");
    log::resetErrorCount();
    auto asset = ModelAsset::load("models/Broken");
    ASSERT_TRUE(asset);
    // One error for the unknown shape and one for the entry that is a string.
    EXPECT_EQ(log::errorCount(), 2u);
    // The part with the unknown shape stays, without a mesh, so its name and any children would
    // keep their place; the string leaves no part behind.
    ASSERT_EQ(asset->parts.size(), 2u);
    EXPECT_TRUE(asset->parts[0].mesh);
    EXPECT_FALSE(asset->parts[1].mesh);
    EXPECT_EQ(ModelAsset::load("models/Missing"), nullptr);
}

TEST_F(ModelFiles, AModelInstanceBuildsOnceEvenWhenCopied) {
    auto r = loadScene(R"({"objects": [{"name": "Deer", "components": [{"type": "ModelInstance",
                                                                        "model": "models/Animal"}]}]})");
    ASSERT_TRUE(r.ok);
    GameObject* deer = world.find("Deer");
    ASSERT_TRUE(deer);
    EXPECT_EQ(deer->transform().childCount(), 2);
    GameObject* copy = world.instantiate(*deer);
    // The copy receives the built children along with the component. If that component built its
    // model again, there would be four.
    EXPECT_EQ(copy->transform().childCount(), 2);
    EXPECT_TRUE(copy->transform().find("Body/Tail"));
}

TEST_F(ModelFiles, TerrainSetsItsChildrenOnTheGround) {
    auto r = loadScene(R"({"objects": [{"name": "Ground", "transform": {"position": [0, 5, 0]},
        "components": [{"type": "Terrain", "heightField": {"width": 60, "length": 60, "resolution": 12,
                                                           "amplitude": 4, "seed": 3}}],
        "children": [{"name": "Rock", "transform": {"position": [7, 0, -9]}},
                     {"name": "Bird", "transform": {"position": [-4, 10, 2]}}]}]})");
    ASSERT_TRUE(r.ok);
    auto* terrain = world.find("Ground")->getComponent<Terrain>();
    ASSERT_TRUE(terrain);
    auto* renderer = world.find("Ground")->getComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh());
    // 12 x 12 cells of two triangles each.
    EXPECT_EQ(renderer->mesh()->triangleCount(), 288u);
    Vec3 rock = world.find("Rock")->transform().position();
    Vec3 bird = world.find("Bird")->transform().position();
    // The field knows nothing of the object it belongs to, so the ground's own height of 5 is
    // added here; Terrain::heightAt() takes a world position and already includes it. The ground
    // is not moved in x or z, so 7 and -9 serve for both.
    EXPECT_NEAR(rock.y, 5 + terrain->heightField.heightAt(7, -9), 1e-4f);
    EXPECT_NEAR(rock.y, terrain->heightAt(rock), 1e-4f);
    // A child's y is read as its height above the ground: the bird's 10 stays on top of the
    // terrain height, and the rock's 0 puts it right on the surface.
    EXPECT_NEAR(bird.y, terrain->heightAt(bird) + 10, 1e-4f);
}

TEST_F(ModelFiles, TerrainTilesCoverTheFieldWithoutGapsAndAreMadeOnce) {
    auto r = loadScene(R"({"objects": [{"name": "Ground", "components": [{"type": "Terrain", "chunks": 3,
        "heightField": {"width": 90, "length": 60, "resolution": 12, "amplitude": 5}}]}]})");
    ASSERT_TRUE(r.ok);
    GameObject* ground = world.find("Ground");
    // With chunks set, the meshes sit on child objects and the ground itself draws nothing.
    EXPECT_FALSE(ground->getComponent<MeshRenderer>());
    std::size_t triangles = 0;
    std::vector<const Mesh*> tiles;
    for (Transform* t : ground->transform().children()) {
        auto* renderer = t->gameObject().getComponent<MeshRenderer>();
        ASSERT_TRUE(renderer);
        triangles += renderer->mesh()->triangleCount();
        tiles.push_back(renderer->mesh().get());
    }
    ASSERT_EQ(tiles.size(), 9u);
    // Splitting must neither lose nor repeat cells: 3 x 3 tiles of 4 x 4 cells add up to the same
    // 288 triangles as one piece.
    EXPECT_EQ(triangles, 12u * 12u * 2u);
    // Neighbouring tiles share their edge: every edge vertex of one has a twin in another.
    auto onSeam = [](const Vertex& v) { return std::abs(std::abs(v.position.x) - 15) < 1e-3f; };
    std::size_t seamVertices = 0, twins = 0;
    for (const Mesh* a : tiles) {
        for (const Vertex& v : a->vertices) {
            if (!onSeam(v)) continue;
            ++seamVertices;
            bool found = false;
            for (const Mesh* b : tiles) {
                if (b == a) continue;
                // Positions are compared as stored, without the tiles' transforms, so this relies
                // on the tiles sharing one coordinate frame.
                for (const Vertex& w : b->vertices) found |= glm::length(w.position - v.position) < 1e-4f;
            }
            twins += found ? 1 : 0;
        }
    }
    // Without this, a seam test that matched no vertex would let the next check pass as 0 == 0.
    EXPECT_GT(seamVertices, 0u);
    EXPECT_EQ(twins, seamVertices);
    GameObject* copy = world.instantiate(*ground);
    // As with a model instance, the copy must not make its tiles a second time, which would give
    // 18.
    EXPECT_EQ(copy->transform().childCount(), 9);
}

TEST_F(ModelFiles, StaticBatchMergesSceneryByMaterialAndSparesWhatIsExcluded) {
    auto r = loadScene(R"({"objects": [{"name": "Scenery",
        "components": [{"type": "StaticBatch", "exclude": ["./Deer"]}],
        "children": [
          {"name": "TreeA", "transform": {"position": [5, 0, 0]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
          {"name": "TreeB", "transform": {"position": [-5, 0, 0]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
          {"name": "Glass", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box"},
                                            "material": {"blend": "alpha", "color": [1, 1, 1, 0.5]}}]},
          {"name": "Deer", "components": [{"type": "ModelInstance", "model": "models/Animal"}]}]}]})");
    ASSERT_TRUE(r.ok);
    // The load has already built the models; the batch is read only after this tick.
    world.tick(0.02f);
    auto* batch = world.find("Scenery")->getComponent<StaticBatch>();
    EXPECT_EQ(batch->batchCount(), 1);       // the lone glass box stays as it is
    EXPECT_EQ(batch->mergedRenderers(), 6);  // three meshes in each of the two trees
    EXPECT_FALSE(
        world.find("TreeA")->transform().find("Body")->gameObject().getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(
        world.find("Deer")->transform().find("Body")->gameObject().getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(world.find("Glass")->getComponent<MeshRenderer>()->enabled());
    Transform* merged = world.find("Scenery")->transform().find("Static batch 0");
    ASSERT_TRUE(merged);
    const auto& mesh = merged->gameObject().getComponent<MeshRenderer>()->mesh();
    // Adds up the triangles of one animal: Body, Tail and Head. The merged mesh must hold them
    // twice, once for each tree.
    std::size_t one = 0;
    for (const ModelPart* p : {&ModelAsset::load("models/Animal")->parts[0]}) {
        one += p->mesh->triangleCount() + p->children[0].mesh->triangleCount();
    }
    one += ModelAsset::load("models/Animal")->parts[1].children[0].mesh->triangleCount();
    EXPECT_EQ(mesh->triangleCount(), 2 * one);
    // The copies sit where the trees stood.
    EXPECT_NEAR(mesh->boundsMax().x - mesh->boundsMin().x, 10 + 0.6f, 0.05f);
}

TEST_F(ModelFiles, StaticBatchCellsKeepFarApartSceneryInSeparateBatches) {
    auto r =
        loadScene(R"({"objects": [{"name": "Scenery", "components": [{"type": "StaticBatch", "cellSize": 20}],
        "children": [
          {"name": "A", "transform": {"position": [5, 0, 5]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
          {"name": "B", "transform": {"position": [8, 0, 12]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
          {"name": "C", "transform": {"position": [65, 0, 5]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]}]}]})");
    ASSERT_TRUE(r.ok);
    world.tick(0.02f);
    auto* batch = world.find("Scenery")->getComponent<StaticBatch>();
    // A and B are 3 apart in x and 7 in z, while C stands 57 beyond B, too far to share a cell of
    // 20 with either. C still forms a batch of its own from its three meshes.
    EXPECT_EQ(batch->batchCount(), 2);
    EXPECT_EQ(batch->mergedRenderers(), 9);
}

// Every enabled renderer's triangles in world space, corner by corner, in a fixed order.
std::vector<std::array<float, 7>> drawnCorners(World& world) {
    std::vector<std::array<float, 7>> out;
    for (GameObject* root : world.roots()) {
        for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>()) {
            // Renderers switched off by a batch are skipped; counting them would list the merged
            // scenery twice.
            if (!r->enabled() || !r->mesh()) continue;
            const Mat4 m = r->transform().localToWorldMatrix();
            for (std::uint32_t i : r->mesh()->indices) {
                const Vertex& v = r->mesh()->vertices[i];
                // The fourth component of 1 makes the matrix apply its translation as well.
                const Vec3 p = Vec3(m * Vec4(v.position, 1));
                // Rounding to thousandths hides the small differences between a vertex transformed
                // here and one already transformed while merging. The seventh number only tells
                // whether a material is set, not which one.
                out.push_back({std::round(p.x * 1e3f), std::round(p.y * 1e3f), std::round(p.z * 1e3f),
                               std::round(v.color.r * 1e3f), std::round(v.color.g * 1e3f),
                               std::round(v.color.b * 1e3f), r->sharedMaterial() == nullptr ? 0.0f : 1.0f});
            }
        }
    }
    // Merging changes the order of objects and triangles, so the lists are sorted before they are
    // compared. Repeats are kept, so a corner drawn twice does not pass for one drawn once.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ModelFiles, ASceneryChunkDrawsWhatItsPiecesDrewAsObjectsWithOneObject) {
    // A turned, moved and scaled pose, so that a wrong order of these steps would show. The chunk
    // below spells out the same numbers and has to be changed together with this text.
    const std::string placed = R"("transform": {"position": [3, 0.5, -2], "rotation": [10, 40, 0], "scale": 1.5})";
    auto objects = loadScene(R"({"objects": [
        {"name": "Tree", )" + placed + R"(, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
        {"name": "Board", "transform": {"position": [-4, 1, 0], "scale": [2, 1, 0.5]},
         "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "color": [0.2, 0.4, 0.6], "flat": true}}]},
        {"name": "Glass", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box"},
                                          "material": {"blend": "alpha", "color": [1, 1, 1, 0.5]}}]}]})");
    ASSERT_TRUE(objects.ok);
    // Taken before the unload, which removes the objects this list is made from.
    const auto asObjects = drawnCorners(world);
    const std::size_t objectCount = world.objectCount();
    world.unloadScene();
    // A chunk piece names a model or a mesh, so the glass box with its material gets a model file,
    // written before the scene that refers to it is loaded.
    dir.write("models/Glass.json", R"({"parts": [{"name": "Pane", "shape": "box",
                                      "material": {"blend": "alpha", "color": [1, 1, 1, 0.5]}}]})");
    auto chunk = loadScene(R"({"objects": [{"name": "Scenery 0 0", "components": [{"type": "SceneryChunk", "pieces": [
        {"model": "models/Animal", "position": [3, 0.5, -2], "rotation": [10, 40, 0], "scale": 1.5},
        {"mesh": {"shape": "box", "color": [0.2, 0.4, 0.6], "flat": true}, "position": [-4, 1, 0],
         "scale": [2, 1, 0.5]},
        {"model": "models/Glass"}]}]}]})");
    ASSERT_TRUE(chunk.ok);
    EXPECT_EQ(chunk.errors, 0);
    EXPECT_EQ(world.objectCount(), 1u);
    // The first scene needs seven objects: Tree with its four parts, Board and Glass. The chunk
    // needs one for the same picture.
    EXPECT_GT(objectCount, 5u);
    // One renderer for the plain parts, one for the glass.
    EXPECT_EQ(world.find("Scenery 0 0")->getComponentsInChildren<MeshRenderer>().size(), 2u);
    EXPECT_EQ(drawnCorners(world), asObjects);
}

TEST_F(ModelFiles, ASceneryPieceNeedsAModelOrAMeshAndAMissingModelDrawsNothing) {
    // Must exist before the load, whose messages it collects.
    log::Capture logs;
    auto r = loadScene(R"({"objects": [{"name": "Chunk", "components": [{"type": "SceneryChunk", "pieces": [
        {"position": [1, 0, 0]},
        {"model": "models/Animal", "mesh": {"shape": "box"}},
        {"model": "models/Animal", "colour": [1, 0, 0]},
        {"model": "models/Nowhere"},
        {"mesh": {"shape": "box"}, "position": [0, 2, 0]}]}]}]})");
    ASSERT_TRUE(r.ok);
    // The errors come from the first three pieces: neither model nor mesh, both at once, and an
    // unknown key. The model that is not found is reported in the log, and the scene still counts
    // as loaded.
    EXPECT_EQ(r.errors, 3) << logs.text();
    EXPECT_TRUE(logs.contains("pieces/0: a piece holds either a \"model\" or a \"mesh\"")) << logs.text();
    EXPECT_TRUE(logs.contains("pieces/2/colour: a piece has no key 'colour'")) << logs.text();
    EXPECT_TRUE(logs.contains("model 'models/Nowhere' not found")) << logs.text();
    const auto renderers = world.find("Chunk")->getComponentsInChildren<MeshRenderer>();
    // The faulty pieces do not take the good ones with them: the box at the end still gets its
    // renderer.
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_GT(renderers[0]->mesh()->triangleCount(), 0u);
}

TEST_F(ModelFiles, AChunkMergedIntoAStaticBatchHandsItsMeshOverAndSharedPartsKeepTheirs) {
    // BATCH marks the place where with() puts a component or nothing, so the two loads differ in
    // that one point.
    const std::string scene = R"({"objects": [{"name": "Scenery", "components": [BATCH],
        "children": [
          {"name": "Tree", "transform": {"position": [5, 0, 0]}, "components": [{"type": "ModelInstance", "model": "models/Animal"}]},
          {"name": "Scenery 0 0", "components": [{"type": "SceneryChunk", "pieces": [
            {"model": "models/Animal", "position": [-5, 0, 0]}]}]}]}]})";
    auto with = [&](const std::string& batch) {
        // Works on a copy, so the marker is still there for the second load; 5 is the length of
        // "BATCH".
        std::string text = scene;
        text.replace(text.find("BATCH"), 5, batch);
        return text;
    };
    ASSERT_TRUE(loadScene(with("")).ok);
    world.tick(0.02f);
    // What the scene draws without a batch, taken after the same single tick as the batched one.
    const auto unbatched = drawnCorners(world);
    world.unloadScene();
    ASSERT_TRUE(loadScene(with(R"({"type": "StaticBatch"})")).ok);
    world.tick(0.02f);
    // The tree's parts and the chunk use the same material, so they end up in one batch.
    EXPECT_EQ(world.find("Scenery")->getComponent<StaticBatch>()->batchCount(), 1);
    EXPECT_EQ(drawnCorners(world), unbatched);
    auto* chunk = world.find("Scenery 0 0")->getComponent<MeshRenderer>();
    EXPECT_FALSE(chunk->enabled());
    // The chunk's mesh was made for this renderer alone, so the renderer gives it up once its
    // triangles are in the batch.
    EXPECT_EQ(chunk->mesh(), nullptr);
    auto* part = world.find("Tree")->transform().find("Body")->gameObject().getComponent<MeshRenderer>();
    EXPECT_FALSE(part->enabled());
    // The tree's body is switched off as well but keeps its mesh, since that one belongs to the
    // model and other instances may draw it.
    EXPECT_NE(part->mesh(), nullptr);
}

}  // namespace
