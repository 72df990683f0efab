/*
 * Fits canvases to the screen and puts a world's root canvases in drawing order. Enabling and
 * disabling keep a shared list current, which ordered() filters and sorts afresh on each call. The
 * layout step and size() both go through scaleFactor(), so the object's scale and its size in
 * canvas units agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shared by all worlds, so a reader must filter by world; the pointers are not owned and leave in
// onDisable().
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the world root down: orders canvases the way the hierarchy lists them.
std::vector<int> hierarchyKey(const Transform& t) {
    std::vector<int> key;
    const Transform* node = &t;
    // Indices are collected leaf first, hence the reverse at the end: child 2 of root 1 gives {1,
    // 2}, which sorts after {0, 5}.
    for (; node->parent(); node = node->parent()) key.push_back(node->siblingIndex());
    const auto& roots = node->gameObject().world().roots();
    auto it = std::find(roots.begin(), roots.end(), &node->gameObject());
    key.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    if (scaleMode == CanvasScaleMode::Expand) {
        // With a 1280x720 reference and a 1920x720 safe area the fits are 1.5 and 1, so the factor
        // is 1. The floor keeps it above zero for an empty area, since size() divides by it.
        Vec2 fit = Screen::safeArea().size() / referenceResolution;
        return std::max(1e-3f, std::min(fit.x, fit.y));
    }
    Vec2 screen = Screen::size();
    // Blending logs makes doubling and halving cancel out: a width ratio of 2 and a height ratio
    // of 0.5, matched at 0.5, give a factor of 1.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(math::lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->gameObject().getComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::applyLayout() {
    if (!isRootCanvas()) return;
    auto* rect = getComponent<RectTransform>();
    Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
    float z = transform().position().z;
    transform().setPosition(Vec3(Screen::size() * pivot, z));
    float f = scaleFactor();
    transform().setLocalScale(Vec3(f, f, 1));
    if (rect) rect->syncFromCanvas();
}

void Canvas::onEnable() {
    enabledCanvases().push_back(this);
}

void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
}

std::vector<Canvas*> Canvas::ordered(const World& world) {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : enabledCanvases()) {
        if (&c->world() == &world && c->isRootCanvas()) keyed.emplace_back(hierarchyKey(c->transform()), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortOrder != b.second->sortOrder) return a.second->sortOrder < b.second->sortOrder;
        return a.first < b.first;
    });
    std::vector<Canvas*> out;
    out.reserve(keyed.size());
    for (auto& [key, c] : keyed) out.push_back(c);
    return out;
}

void Canvas::reflect(Reflection<Canvas>& r) {
    r.field("scaleMode", &Canvas::scaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("constantScale", &Canvas::constantScale)
        .field("sortOrder", &Canvas::sortOrder);
}

}  // namespace engine
