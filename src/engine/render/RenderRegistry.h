#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

class World;
class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class LineRenderer;
class ScopeOverlay;
class RenderSettings;
class AtmosphereOverride;
class ContactShadow;
class Terrain;

// The drawable components that are active and enabled, in the order they were enabled. Components
// enlist in onEnable and leave in onDisable, so a frame never walks the whole scene.
class RenderRegistry {
public:
    // The registry of the world's render system; null when render is not installed.
    static RenderRegistry* of(World& world);

    template <typename T>
    void add(T* c) {
        auto& v = list<T>();
        if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    }
    template <typename T>
    void remove(T* c) {
        std::erase(list<T>(), c);
    }
    template <typename T>
    const std::vector<T*>& all() const {
        return std::get<std::vector<T*>>(lists_);
    }

private:
    template <typename T>
    std::vector<T*>& list() {
        return std::get<std::vector<T*>>(lists_);
    }

    std::tuple<std::vector<Camera*>, std::vector<MeshRenderer*>, std::vector<Light*>,
               std::vector<ParticleSystem*>, std::vector<LineRenderer*>, std::vector<ScopeOverlay*>,
               std::vector<RenderSettings*>, std::vector<AtmosphereOverride*>, std::vector<ContactShadow*>,
               std::vector<Terrain*>>
        lists_;
};

// Enlists or removes a component with its world's registry, if there is one.
template <typename T>
void enlist(T* c, World& world) {
    if (RenderRegistry* r = RenderRegistry::of(world)) r->add(c);
}
template <typename T>
void delist(T* c, World& world) {
    if (RenderRegistry* r = RenderRegistry::of(world)) r->remove(c);
}

}  // namespace engine
