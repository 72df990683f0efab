/*
 * Works out what a player can press or read in the current UI layout, and reports where such
 * things leave the safe area or cover one another. `items` walks the laid-out nodes, taking later
 * ones as drawn on top, and drops whatever is completely hidden. `faults` turns that list into
 * text lines, and `faultsAtEveryShape` repeats this after resizing the global screen to each
 * shape. The comparisons between rectangles share a slack of one pixel.
 */
#include "ScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/ServiceOverlay.h"

#include <fmt/format.h>

#include <algorithm>

namespace screen_layout {
namespace {

// Rounding of a pixel or two is no overlap.
constexpr float kSlack = 1.0f;

// Climbs to the root and puts each name in front, giving paths such as /UI/HUD/ZoomSlider that can
// be matched against those in ScenarioPaths.h.
std::string pathOf(const engine::GameObject& go) {
    std::string path;
    for (const engine::Transform* t = &go.transform(); t; t = t->parent())
        path = "/" + t->gameObject().name() + path;
    return path;
}

// The search starts at the parent, so an object is not its own ancestor.
bool isAncestor(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

bool coversScreen(const engine::UiRect& r) {
    engine::Vec2 screen = engine::Screen::size();
    return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= screen.x - kSlack &&
           r.max.y >= screen.y - kSlack;
}

bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
    // A negative width or height means the rectangles are apart on that axis. Both must exceed the
    // slack: spans of 0 to 100 and 99.5 to 200 share half a pixel and do not count.
    float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return w > kSlack && h > kSlack;
}

bool inside(const engine::UiRect& r, const engine::UiRect& area) {
    return r.min.x >= area.min.x - kSlack && r.min.y >= area.min.y - kSlack &&
           r.max.x <= area.max.x + kSlack && r.max.y <= area.max.y + kSlack;
}

std::string describe(const engine::UiRect& r) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", r.min.x, r.min.y, r.width(), r.height());
}

// Matches only the two banner objects themselves, not their children. Without an overlay, no node
// is an advert.
bool isAdvert(const engine::UiNode& node) {
    auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
    if (!overlay) return false;
    const engine::GameObject* go = &node.rect->gameObject();
    return (overlay->banner && go == overlay->banner.get()) ||
           (overlay->largeBanner && go == &overlay->largeBanner->gameObject());
}

}  // namespace

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        {800, 600, "4:3"},     {1024, 768, "4:3"},     {1600, 1200, "4:3"},  {1280, 800, "16:10"},
        {2560, 1600, "16:10"}, {1280, 720, "16:9"},    {1920, 1080, "16:9"}, {3840, 2160, "16:9"},
        {1560, 720, "19.5:9"}, {2532, 1170, "19.5:9"}, {1600, 720, "20:9"},  {2400, 1080, "20:9"},
    };
    return all;
}

std::vector<Item> Checker::items(engine::World& world) {
    const std::vector<engine::UiNode>& nodes = engine::UiSystem::of(world)->layout(world);
    auto blocks = [](const engine::UiNode& n) {
        // An advert never hides an item here. The item stays in the list and the clash is reported
        // as an overlap; otherwise it would vanish without a fault.
        if (isAdvert(n)) return false;
        // Where a node has a target, its enabled state alone decides, so a disabled button does
        // not block even if its graphic could catch pointers.
        return n.target ? n.target->enabled()
                        : (n.graphic && n.graphic->raycastTarget && n.graphic->enabled());
    };
    // A widget drawn later that catches pointers over the whole of an item hides it: a lock over a
    // card, a dialog over its screen.
    auto hidden = [&](std::size_t index, const engine::UiRect& r) {
        const engine::GameObject& go = nodes[index].rect->gameObject();
        for (std::size_t m = index + 1; m < nodes.size(); ++m) {
            const engine::UiNode& n = nodes[m];
            // The whole item must lie under the widget. A partly covered item stays in the list,
            // so that `faults` can report it.
            if (blocks(n) && inside(r, n.screenRect) && !isAncestor(n.rect->gameObject(), go)) return true;
        }
        return false;
    };
    const float screenHeight = engine::Screen::size().y;
    std::vector<Item> out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const engine::UiNode& n = nodes[i];
        const engine::GameObject& go = n.rect->gameObject();
        bool pressable = dynamic_cast<engine::Button*>(n.target) || dynamic_cast<engine::Slider*>(n.target);
        Item item{pathOf(go), n.screenRect, false, {}};
        // A button over the whole screen acts as a backdrop and would overlap everything, so it is
        // not listed as a control. Such nodes go on as text candidates and are dropped if they
        // carry no visible text.
        if (!(pressable && !coversScreen(n.screenRect)) && !isAdvert(n)) {
            auto* text = dynamic_cast<engine::Text*>(n.graphic);
            if (!text || !text->enabled() || text->color.a <= 0) continue;
            // The drawn letters are measured instead of the text box, so a short label in a wide
            // box does not clash with its neighbours.
            item.rect = engine::TextLayout::of(n, *text, fonts_, screenHeight).ink;
            item.text = true;
            // Text that draws nothing cannot be hidden or out of place.
            if (item.rect.width() <= 0) continue;
        }
        if (hidden(i, item.rect)) continue;
        // Looks for the first later image that covers part of a text, whether or not it catches
        // pointers. Images below half opacity leave the text readable, and adverts are left to the
        // overlap check.
        for (std::size_t m = i + 1; m < nodes.size() && item.text && item.coveredBy.empty(); ++m) {
            const engine::UiNode& over = nodes[m];
            auto* image = dynamic_cast<engine::Image*>(over.graphic);
            const engine::GameObject& overGo = over.rect->gameObject();
            if (image && image->enabled() && image->color.a >= 0.5f && !isAdvert(over) &&
                !coversScreen(over.screenRect) && !isAncestor(overGo, go) &&
                overlap(item.rect, over.screenRect))
                item.coveredBy = pathOf(overGo);
        }
        out.push_back(item);
    }
    return out;
}

std::vector<std::string> Checker::faults(engine::World& world, const std::string& view) {
    std::vector<Item> found = items(world);
    const engine::UiRect safe = engine::Screen::safeArea();
    const std::string where =
        fmt::format("{} at {}x{}", view, engine::Screen::width(), engine::Screen::height());
    std::vector<std::string> out;
    // One list serves three passes, so lines come out as safe area first, then covered text, then
    // overlaps. An item can appear in more than one pass.
    for (const Item& item : found) {
        if (!inside(item.rect, safe))
            out.push_back(fmt::format("{}: {} {} leaves the safe area {}", where, item.path,
                                      describe(item.rect), describe(safe)));
    }
    for (const Item& item : found) {
        if (!item.coveredBy.empty())
            out.push_back(fmt::format("{}: {} {} is hidden behind {}", where, item.path, describe(item.rect),
                                      item.coveredBy));
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Starting after i reports each pair once and never compares an item with itself.
        for (std::size_t j = i + 1; j < found.size(); ++j) {
            const Item& a = found[i];
            const Item& b = found[j];
            // A label inside its own button, or a handle inside its slider, is one control.
            if (b.path.rfind(a.path + "/", 0) == 0 || a.path.rfind(b.path + "/", 0) == 0) continue;
            if (overlap(a.rect, b.rect))
                out.push_back(fmt::format("{}: {} {} overlaps {} {}", where, a.path, describe(a.rect), b.path,
                                          describe(b.rect)));
        }
    }
    return out;
}

std::vector<std::string> Checker::faultsAtEveryShape(engine::World& world, const std::string& view,
                                                     const std::function<void()>& settle) {
    std::vector<std::string> out;
    for (const Shape& shape : shapes()) {
        engine::Screen::setSize(shape.width, shape.height);
        if (settle) settle();
        std::vector<std::string> more = faults(world, view);
        out.insert(out.end(), more.begin(), more.end());
    }
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    // Without this run the layout would still be the one for the last shape when the caller goes
    // on to press something.
    if (settle) settle();
    return out;
}

}  // namespace screen_layout
