/*
 * Checks how materials hold named colours and numbers, how renderers share a material until one
 * asks for its own, and how materials are read from JSON. The sharing tests turn on two calls:
 * sharedMaterial() hands back what the renderer draws with now, while material() first gives the
 * renderer a private instance, which sharedMaterial() then returns too. Mistakes in parsed data
 * are counted in a LoadContext, those of a load by path in the global log counter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

TEST(Material, NamedColoursAndTheirProduct) {
    Material m;
    EXPECT_EQ(m.color(), Color{});
    EXPECT_FALSE(m.hasColor("_TintColor"));
    EXPECT_EQ(m.getColor("_TintColor"), Color{});  // absent reads white: it multiplies as nothing
    m.setColor({0.5f, 1, 1, 1});
    m.setColor("_TintColor", {1, 0.5f, 1, 0.4f});
    m.setColor("_TintColor", {1, 0.5f, 1, 0.45f});  // a second write replaces, never adds
    EXPECT_EQ(m.getColor("_Color"), (Color{0.5f, 1, 1, 1}));
    // The product is taken component by component: (0.5, 1, 1, 1) times (1, 0.5, 1, 0.45) gives
    // (0.5, 0.5, 1, 0.45).
    EXPECT_EQ(m.tint(), (Color{0.5f, 0.5f, 1, 0.45f}));
    // The second argument is what an unset name reads as; once the name is set, the same 7 no
    // longer matters.
    EXPECT_EQ(m.getFloat("_SunSize", 7), 7);
    m.setFloat("_SunSize", 0.1f);
    EXPECT_FLOAT_EQ(m.getFloat("_SunSize", 7), 0.1f);
}

TEST(Material, EachRendererGetsItsOwnInstanceOnRequest) {
    World world;
    installRender(world);
    auto shared = std::make_shared<Material>();
    shared->setColor({0.2f, 0.2f, 0.2f, 1});
    auto* a = world.createObject("A")->addComponent<MeshRenderer>();
    auto* b = world.createObject("B")->addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // This call splits a from the shared material before the write, so the red reaches neither the
    // shared material nor b.
    a->material().setColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(a->material().color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->color(), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_NE(a->sharedMaterial(), shared);
    // The instance stays the renderer's: asking again gives the same one.
    Material* first = &a->material();
    EXPECT_EQ(first, &a->material());
    // A renderer with no material draws with the default and still gets an instance of its own.
    auto* c = world.createObject("C")->addComponent<MeshRenderer>();
    c->material().setColor({0, 1, 0, 1});
    // Writing through c must leave the engine-wide default white, or each renderer without a
    // material would turn green.
    EXPECT_EQ(Material::defaultLit()->color(), Color{});
    // A copy of an object shares the original's material until it too asks for its own.
    GameObject* copy = world.instantiate(a->gameObject());
    auto* ca = copy->getComponent<MeshRenderer>();
    EXPECT_EQ(ca->sharedMaterial(), a->sharedMaterial());
    // The copy holds the very instance that a was given, so material() has to tell whose instance
    // it is and split once more; otherwise a would turn blue.
    ca->material().setColor({0, 0, 1, 1});
    EXPECT_EQ(a->material().color(), (Color{1, 0, 0, 1}));
}

TEST(Material, ParticlesAndLinesFadeTheirOwnCopy) {
    World world;
    installRender(world);
    auto* smokeA = world.createObject("SmokeA")->addComponent<ParticleSystem>();
    auto* smokeB = world.createObject("SmokeB")->addComponent<ParticleSystem>();
    EXPECT_EQ(smokeA->sharedMaterial(), smokeB->sharedMaterial());
    EXPECT_EQ(smokeA->sharedMaterial()->shader, ShaderKind::Particle);
    // Both systems start on one common particle material. With the base colour still white, the
    // tint's alpha is 1 * 0.45 for smokeA and stays 1 for smokeB.
    smokeA->material().setColor(Material::kTintColor, {1, 1, 1, 0.45f});
    EXPECT_FLOAT_EQ(smokeA->sharedMaterial()->tint().a, 0.45f);
    EXPECT_FLOAT_EQ(smokeB->sharedMaterial()->tint().a, 1.0f);
    auto* beam = world.createObject("Beam")->addComponent<LineRenderer>();
    beam->material().setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(beam->sharedMaterial()->shader, ShaderKind::Unlit);
    auto* other = world.createObject("Other")->addComponent<LineRenderer>();
    EXPECT_EQ(other->sharedMaterial()->color(), Color{});
}

TEST(Material, ReadsDataFilesAndReportsMistakes) {
    LoadContext ctx("test", nullptr);
    auto m = Material::fromJson(nlohmann::json::parse(R"({"shader": "particle", "blend": "additive",
        "color": "#ff000080", "colors": {"_TintColor": [1, 1, 1, 0.5]}, "floats": {"_Stars": 1}})"),
                                ctx);
    EXPECT_EQ(ctx.errors(), 0);
    EXPECT_EQ(m->shader, ShaderKind::Particle);
    EXPECT_EQ(m->blend, BlendMode::Additive);
    EXPECT_TRUE(m->transparent());
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(m->color().a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m->getColor("_TintColor").a, 0.5f);
    EXPECT_FLOAT_EQ(m->getFloat("_Stars"), 1.0f);

    const char* bad[] = {R"({"shader": "toon"})", R"({"blend": "multiply"})", R"({"colour": [1, 0, 0]})",
                         R"({"color": [1, 0]})", R"("just a string")"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        LoadContext c("test", nullptr);
        Material::fromJson(nlohmann::json::parse(text), c);
        // Exactly one error for each text: a mistake is neither passed over nor reported twice.
        EXPECT_EQ(c.errors(), 1);
    }
    // The counter is global and keeps what earlier code logged, so it is cleared just before the
    // load under test.
    log::resetErrorCount();
    EXPECT_EQ(Material::load("materials/NoSuchMaterial"), nullptr);
    EXPECT_GE(log::errorCount(), 1u);
}

}  // namespace
