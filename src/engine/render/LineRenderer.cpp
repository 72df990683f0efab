/*
 * Stores the points and material of a line and enlists it with its world while it is enabled.
 * Indexes are checked on both reading and writing, so a bad one cannot touch memory outside the
 * list. The material comes from a slot that falls back to one default shared by all lines until
 * material() gives this line its own copy.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>

namespace engine {

void LineRenderer::setPositionCount(int n) {
    // A negative count clears the list. Growing keeps the existing points, and shrinking drops
    // them from the end.
    positions.resize(static_cast<std::size_t>(std::max(0, n)), Vec3(0));
}

void LineRenderer::setPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        log::warnf("{}: line point {} is outside 0..{}", gameObject().name(), index, positionCount() - 1);
        return;
    }
    positions[static_cast<std::size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    // Unlike setPosition, an out-of-range read gives the origin without a warning.
    if (index < 0 || index >= positionCount()) return Vec3(0);
    return positions[static_cast<std::size_t>(index)];
}

Vec3 LineRenderer::worldPoint(int index) const {
    Vec3 p = getPosition(index);
    // In object space an out-of-range index therefore gives the object's own position.
    return useWorldSpace ? p : transform().transformPoint(p);
}

const std::shared_ptr<Material>& LineRenderer::sharedMaterial() const {
    // Static because shared() returns a reference to whatever it is passed; a local would be gone
    // by the time the caller used it.
    static const std::shared_ptr<Material> fallback = [] {
        auto m = std::make_shared<Material>();
        m->name = "DefaultLine";
        m->shader = ShaderKind::Unlit;
        m->blend = BlendMode::Alpha;
        return m;
    }();
    return material_.shared(fallback);
}

Material& LineRenderer::material() {
    // The first call clones the shared material and later calls return that clone, so edits do not
    // reach other lines or the default.
    return material_.own(sharedMaterial());
}

void LineRenderer::onEnable() {
    enlist(this, world());
}
void LineRenderer::onDisable() {
    delist(this, world());
}

void LineRenderer::reflect(Reflection<LineRenderer>& r) {
    r.field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("material", &LineRenderer::material_);
}

}  // namespace engine
