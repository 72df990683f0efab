/*
 * Checks the humanoid character prefabs and the clips they share. The parameterized tests run once
 * per CharacterCase and cover layout, death hooks, props, start pose, named clips, the death, what
 * a ray from in front hits, and a kill by damage. The remaining tests load one chosen prefab, or a
 * whole scene, to check the common clip set, gaits and a few special poses. Most pose checks
 * follow one path: play a clip, let time run with seconds(), then measure joints or the vertical
 * extent of the visible meshes.
 */
#include "PrefabWorld.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "game/world/actors/ActorClips.h"
#include "game/world/actors/AnimalBehaviour.h"
#include "game/world/actors/TovanCharacterDamage.h"
#include "game/world/characters/CharacterBehaviour.h"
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
using game::CharacterAnimEnum;

// `shown` is compared with the object's own active flag, so a hidden prop must still exist at its
// path.
struct Prop {
    const char* path;  // below the root
    bool shown;
};

// One row of the suite. A counted character must have a second death hook to the manager and a
// disabled AnimalBehaviour on its root; an uncounted one must have neither.
struct CharacterCase {
    const char* name;
    // The countable form: its kill counts towards the objective.
    bool counted;
    // An empty list leaves the prop test with nothing to check for that character.
    std::vector<Prop> props;
};

std::ostream& operator<<(std::ostream& os, const CharacterCase& c) {
    return os << c.name;
}

// Full paths from the root, because at() resolves them with Transform::find instead of searching
// by bare name.
const char* const kHandR = "Rig/Hips/Spine/ShoulderR/ElbowR/HandR";
const char* const kHandL = "Rig/Hips/Spine/ShoulderL/ElbowL/HandL";

std::string clipName(CharacterAnimEnum s) {
    return game::ActorClips::clipName(s);
}

// The states that play no clip of their own; every other name is a clip every character carries.
bool recordsOnly(CharacterAnimEnum s) {
    return s == CharacterAnimEnum::NONE;
}

// Built from the enum's name table, so a state added there is taken up by the shared-rig test
// without a change here. The null pointer only selects the enumNames overload.
std::vector<CharacterAnimEnum> allStates() {
    std::vector<CharacterAnimEnum> out;
    for (const auto& [name, value] : enumNames(static_cast<CharacterAnimEnum*>(nullptr))) {
        if (!recordsOnly(static_cast<CharacterAnimEnum>(value)))
            out.push_back(static_cast<CharacterAnimEnum>(value));
    }
    return out;
}

// Looping is the default answer: a clip missing from this list is expected to wrap as a loop. A
// new clip that plays once and holds has to be added here, or the wrap mode check fails for the
// character that names it.
bool loops(const std::string& clip) {
    static const std::vector<std::string> kOnce = {"Alert_02",
                                                   "standing_death_forward_01",
                                                   "death_from_back_headshot",
                                                   "Suitcase_death",
                                                   "bag_exchange",
                                                   "bage_exchange_L",
                                                   "DrivingDeath",
                                                   "ExitCar",
                                                   "front_death",
                                                   "right_death",
                                                   "left_death",
                                                   "flying_back_death",
                                                   "falling_back_death",
                                                   "hostage_action"};
    return std::find(kOnce.begin(), kOnce.end(), clip) == kOnce.end();
}

// The deaths that leave the body on the ground (the driver's slumps in the seat).
const std::vector<std::string> kGroundDeaths = {
    "standing_death_forward_01", "death_from_back_headshot", "front_death",   "right_death", "left_death",
    "flying_back_death",         "falling_back_death",       "Suitcase_death"};

// Collects `t` first and then its descendants without looking at their active state, so hidden
// props are not filtered out.
void collectObjects(engine::Transform& t, std::vector<engine::GameObject*>& out) {
    out.push_back(&t.gameObject());
    for (engine::Transform* child : t.children()) collectObjects(*child, out);
}

// World-space lowest and highest points of the shown meshes under `t`.
std::pair<float, float> verticalExtent(engine::Transform& t) {
    // If no mesh is shown, the result keeps its starting values, with the lowest at the float
    // maximum and the highest at the float minimum.
    std::vector<engine::MeshRenderer*> meshes;
    collect(t, meshes);
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (engine::MeshRenderer* m : meshes) {
        // A hidden prop, or one below a hidden parent, would otherwise stretch the measured extent
        // although nobody sees it.
        if (!m->gameObject().activeInHierarchy()) continue;
        const engine::Mat4 toWorld = m->transform().localToWorldMatrix();
        const Vec3 lo = m->mesh()->boundsMin();
        const Vec3 hi = m->mesh()->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks one axis bound; corner 3 (binary 011) gives hi.x, hi.y,
            // lo.z. Corners of a turned box can lie outside the mesh itself, which is why the
            // callers allow a few centimetres below the ground.
            Vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
            float y = Vec3(toWorld * glm::vec4(p, 1.0f)).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    return {lowest, highest};
}

// Each character prefab as a level places it.
class CharacterWorld : public PrefabWorld {
protected:
    CharacterWorld() : PrefabWorld("prefabs/characters/") {}

    // Plays a clip from its start and runs it to its end (a loop: one cycle).
    void playThrough(engine::Animation& anim, const std::string& clip, float extra = 0.0f) {
        // Stopping first makes play() begin again even when the same clip is already running, as
        // the start pose may be.
        anim.stop();
        // A fatal assertion in a helper leaves just the helper. The calling test records the
        // failure but goes on with its next statement.
        ASSERT_TRUE(anim.play(clip)) << clip;
        // `extra` runs past the end: a clip that clamps then rests in its last pose, while a loop
        // moves on into its next cycle.
        seconds(anim.state(clip)->length() + extra);
    }
    static engine::Transform& at(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform().find(path);
        // ASSERT_NE needs a function returning void, so a missing path is reported with EXPECT_NE.
        // Falling back to the root gives the caller a valid reference and lets the test continue
        // after the recorded failure.
        EXPECT_NE(t, nullptr) << path;
        return t ? *t : root->transform();
    }
    static engine::Transform& head(engine::GameObject* root) { return at(root, "Rig/Hips/Spine/Neck/Head"); }
    static engine::Transform& hips(engine::GameObject* root) { return at(root, "Rig/Hips"); }
};

class CharacterPrefab : public LoadedPrefab<CharacterWorld, game::CharacterBehaviour, CharacterCase> {
protected:
    // The states its behaviour plays: its own, and the walk its idle turns into after the wait.
    std::vector<CharacterAnimEnum> namedStates() const {
        std::vector<CharacterAnimEnum> s = {behaviour->startAnimState, behaviour->_alertAnimState,
                                            behaviour->_runAnimState, behaviour->_deathAnimState};
        // The walk depends on the character type: female civilians and police use the Girl walk,
        // the others walking_inPlace.
        const bool girlWalk = behaviour->type == game::CharacterTypeEnum::CIVILIANFEMALE ||
                              behaviour->type == game::CharacterTypeEnum::POLICE;
        s.push_back(girlWalk ? CharacterAnimEnum::Girl_walk_inPlace : CharacterAnimEnum::walking_inPlace);
        // A character that starts in Suitcase_idle can also walk with the case or while reading,
        // so both clips join the list.
        if (behaviour->startAnimState == CharacterAnimEnum::Suitcase_idle) {
            s.push_back(CharacterAnimEnum::Suitcase_walk);
            s.push_back(CharacterAnimEnum::walking_inPlace_readingNewsPaper);
        }
        // The bomb death is listed just for behaviours with HeadshotKill set; for the others that
        // field is not checked.
        if (behaviour->HeadshotKill) s.push_back(behaviour->_bombDeathAnimState);
        return s;
    }
};

TEST_P(CharacterPrefab, RootAndRigFollowTheCharacterLayout) {
    const CharacterCase& c = GetParam();
    EXPECT_EQ(engine::log::errorCount(), errors) << "loads without errors";
    EXPECT_EQ(root->name(), c.name);
    EXPECT_EQ(root->layer(), 30);
    EXPECT_EQ(root->tag(), "Flesh");

    auto* damage = root->getComponent<game::TovanCharacterDamage>();
    ASSERT_NE(damage, nullptr);
    // Exactly the damage that the kill test applies, so a single hit uses it up. Animals may have
    // less.
    EXPECT_EQ(damage->hitPoints, 100.0f);
    ASSERT_EQ(damage->OnDie.entries.size(), c.counted ? 2u : 1u);
    EXPECT_EQ(damage->OnDie.entries[0].target.get(), root);
    // The root of a counted character carries both a CharacterBehaviour and an AnimalBehaviour,
    // and this hook has to name the former.
    EXPECT_EQ(damage->OnDie.entries[0].component, "CharacterBehaviour");
    EXPECT_EQ(damage->OnDie.entries[0].method, "TovanCharacterDamage_onDie");
    EXPECT_TRUE(damage->OnDie.entries[0].dynamic);
    if (c.counted) {
        EXPECT_EQ(damage->OnDie.entries[1].target.get(), gamePlayManager);
        // The manager is reached through the same method name as for an animal's death, so counted
        // characters and animals report their kills alike.
        EXPECT_EQ(damage->OnDie.entries[1].method, "TovanAnimalDamage_onDie");
        EXPECT_TRUE(damage->OnDie.entries[1].dynamic);
    }

    auto* tag = root->getComponent<game::AnimalBehaviour>();
    if (c.counted) {
        ASSERT_NE(tag, nullptr) << "the countable form carries the counter tag";
        EXPECT_FALSE(tag->enabled()) << "never started or alerted";
        EXPECT_EQ(tag->type, game::AnimalTypeEnum::TARGET);
        EXPECT_FALSE(tag->HeadshotKill);
        EXPECT_FALSE(tag->isExploded);
    } else {
        EXPECT_EQ(tag, nullptr);
    }
    EXPECT_GT(behaviour->_runSpeed, behaviour->_walkSpeed);

    auto rootColliders = root->getComponents<engine::Collider>();
    ASSERT_EQ(rootColliders.size(), 1u);
    auto* body = dynamic_cast<engine::CapsuleCollider*>(rootColliders[0]);
    ASSERT_NE(body, nullptr) << "the body collider is a capsule";
    EXPECT_FALSE(body->isTrigger);
    EXPECT_EQ(body->direction, engine::CapsuleCollider::kY);
    // The capsule stands along Y, so its bottom is half the height below the centre: a centre at
    // 0.9 with height 1.8 ends at 0.
    EXPECT_NEAR(body->center.y - body->height * 0.5f, 0.0f, 0.01f) << "from the feet up";

    engine::Transform& r = rig(root);
    EXPECT_EQ(r.gameObject().name(), "Rig");
    std::vector<engine::Collider*> rigColliders;
    collect(r, rigColliders);
    ASSERT_EQ(rigColliders.size(), 1u) << "the head capsule is the only collider under the rig";
    auto* headShape = dynamic_cast<engine::CapsuleCollider*>(rigColliders[0]);
    ASSERT_NE(headShape, nullptr);
    // Compares addresses, so the collider must sit on the Head joint itself and not on a child.
    // The ray test relies on this when it fetches the capsule from head(root).
    EXPECT_EQ(&headShape->transform(), &head(root));
    EXPECT_EQ(headShape->gameObject().tag(), "Head");
    EXPECT_TRUE(headShape->isTrigger);

    // Standing, the head sits on top of the body capsule rather than inside it.
    if (behaviour->startAnimState != CharacterAnimEnum::Driving) {
        const Vec3 headCentre = headShape->transform().transformPoint(headShape->center);
        // The left side is a world height and the right side is local to the root, so they compare
        // correctly only while the root stands unscaled at y = 0.
        EXPECT_GT(headCentre.y, body->center.y + body->height * 0.5f);
    }

    // The whole hierarchy must be on layer 30, props included, not just the root and the head.
    std::vector<engine::GameObject*> objects;
    collectObjects(root->transform(), objects);
    for (engine::GameObject* o : objects) EXPECT_EQ(o->layer(), 30) << o->name();
}

TEST_P(CharacterPrefab, CarriesItsPropsShownOrHidden) {
    for (const Prop& p : GetParam().props) {
        SCOPED_TRACE(p.path);
        engine::Transform* t = root->transform().find(p.path);
        ASSERT_NE(t, nullptr);
        // Reads the object's own flag, so the result does not depend on whether a parent is
        // active.
        EXPECT_EQ(t->gameObject().activeSelf(), p.shown);
    }
}

TEST_P(CharacterPrefab, StandsOnTheGroundInItsStartPose) {
    // Fatal, because the heights measured below mean something only in the start pose.
    ASSERT_TRUE(animation->isPlaying(clipName(behaviour->startAnimState)))
        << "posed before the level starts it";
    const auto [lowest, highest] = verticalExtent(rig(root));
    EXPECT_GT(lowest, -0.04f) << "nothing below the ground";
    EXPECT_LT(lowest, 0.04f) << "feet at local y = 0";
    // The range from 1.1 to 2.0 is wide because the seated driver goes through this test as well
    // as the standing characters.
    EXPECT_GT(highest, 1.1f) << "a grown-up";
    EXPECT_LT(highest, 2.0f);
}

TEST_P(CharacterPrefab, EveryStateItsBehaviourNamesPlaysItsOwnClip) {
    for (CharacterAnimEnum s : namedStates()) {
        const std::string name = clipName(s);
        SCOPED_TRACE(name);
        // The behaviour must not name NONE in any of these fields, as that state has no clip to
        // play.
        ASSERT_FALSE(recordsOnly(s));
        ASSERT_TRUE(animation->play(name));
        engine::AnimationState* state = animation->state(name);
        ASSERT_NE(state, nullptr);
        // Unlike the animals, the characters take their clips from one common folder, so the path
        // holds "characters/Humanoid/" and not the prefab's name.
        EXPECT_NE(state->clip().file.find("characters/Humanoid/" + name), std::string::npos)
            << state->clip().file;
        EXPECT_EQ(state->wrapMode, loops(name) ? engine::WrapMode::Loop : engine::WrapMode::ClampForever);
        // Runs past the second end of the clip, which tells a held or looping clip from one that
        // has stopped.
        seconds(state->length() * 2.5f);
        EXPECT_TRUE(animation->isPlaying(name)) << "loops loop; the others hold their last pose";
    }
    EXPECT_EQ(engine::log::errorCount(), errors) << "every track found its joint";
}

TEST_P(CharacterPrefab, ItsDeathLaysItDownAndHolds) {
    const std::string death = clipName(behaviour->_deathAnimState);
    // Has to be read before playThrough, since the head moves with the clip.
    const float standingHead = head(root).position().y;
    playThrough(*animation, death, 0.2f);
    const float lying = head(root).position().y;
    const auto [lowest, highest] = verticalExtent(rig(root));
    // The driver stays in the seat, so it is judged by how far the head sinks, at least 0.2.
    // Everyone else must meet absolute limits close to the ground.
    if (death == "DrivingDeath") {
        EXPECT_LT(lying, standingHead - 0.2f) << "slumped in the seat";
    } else {
        EXPECT_LT(lying, 0.45f) << "on the ground";
        // The extent covers all visible meshes, so a carried case or rifle has to come down with
        // the body too.
        EXPECT_LT(highest, 0.75f) << "every part of it";
    }
    EXPECT_GT(lowest, -0.06f) << "not through the ground";
    seconds(2.0f);
    // After two more seconds the head may differ by at most a millimetre, which a looping or
    // drifting death would exceed.
    EXPECT_NEAR(head(root).position().y, lying, 1e-3f) << "and stays down";
}

// What the shot's ray finds from in front, in the start pose (standing, seated or held): the head
// capsule at the head, the body capsule at the chest, each before anything else.
TEST_P(CharacterPrefab, AShotFromInFrontFindsTheHeadAtTheHeadAndTheBodyBelowIt) {
    root->transform().setPosition({0.0f, 0.0f, 0.0f});
    // Time advances once after the move and before the rays are cast, so the queries see the
    // character at its new place.
    world.tick(kDt);
    auto* headShape = head(root).gameObject().getComponent<engine::CapsuleCollider>();
    ASSERT_NE(headShape, nullptr);
    const Vec3 headCentre = head(root).transformPoint(headShape->center);
    // The aim point is 0.2 above the spine joint, which should meet the body capsule below the
    // head.
    const Vec3 chest = at(root, "Rig/Hips/Spine").position() + Vec3(0.0f, 0.2f, 0.0f);
    const Vec3 back{0.0f, 0.0f, -1.0f};
    for (const auto& [aim, wanted] : {std::pair{headCentre, "Head"}, std::pair{chest, "Flesh"}}) {
        SCOPED_TRACE(wanted);
        // The ray starts 100 units ahead on +Z, the side the character faces, and travels back
        // along -Z. Its length of 200 carries it through the aim point and 100 units beyond.
        auto hit = engine::Physics::raycast(aim + Vec3(0.0f, 0.0f, 100.0f), back, 200.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->tag(), wanted);
        // Both sides must agree: the chest shot has to hit the root object itself, and the head
        // shot has to hit some other object.
        EXPECT_EQ(hit->object.get() == root, std::string(wanted) == "Flesh");
    }
}

// The shipped wiring end to end: one hit of the weakest gun, the receiver's died hook and the
// character's own death handler playing its death.
TEST_P(CharacterPrefab, OneHitOfTheWeakestGunKillsIt) {
    const float standingHead = head(root).position().y;
    root->getComponent<game::TovanCharacterDamage>()->ApplyDamage(100.0f, {}, {}, nullptr, true, false,
                                                                  nullptr, 0.0f);
    // Checked before any time passes, so the damage call itself must have run the death handler.
    EXPECT_TRUE(behaviour->isDead);
    seconds(2.5f);
    EXPECT_TRUE(animation->isPlaying(clipName(behaviour->_deathAnimState)));
    // The drop of 0.2 is small enough to hold for the driver as well, who slumps instead of lying
    // down.
    EXPECT_LT(head(root).position().y, standingHead - 0.2f) << "it went down";
}

// Thirteen rows, the same number of kinds that the showcase test expects, so a new character
// changes both. Prefab names become test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Shipped, CharacterPrefab,
    ::testing::Values(
        CharacterCase{"CivilianFemale", false, {{"Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Phone", true}}},
        CharacterCase{"CivilianMale",
                      false,
                      {{"Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Suitcase", true},
                       {"Rig/Hips/Spine/ShoulderL/ElbowL/HandL/Newspaper", false}}},
        CharacterCase{"Police", false, {}}, CharacterCase{"Hunter", false, {}},
        CharacterCase{"Hostage", false, {}}, CharacterCase{"Enemy", true, {}},
        CharacterCase{"PrisonerOrange", true, {}}, CharacterCase{"PrisonerGrey", true, {}},
        CharacterCase{"PrisonerStriped", true, {}},
        CharacterCase{"Courier", true, {{"Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Briefcase", true}}},
        CharacterCase{"EnemySniper", true, {{"Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Rifle", true}}},
        CharacterCase{"Driver", true, {}},
        CharacterCase{"Bomber", true, {{"Rig/Hips/Spine/VestMount", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// All characters share one rig and its clips: every clip-playing state is one every character can play.
// A character without props, since a carried case or rifle is rigid and suits only its carrier's clips.
TEST_F(CharacterWorld, EveryClipStatePlaysOnTheSharedRig) {
    engine::GameObject* root = load("Enemy");
    ASSERT_NE(root, nullptr);
    auto* anim = root->getComponent<engine::Animation>();
    // Taken after loading, so the final comparison covers only errors from playing the clips.
    const std::size_t errors = engine::log::errorCount();
    for (CharacterAnimEnum s : allStates()) {
        SCOPED_TRACE(clipName(s));
        playThrough(*anim, clipName(s));
        const auto [lowest, highest] = verticalExtent(rig(root));
        // The extent is measured once per state, after one full length of the clip, and not
        // throughout the motion.
        EXPECT_GT(lowest, -0.08f) << "nothing digs into the ground";
    }
    EXPECT_EQ(engine::log::errorCount(), errors);
}

TEST_F(CharacterWorld, EveryGroundDeathEndsLyingOnTheGround) {
    engine::GameObject* root = load("Enemy");
    ASSERT_NE(root, nullptr);
    auto* anim = root->getComponent<engine::Animation>();
    for (const std::string& death : kGroundDeaths) {
        SCOPED_TRACE(death);
        // The extra 0.3 s goes past the end, so the measurement is of the held last pose.
        playThrough(*anim, death, 0.3f);
        const auto [lowest, highest] = verticalExtent(rig(root));
        EXPECT_GT(lowest, -0.06f);
        EXPECT_LT(highest, 0.75f) << "lying flat";
        // Below 0.35 the rig's up axis leans about 70 degrees or more from vertical, a stricter
        // limit than low height alone, which a crouch might also meet.
        EXPECT_LT(glm::dot(rig(root).up(), engine::kUp), 0.35f) << "the body lies along the ground";
    }
}

// Legs move in every walk and run: each hip swings, each knee bends, and a foot is always on the ground.
TEST_F(CharacterWorld, WalksAndRunsSwingTheLegs) {
    engine::GameObject* root = load("Police");
    ASSERT_NE(root, nullptr);
    auto* anim = root->getComponent<engine::Animation>();
    const std::vector<std::string> joints = {"Rig/Hips/HipL", "Rig/Hips/HipR", "Rig/Hips/HipL/KneeL",
                                             "Rig/Hips/HipR/KneeR"};
    for (const char* gait :
         {"Girl_walk_inPlace", "Girl_normal_run_inPlace", "fast_run_inPlace_Girl", "walking_inPlace",
          "standard_run_inPlace", "Suitcase_walk", "Suitcase_Run", "walking_inPlace_readingNewsPaper"}) {
        SCOPED_TRACE(gait);
        // The gaits share one Animation, so the previous one is stopped to let the next start from
        // its beginning.
        anim->stop();
        ASSERT_TRUE(anim->play(gait));
        const float cycle = anim->state(gait)->length();
        // The tick lets the new gait pose the joints before the reference rotations are read.
        // Otherwise the swing would be measured from the previous gait's pose.
        world.tick(kDt);
        std::vector<engine::Quat> first;
        for (const std::string& j : joints) first.push_back(at(root, j).localRotation());
        std::vector<float> swing(joints.size(), 0.0f);
        float highestLowPoint = std::numeric_limits<float>::lowest();
        // Sixteen samples cover one cycle, and the greatest deviation per joint is kept, because
        // at the end of the cycle the joints are back near their reference.
        for (int step = 0; step < 16; ++step) {
            seconds(cycle / 16.0f);
            for (std::size_t i = 0; i < joints.size(); ++i)
                swing[i] = std::max(swing[i], angleBetween(first[i], at(root, joints[i]).localRotation()));
            // Keeps the worst case of the lowest point: samples of 0.01, 0.02 and 0.15 give 0.15,
            // which fails the 0.12 limit. A single sample with both feet in the air is therefore
            // enough to fail.
            highestLowPoint = std::max(highestLowPoint, verticalExtent(rig(root)).first);
        }
        for (std::size_t i = 0; i < joints.size(); ++i) EXPECT_GT(swing[i], 20.0f) << joints[i];
        EXPECT_LT(highestLowPoint, 0.12f) << "it stays on its feet rather than floating";
    }
}

// The look-at-them-all scene: every character kind, a newspaper shown, nothing left out.
TEST_F(CharacterWorld, TheShowcaseLoadsEveryCharacter) {
    const std::size_t errors = engine::log::errorCount();
    engine::LoadResult r =
        engine::SceneLoader::loadFile(world, engine::Resources::dataDir() + "/scenes/CharacterShowcase.json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.errors, 0);
    seconds(0.5f);
    std::vector<std::string> kinds;
    bool newspaperShown = false;
    for (engine::GameObject* o : r.roots) {
        // Scene roots without a CharacterBehaviour are passed over, so other objects do not count
        // as kinds.
        if (!o->getComponent<game::CharacterBehaviour>()) continue;
        // Counts distinct names, so two copies of CivilianMale in the scene add one kind.
        if (std::find(kinds.begin(), kinds.end(), o->name()) == kinds.end()) kinds.push_back(o->name());
        // find() gives null for a character that has no newspaper. One that exists must also be
        // active together with its parents, and a single visible copy is enough.
        if (auto* paper = o->transform().find(std::string(kHandL) + "/Newspaper"))
            newspaperShown = newspaperShown || paper->gameObject().activeInHierarchy();
    }
    EXPECT_EQ(kinds.size(), 13u);
    EXPECT_TRUE(newspaperShown) << "the reader reads";
    EXPECT_EQ(engine::log::errorCount(), errors);
}

// The rifle is mounted for the shooting pose: there it points where the sniper faces.
TEST_F(CharacterWorld, TheSnipersRiflePointsAheadWhileShooting) {
    engine::GameObject* root = load("EnemySniper");
    ASSERT_NE(root, nullptr);
    // The quarter turn makes the check relative to the sniper's own facing; a rifle that merely
    // pointed along world +Z would fail.
    root->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto* anim = root->getComponent<engine::Animation>();
    playThrough(*anim, "Shoot", 0.5f);
    const Vec3 aim = at(root, "Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Rifle").forward();
    // A dot product above 0.9 keeps the barrel within about 26 degrees of the facing direction.
    EXPECT_GT(glm::dot(aim, root->transform().forward()), 0.9f);
    EXPECT_GT(at(root, "Rig/Hips/Spine/ShoulderR/ElbowR/HandR/Rifle").position().y, 1.1f)
        << "held up, not low";
}

// The driver sits at the wheel and gets out standing where it sat, ready to run.
TEST_F(CharacterWorld, TheDriverSitsAndStandsUpToLeaveTheCar) {
    engine::GameObject* root = load("Driver");
    ASSERT_NE(root, nullptr);
    auto* anim = root->getComponent<engine::Animation>();
    // Nothing has been played yet, so the prefab itself must come up in the driving pose.
    ASSERT_TRUE(anim->isPlaying("Driving"));
    const float seated = hips(root).position().y;
    EXPECT_LT(seated, 0.75f);
    playThrough(*anim, "ExitCar", 0.2f);
    // The hips must rise from below 0.75 to above 0.95, at least 0.2 in total.
    EXPECT_GT(hips(root).position().y, 0.95f);
    // The root is still at the origin, so the rig's world x and z are its offset from the root. An
    // offset left by ExitCar would show as a jump once a clip without it takes over.
    EXPECT_NEAR(rig(root).position().x, 0.0f, 1e-3f) << "no jump when the run takes over";
    EXPECT_NEAR(rig(root).position().z, 0.0f, 1e-3f);
}

// The two hand-overs are one gesture with either hand.
TEST_F(CharacterWorld, TheBagExchangesReachOutWithOppositeHands) {
    engine::GameObject* root = load("Courier");
    ASSERT_NE(root, nullptr);
    auto* anim = root->getComponent<engine::Animation>();
    // Plays a clip from its start and returns the z of the right and the left hand after 1.5 s.
    // Both clips are sampled at the same moment, which the mirror comparison needs. It returns a
    // value, so it uses EXPECT_TRUE where a fatal assertion would not compile.
    auto reach = [&](const char* clip) {
        anim->stop();
        EXPECT_TRUE(anim->play(clip));
        seconds(1.5f);
        return std::pair{at(root, kHandR).position().z, at(root, kHandL).position().z};
    };
    // In these names the word is the hand and the last letter the clip: rightL is the right hand
    // while the left-hand clip plays.
    const auto [rightR, leftR] = reach("bag_exchange");
    const auto [rightL, leftL] = reach("bage_exchange_L");
    // The character faces +Z, so a larger z is further forward. The giving hand must be over 0.25
    // ahead of the other.
    EXPECT_GT(rightR, leftR + 0.25f);
    EXPECT_GT(leftL, rightL + 0.25f);
    // Compares the reaching hand of one clip with the reaching hand of the other, allowing 2 cm of
    // difference.
    EXPECT_NEAR(rightR, leftL, 0.02f) << "mirror images";
}

}  // namespace
}  // namespace actors_test
