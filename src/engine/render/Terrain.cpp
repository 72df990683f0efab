/*
 * Builds the ground's meshes from a height field when the terrain wakes, as one renderer or as a
 * grid of tile objects, after setting the children on that same field. heightAt answers from the
 * field and not from the meshes. Enabling and disabling only enlist and delist the terrain with
 * its world.
 */
#include "engine/render/Terrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderRegistry.h"

#include <string>

namespace engine {

float Terrain::heightAt(const Vec3& worldPoint) const {
    const Transform& t = transform();
    // The field is sampled in the terrain's own space, so its position and scale count. Only y is
    // replaced before the point goes back to world space.
    Vec3 local = t.inverseTransformPoint(worldPoint);
    local.y = heightField.heightAt(local.x, local.z);
    return t.transformPoint(local).y;
}

namespace {

constexpr const char* kTilePrefix = "Terrain tile ";

}  // namespace

void Terrain::awake() {
    if (snapChildren) {
        for (Transform* child : transform().children()) {
            // Tiles of a copied terrain are children too, but their meshes already carry the
            // ground's height and would be lifted twice.
            if (child->gameObject().name().starts_with(kTilePrefix)) continue;
            Vec3 local = child->localPosition();
            float ground = heightField.heightAt(local.x, local.z);
            // An authored y of 0.5 over ground at 12 becomes 12.5. The result replaces the
            // authored value, so a second pass would add the ground again.
            child->setLocalPosition({local.x, ground + local.y, local.z});
        }
    }
    auto place = [&](MeshRenderer* r, int x, int z) {
        r->setMesh(MeshFactory::terrain(heightField, colors, flat, chunks, x, z));
        // The ground only takes shadows: it is the most triangles of a level, and its hills would
        // darken whole valleys at the game's low suns.
        r->castShadows = false;
        // With no material set, the renderer keeps the one it has.
        if (material) r->setSharedMaterial(material);
    };
    // Zero and negative counts also give a single mesh, on this object itself.
    if (chunks <= 1) {
        auto* renderer = getComponent<MeshRenderer>();
        place(renderer ? renderer : gameObject().addComponent<MeshRenderer>(), 0, 0);
        return;
    }
    for (int x = 0; x < chunks; ++x) {
        for (int z = 0; z < chunks; ++z) {
            // A copy of a built terrain already has its tiles.
            std::string name = kTilePrefix + std::to_string(x) + " " + std::to_string(z);
            // Tiles are matched by name, so the prefix and the order of x and z have to stay the
            // same for a copy to reuse them.
            Transform* tile = transform().find(name);
            GameObject* go = tile ? &tile->gameObject() : world().createObject(name, &transform());
            go->setLayer(gameObject().layer());
            auto* renderer = go->getComponent<MeshRenderer>();
            place(renderer ? renderer : go->addComponent<MeshRenderer>(), x, z);
        }
    }
}

void Terrain::onEnable() {
    enlist(this, world());
}

void Terrain::onDisable() {
    delist(this, world());
}

void Terrain::reflect(Reflection<Terrain>& r) {
    r.field("heightField", &Terrain::heightField)
        .field("colors", &Terrain::colors)
        .field("flat", &Terrain::flat)
        .field("snapChildren", &Terrain::snapChildren)
        .field("chunks", &Terrain::chunks)
        .field("material", &Terrain::material);
}

}  // namespace engine
