#pragma once

#include "engine/render/RenderOptions.h"

namespace engine {

class World;
class RenderSystem;

// Registers the render components ("MeshRenderer", "Camera", "Light", "RenderSettings",
// "AtmosphereOverride", "ParticleSystem", "LineRenderer", "ScopeOverlay", "ModelInstance", "Terrain",
// "ContactShadow", "StaticBatch") and adds the world's render system: GL when the options ask for a window or
// an offscreen surface and one can be made, else the null renderer. A second call returns the existing
// system.
RenderSystem& installRender(World& world, RenderOptions options = {});

}  // namespace engine
