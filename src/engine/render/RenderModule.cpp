/*
 * Makes the render component types known by name and gives a world its render system. The type
 * registry is one shared instance while the render system belongs to a world, so the two steps are
 * handled separately.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/AtmosphereOverride.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneryChunk.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Terrain.h"

namespace engine {

RenderSystem& installRender(World& world, RenderOptions options) {
    // Registration runs on every call, even for a world that already has its system, so adding a
    // type again must stay harmless.
    auto& types = TypeRegistry::instance();
    types.add<MeshRenderer>("MeshRenderer");
    types.add<Camera>("Camera");
    types.add<Light>("Light");
    types.add<RenderSettings>("RenderSettings");
    types.add<AtmosphereOverride>("AtmosphereOverride");
    types.add<ParticleSystem>("ParticleSystem");
    types.add<LineRenderer>("LineRenderer");
    types.add<ScopeOverlay>("ScopeOverlay");
    types.add<ModelInstance>("ModelInstance");
    types.add<Terrain>("Terrain");
    types.add<ContactShadow>("ContactShadow");
    types.add<StaticBatch>("StaticBatch");
    types.add<SceneryChunk>("SceneryChunk");
    // Options count just on the first call for a world: asking for Window after a Null install
    // still returns the Null system.
    if (auto* existing = world.system<RenderSystem>()) return *existing;
    return world.addSystem<RenderSystem>(options);
}

}  // namespace engine
