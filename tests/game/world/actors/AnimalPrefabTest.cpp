/*
 * Checks the animal prefabs against what the game code needs of them: root and rig layout,
 * colliders, death hooks, mesh placement and clips. The parameterized tests run once per
 * AnimalCase row listed near the end, and the row's flags switch the expectations between birds,
 * ground animals and attackers. They use the root, behaviour, animation and saved error count that
 * the shared fixture provides, advance time with seconds() or world.tick(), and then read
 * transforms and clip states. The last test puts two prefabs into one world to show that clips of
 * the same name stay separate.
 */
#include "PrefabWorld.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "support/ShippedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace actors_test {
namespace {

using engine::Vec3;

// One row of the suite. `flying` selects the Flying type, the kinematic Rigidbody, the "Falling"
// clip and the drop in the kill test; `attacks` adds nothing but the "Attack" clip. SwimmingDuck
// has `flying` false, so it is held to the rules of a ground animal.
struct AnimalCase {
    const char* name;
    bool flying;
    bool attacks;
    // The joints whose swing shows that the animal walks (legs; a bird's wings or paddling feet).
    std::vector<std::string> walkers;
};

// GoogleTest finds this by argument-dependent lookup and prints the prefab name for a failing
// parameter instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const AnimalCase& c) {
    return os << c.name;
}

const std::vector<std::string> kLegs = {"HipFL", "HipFR", "HipBL", "HipBR"};
const std::vector<std::string> kWings = {"WingL", "WingR"};
const std::vector<std::string> kFeet = {"FootL", "FootR"};

// Searches depth first, starting with `t` itself, and returns the first match or nullptr. Walker
// joints are listed by bare name, so their depth in the rig does not matter, but a repeated name
// resolves to the one met first.
engine::Transform* findNamed(engine::Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t;
    for (engine::Transform* c : t.children()) {
        if (engine::Transform* found = findNamed(*c, name)) return found;
    }
    return nullptr;
}

// Each animal prefab as a level places it.
class AnimalWorld : public PrefabWorld {
protected:
    AnimalWorld() : PrefabWorld("prefabs/animals/") {}

    // Needs a rig with a "Body", because the result of find() is dereferenced at once.
    static engine::Transform& body(engine::GameObject* root) { return *rig(root).find("Body"); }
};

class AnimalPrefab : public LoadedPrefab<AnimalWorld, game::AnimalBehaviour, AnimalCase> {
protected:
    // Every clip the behaviour can ask for: its own states, the walk after the idle delay, and the
    // attack and fall that the controller and the death of a bird play.
    std::vector<std::string> wantedClips() const {
        // Turns an enum value back into its listed name, which is also the clip name to play. The
        // null pointer carries just the type that selects the enumNames overload. A value missing
        // from the list becomes "NONE".
        auto nameOf = [](game::AnimalAnimEnum s) {
            for (const auto& [name, value] : enumNames(static_cast<game::AnimalAnimEnum*>(nullptr))) {
                if (value == static_cast<int>(s)) return name;
            }
            return std::string("NONE");
        };
        // Two fields may hold the same state; the name then appears twice and the clip is simply
        // played again.
        std::vector<std::string> names = {
            nameOf(behaviour->startAnimState), nameOf(behaviour->_alertAnimState),
            nameOf(behaviour->_runAnimState), nameOf(behaviour->_deathAnimState), "Walk"};
        if (GetParam().flying) names.push_back("Falling");
        if (GetParam().attacks) names.push_back("Attack");
        return names;
    }
};

TEST_P(AnimalPrefab, RootAndRigFollowTheTargetLayout) {
    const AnimalCase& c = GetParam();
    // Compared with the fixture's saved count and not with zero, since the log counter may already
    // hold earlier errors.
    EXPECT_EQ(engine::log::errorCount(), errors);
    EXPECT_EQ(root->name(), c.name);
    EXPECT_EQ(root->layer(), 15);
    EXPECT_EQ(root->tag(), "Flesh");

    auto* damage = root->getComponent<game::TovanAnimalDamage>();
    ASSERT_NE(damage, nullptr);
    EXPECT_GT(damage->hitPoints, 0.0f);
    // The limit of 100 is the damage that the kill test deals, so any value above 0 and up to 100
    // dies from that one hit.
    EXPECT_LE(damage->hitPoints, 100.0f) << "one hit of the weakest gun must kill";
    // The order matters below: entry 0 goes to the animal itself and entry 1 to the manager. The
    // size is asserted first because both entries are indexed.
    ASSERT_EQ(damage->OnDie.entries.size(), 2u);
    EXPECT_EQ(damage->OnDie.entries[0].target.get(), root);
    EXPECT_EQ(damage->OnDie.entries[0].method, "TovanAnimalDamage_onDie");
    EXPECT_TRUE(damage->OnDie.entries[0].dynamic);
    EXPECT_EQ(damage->OnDie.entries[1].target.get(), gamePlayManager);
    EXPECT_EQ(damage->OnDie.entries[1].method, "TovanAnimalDamage_onDie");
    EXPECT_TRUE(damage->OnDie.entries[1].dynamic);

    EXPECT_EQ(behaviour->animalType, c.flying ? game::AnimalType::Flying : game::AnimalType::Terrestial);
    EXPECT_EQ(behaviour->type, game::AnimalTypeEnum::TARGET);
    EXPECT_EQ(behaviour->startAnimState, game::AnimalAnimEnum::Idle);
    EXPECT_GT(behaviour->_runSpeed, behaviour->_walkSpeed);

    auto rootColliders = root->getComponents<engine::Collider>();
    ASSERT_EQ(rootColliders.size(), 1u);
    auto* bodyShape = dynamic_cast<engine::CapsuleCollider*>(rootColliders[0]);
    ASSERT_NE(bodyShape, nullptr) << "the body collider is a capsule";
    EXPECT_FALSE(bodyShape->isTrigger);
    EXPECT_EQ(bodyShape->direction, engine::CapsuleCollider::kZ);
    // The capsule lies along Z, so its underside is one radius below the centre, not half its
    // height. A centre at y 0.6 with radius 0.3 has its underside at 0.3.
    EXPECT_GE(bodyShape->center.y - bodyShape->radius, -0.01f) << "the body capsule stays above the ground";

    auto* body = root->getComponent<engine::Rigidbody>();
    // The kill test expects a bird's Rigidbody to stop being kinematic so that it falls. Ground
    // animals must not carry one at all.
    if (c.flying) {
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
    } else {
        EXPECT_EQ(body, nullptr);
    }

    ASSERT_GE(root->transform().childCount(), 1);
    engine::Transform& r = rig(root);
    EXPECT_EQ(r.gameObject().name(), "Rig");
    std::vector<engine::Collider*> rigColliders;
    collect(r, rigColliders);
    ASSERT_EQ(rigColliders.size(), 1u) << "the head capsule is the only collider under the rig";
    auto* head = dynamic_cast<engine::CapsuleCollider*>(rigColliders[0]);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject().tag(), "Head");
    EXPECT_EQ(head->gameObject().layer(), 15);
    EXPECT_TRUE(head->isTrigger);

    Vec3 headCentre = head->transform().transformPoint(head->center);
    Vec3 bodyCentre = root->transform().transformPoint(bodyShape->center);
    // Adding half the height on world Z gives the front tip as long as the root is neither turned
    // nor scaled.
    float bodyFront = bodyCentre.z + bodyShape->height * 0.5f;
    // The head may pass in either of two ways: ahead of the front cap's centre, or above the
    // capsule's top. With the body centre at z 0, height 2 and radius 0.3, the tip is at 1.0 and
    // the head must lie beyond z 0.7 or more than 0.3 above the body centre.
    EXPECT_TRUE(headCentre.z > bodyFront - bodyShape->radius ||
                headCentre.y > bodyCentre.y + bodyShape->radius)
        << "head at " << headCentre.y << ", " << headCentre.z << "; body front " << bodyFront;
    EXPECT_GT(headCentre.z, bodyCentre.z) << "the animal faces +Z";
}

TEST_P(AnimalPrefab, StandsOnTheGroundAndFacesForward) {
    std::vector<engine::MeshRenderer*> meshes;
    collect(rig(root), meshes);
    ASSERT_FALSE(meshes.empty());
    EXPECT_TRUE(animation->isPlaying("Idle")) << "posed before the level starts it";
    // The extremes start at the opposite ends so that the first corner replaces them. lowest() is
    // needed for the maximum, because min() of a float is a small positive number.
    float lowest = std::numeric_limits<float>::max();
    float front = std::numeric_limits<float>::lowest();
    float back = std::numeric_limits<float>::max();
    for (engine::MeshRenderer* m : meshes) {
        const engine::Mat4 toWorld = m->transform().localToWorldMatrix();
        const Vec3 lo = m->mesh()->boundsMin();
        const Vec3 hi = m->mesh()->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of `corner` choose the high or low bound of x, y and z: corner 5
            // (binary 101) gives hi.x, lo.y, hi.z. All eight are transformed, since a rotated part
            // can have any of them lowest.
            Vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
            Vec3 w = Vec3(toWorld * glm::vec4(p, 1.0f));
            lowest = std::min(lowest, w.y);
            front = std::max(front, w.z);
            back = std::min(back, w.z);
        }
    }
    // Box corners of a turned part reach a little past its faces. A bird idles in flight, feet tucked.
    EXPECT_GT(lowest, -0.05f) << "nothing below the ground";
    if (!GetParam().flying) {
        EXPECT_LT(lowest, 0.05f) << "feet at local y = 0";
    }
    // With the rear at z -1.0 the front must reach beyond 0.8, so the tail end may extend a little
    // further from the origin than the head end.
    EXPECT_GT(front, -back * 0.8f) << "head end towards +Z";
}

TEST_P(AnimalPrefab, EveryClipItsBehaviourNamesIsItsOwnAndPlays) {
    const AnimalCase& c = GetParam();
    for (const std::string& name : wantedClips()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(animation->play(name));
        engine::AnimationState* state = animation->state(name);
        ASSERT_NE(state, nullptr);
        // The path must contain the animal's own folder, for example "animals/Wolf/Walk", so a
        // clip of the same name from another animal does not pass.
        EXPECT_NE(state->clip().file.find("animals/" + std::string(c.name) + "/" + name), std::string::npos)
            << state->clip().file;
        // Any other wanted clip, such as the death or the attack, is expected to clamp.
        const bool loops = name == "Idle" || name == "Walk" || name == "Run" || name == "Falling";
        EXPECT_EQ(state->wrapMode, loops ? engine::WrapMode::Loop : engine::WrapMode::ClampForever);
        // Two and a half lengths go well past the end: a 0.8 s clip runs for 2 s. A clip that
        // stopped at its end would no longer count as playing.
        seconds(state->length() * 2.5f);
        EXPECT_TRUE(animation->isPlaying(name)) << "loops loop; the others hold their last pose";
    }
    EXPECT_EQ(engine::log::errorCount(), errors) << "every track found its part";
}

TEST_P(AnimalPrefab, DeathLaysItOnItsSideAndHolds) {
    engine::Transform& b = body(root);
    engine::Transform* head = findNamed(rig(root), "Head");
    ASSERT_NE(head, nullptr);
    // Both reference positions have to be read before "Death" plays, because the transforms change
    // in place.
    const float standing = b.position().y;
    const Vec3 headBefore = head->position();

    ASSERT_TRUE(animation->play("Death"));
    seconds(animation->state("Death")->length() + 0.2f);
    const float lying = b.position().y;
    EXPECT_LT(lying, standing * 0.7f) << "it fell over";
    EXPECT_GT(lying, 0.0f) << "on the ground, not through it";
    // A dot product below 0.5 means that the rig's up axis is tilted more than 60 degrees from
    // vertical.
    EXPECT_LT(glm::dot(rig(root).up(), engine::kUp), 0.5f) << "rolled onto its side";
    EXPECT_GT(glm::length(head->position() - headBefore), 0.15f)
        << "the head capsule went down with the head";

    seconds(3.0f);
    EXPECT_NEAR(b.position().y, lying, 1e-3f) << "and stays down";
}

TEST_P(AnimalPrefab, WalkSwingsItsLimbs) {
    ASSERT_TRUE(animation->play("Walk"));
    const float cycle = animation->state("Walk")->length();
    // Asserting every joint here lets the loops below dereference findNamed() without checking
    // again.
    for (const std::string& joint : GetParam().walkers) {
        SCOPED_TRACE(joint);
        engine::Transform* t = findNamed(rig(root), joint);
        ASSERT_NE(t, nullptr);
    }
    // One tick passes before the reference is taken, so that it is a pose of the walk and not the
    // one left from before play().
    world.tick(kDt);
    std::vector<engine::Quat> first;
    for (const std::string& joint : GetParam().walkers)
        first.push_back(findNamed(rig(root), joint)->localRotation());
    std::vector<float> swing(first.size(), 0.0f);
    for (int step = 0; step < 12; ++step) {
        seconds(cycle / 12.0f);
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Keeps the largest difference over twelve samples. Comparing just the end with the
            // start would show almost nothing, since a full cycle brings the joint back.
            swing[i] = std::max(
                swing[i],
                angleBetween(first[i], findNamed(rig(root), GetParam().walkers[i])->localRotation()));
        }
    }
    for (std::size_t i = 0; i < swing.size(); ++i) EXPECT_GT(swing[i], 15.0f) << GetParam().walkers[i];
}

// The shipped wiring end to end: one hit of the weakest gun, the receiver's died hook, the animal's own
// death handler and its clips. A bird is dropped over ground from above the height its ground test
// looks down to.
TEST_P(AnimalPrefab, OneHitOfTheWeakestGunKillsItAndItGoesDown) {
    engine::GameObject* ground = world.createObject("Meadow");
    ground->setTag("Ground");
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
    ground->transform().setPosition({0.0f, -0.5f, 0.0f});
    ground->addComponent<engine::BoxCollider>()->size = {50.0f, 1.0f, 50.0f};
    const float start = GetParam().flying ? 6.0f : 0.0f;
    root->transform().setPosition({0.0f, start, 0.0f});
    seconds(0.1f);
    const float standing = body(root).position().y;

    root->getComponent<game::TovanAnimalDamage>()->ApplyDamage(100.0f, {}, {}, nullptr, true, false, nullptr,
                                                               0.0f);
    // No time has passed since ApplyDamage, so the death hook must have run inside that call.
    EXPECT_TRUE(behaviour->isDead);
    if (GetParam().flying) {
        EXPECT_FALSE(root->getComponent<engine::Rigidbody>()->isKinematic) << "it drops out of the sky";
        EXPECT_TRUE(animation->isPlaying("Falling"));
    }
    seconds(3.0f);
    EXPECT_TRUE(animation->isPlaying("Death"));
    if (GetParam().flying) {
        // From a start of 6 the root must end below y = 3. Body height would not do here, as
        // `standing` was measured in the air.
        EXPECT_LT(root->transform().position().y, start - 3.0f) << "it fell to the ground test's height";
    } else {
        EXPECT_LT(body(root).position().y, standing * 0.7f) << "it fell over";
    }
}

// The generator names each instance after its prefab. GoogleTest requires these names to be unique
// and alphanumeric, so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(
    Shipped, AnimalPrefab,
    ::testing::Values(AnimalCase{"RedStag", false, false, kLegs}, AnimalCase{"Doe", false, false, kLegs},
                      AnimalCase{"Reindeer", false, false, kLegs},
                      AnimalCase{"WhiteTailDeer", false, false, kLegs},
                      AnimalCase{"Elk", false, false, kLegs}, AnimalCase{"WildBoar", false, true, kLegs},
                      AnimalCase{"Cow", false, false, kLegs}, AnimalCase{"Horse", false, false, kLegs},
                      AnimalCase{"Zebra", false, false, kLegs}, AnimalCase{"Lion", false, true, kLegs},
                      AnimalCase{"Tiger", false, true, kLegs}, AnimalCase{"Hyena", false, true, kLegs},
                      AnimalCase{"Wolf", false, true, kLegs}, AnimalCase{"Duck", true, false, kWings},
                      AnimalCase{"SwimmingDuck", false, false, kFeet},
                      AnimalCase{"Swan", true, false, kWings}),
    [](const auto& info) { return std::string(info.param.name); });

// Every animal has an "Idle"; each must play its own, side by side in one world.
TEST_F(AnimalWorld, AnimalsSideBySideEachPlayTheirOwnClipOfOneName) {
    engine::GameObject* stag = load("RedStag");
    engine::GameObject* duck = load("Duck");
    ASSERT_NE(stag, nullptr);
    ASSERT_NE(duck, nullptr);
    auto* stagAnim = stag->getComponent<engine::Animation>();
    auto* duckAnim = duck->getComponent<engine::Animation>();
    ASSERT_TRUE(stagAnim->play("Walk"));
    ASSERT_TRUE(duckAnim->play("Walk"));
    // Compares the addresses of the clip objects: the name is equal, but the two animals must not
    // share one clip.
    EXPECT_NE(&stagAnim->state("Walk")->clip(), &duckAnim->state("Walk")->clip());
    const std::size_t errors = engine::log::errorCount();
    seconds(0.5f);
    EXPECT_EQ(engine::log::errorCount(), errors) << "neither binds the other's parts";
    EXPECT_TRUE(stagAnim->isPlaying("animals/RedStag/Walk")) << "the listed path names the same state";
}

}  // namespace
}  // namespace actors_test
