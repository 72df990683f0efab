/*
 * Sorts an object's components into UI roles in a single loop. Each component's dynamic type is
 * looked up in a memo of role bits, and the bits decide which slots it may fill.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

// Separate bits, so one type can hold several roles.
enum Kind : std::uint8_t { kNone = 0, kRect = 1, kCanvas = 2, kGraphic = 4, kTarget = 8 };

// Keyed by the address of the dynamic type's type_info, which is stable for the life of the program:
// each component type is classified with dynamic_cast once.
std::uint8_t kindOf(Component& c) {
    // Shared by all calls and not locked, so calls must not overlap on different threads.
    static std::unordered_map<const std::type_info*, std::uint8_t> memo;
    const std::type_info* type = &typeid(c);
    auto it = memo.find(type);
    if (it != memo.end()) return it->second;
    std::uint8_t k = kNone;
    if (dynamic_cast<RectTransform*>(&c)) k |= kRect;
    if (dynamic_cast<Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<Graphic*>(&c)) k |= kGraphic;
    if (dynamic_cast<PointerTarget*>(&c)) k |= kTarget;
    // Types with no role are stored too, which spares them repeated casts.
    memo.emplace(type, k);
    return k;
}

}  // namespace

UiParts UiParts::of(const GameObject& go) {
    UiParts p;
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        std::uint8_t k = kindOf(*c);
        if (k == kNone) continue;
        // static_cast is enough because the bit was set by a dynamic_cast on the same dynamic
        // type.
        if ((k & kRect) && !p.rect) p.rect = static_cast<RectTransform*>(c);
        if ((k & kCanvas) && !p.canvas) p.canvas = static_cast<Canvas*>(c);
        // Unlike rect and canvas, a disabled graphic or target is passed over, leaving the slot
        // for a later enabled one.
        if ((k & kGraphic) && !p.graphic && c->enabled()) p.graphic = static_cast<Graphic*>(c);
        if ((k & kTarget) && !p.target && c->enabled()) p.target = static_cast<PointerTarget*>(c);
    }
    return p;
}

}  // namespace engine
