/*
 * Hashes the object tree depth first, parents before children, so sibling order counts as well as
 * values.
 */
#include "engine/replay/WorldDigest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void addObject(Fnv1a& hash, Transform& t) {
    GameObject& go = t.gameObject();
    // Skipping here drops the whole subtree, as nothing below an inactive object is active in the
    // hierarchy.
    if (!go.activeInHierarchy()) return;
    const Vec3 p = t.position();
    const Quat r = t.rotation();
    hash.add(go.name()).add(p.x).add(p.y).add(p.z).add(r.w).add(r.x).add(r.y).add(r.z);
    for (int i = 0; i < t.childCount(); ++i) addObject(hash, *t.child(i));
}

}  // namespace

void addWorldState(Fnv1a& hash, const World& world) {
    for (GameObject* root : world.roots()) addObject(hash, root->transform());
}

}  // namespace engine
