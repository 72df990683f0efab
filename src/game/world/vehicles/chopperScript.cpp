/*
 * Chooses the helicopter's staging from the stored level number and runs it through delayed calls.
 * awake looks up the mover; start then either shows the meshes at once or schedules startRunning,
 * which in turn schedules AdjustParent and startMovingPlane. The strings given to invoke are names
 * that reflect registers, so a renamed method has to be changed in both places.
 */
#include "game/world/vehicles/chopperScript.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SetActive.h"
#include "engine/core/Transform.h"
#include "engine/motion/SplineMover.h"
#include "engine/platform/Settings.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Nothing stores this key, so every helicopter level plays the level-1 intro.
constexpr const char* kCurrentLevelKey = "CurrentLevel";
constexpr int kLastStagedLevel = 15;
constexpr std::array kGunShownLevels{2, 5, 6, 7, 8, 11, 12, 13, 14, 15};
constexpr int kIntroLevel = 1;

// The gun's plain meshes and the gunner's body meshes; the entries between them keep their state.
struct MeshRange {
    std::size_t first;
    // Inclusive: {0, 6} covers seven entries and {11, 13} covers three.
    std::size_t last;
};
constexpr std::array kShownMeshes{MeshRange{0, 6}, MeshRange{11, 13}};

using engine::setActive;

}  // namespace

void chopperScript::awake() {
    // With no chopper set, the mover is looked for on this object. If none is found, sM keeps the
    // value it had.
    engine::GameObject* owner = chopper.get() ? chopper.get() : &gameObject();
    if (auto* mover = owner->getComponent<engine::SplineMover>()) sM.reset(mover);
}

void chopperScript::start() {
    level = engine::settings().getInt(kCurrentLevelKey, kIntroLevel);
    // Levels above 15 get no staging here, and neither do 3, 4, 9 and 10, which match no branch
    // below.
    if (level > kLastStagedLevel) return;
    if (std::find(kGunShownLevels.begin(), kGunShownLevels.end(), level) != kGunShownLevels.end()) {
        activateMeshes();
    } else if (level == kIntroLevel) {
        invoke("startRunning", kRunDelay);
    }
}

void chopperScript::startRunning() {
    engine::GameObject* runner = tpc_Player.get();
    auto* animation = runner ? runner->getComponent<engine::Animation>() : nullptr;
    if (animation) {
        animation->play("Run");
    } else {
        // The error does not end the sequence: the calls below are still scheduled, so the
        // helicopter takes off anyway.
        engine::log::error("chopperScript: the third-person player has no animation to run with");
    }
    // Both delays count from this call, not from one another. With the 2.2 s before it, the parent
    // is moved about 5.2 s after start() and take-off comes at about 9.2 s.
    invoke("AdjustParent", kAdjustParentDelay);
    invoke("startMovingPlane", kTakeOffDelay);
}

void chopperScript::AdjustParent() {
    engine::GameObject* parent = tpc_Parent.get();
    if (!parent) return;
    engine::Transform& t = parent->transform();
    const engine::Vec3 p = t.position();
    // Sets just the world height and keeps x and z as they are at that moment.
    t.setPosition({p.x, kSeatHeight, p.z});
}

// Shows the gun and gunner and hides the runner in one call, so the two swap without a gap. A
// missing mover skips the take-off alone.
void chopperScript::startMovingPlane() {
    activateMeshes();
    setActive(tpc_Player.get(), false);
    if (engine::SplineMover* mover = sM.get()) mover->startMove();
    setActive(chopperCamera.get(), false);
}

void chopperScript::activateMeshes() {
    for (const MeshRange& range : kShownMeshes) {
        // The size check lets a shorter list through: with 12 entries the second range reaches
        // index 11 and stops.
        for (std::size_t i = range.first; i <= range.last && i < gunMesh.size(); ++i) {
            engine::GameObject* part = gunMesh[i].get();
            auto* mesh = part ? part->getComponent<engine::MeshRenderer>() : nullptr;
            // Meshes are switched on here and never off, so calling this again changes nothing.
            if (mesh) mesh->setEnabled(true);
        }
    }
}

void chopperScript::reflect(engine::Reflection<chopperScript>& r) {
    r.field("chopper", &chopperScript::chopper)
        .field("chopperCamera", &chopperScript::chopperCamera)
        .field("fpcCamera", &chopperScript::fpcCamera)
        .field("fpc_Player", &chopperScript::fpc_Player)
        .field("tpc_Player", &chopperScript::tpc_Player)
        .field("tpc_Parent", &chopperScript::tpc_Parent)
        .field("gunView", &chopperScript::gunView)
        .field("gunMesh", &chopperScript::gunMesh)
        .field("level", &chopperScript::level)
        .field("sM", &chopperScript::sM)
        .method("startRunning", &chopperScript::startRunning)
        .method("AdjustParent", &chopperScript::AdjustParent)
        .method("startMovingPlane", &chopperScript::startMovingPlane)
        .method("activateMeshes", &chopperScript::activateMeshes);
}

RIDGELINE_COMPONENT(chopperScript, "chopperScript");

}  // namespace game
