#pragma once

#include "engine/core/UiRect.h"
#include "engine/render/ImGuiLayer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

// The layout check every screen must pass at every shape: what a player can press or read stays in the
// screen's safe area, and no two such things cover each other.
namespace screen_layout {

struct Shape {
    int width;
    int height;
    const char* aspect;
};

// 4:3, 16:10, 16:9, 19.5:9 and 20:9, from 800x600 up to 3840x2160.
const std::vector<Shape>& shapes();

// Something a player presses or reads, as laid out now.
struct Item {
    std::string path;
    engine::UiRect rect;  // screen pixels, origin bottom-left
    bool text = false;
    // A picture or panel drawn over part of this text, which the player then cannot read.
    std::string coveredBy;
};

class Checker {
public:
    // The items of the layer the player sees on top: everything drawn after the last widget that
    // covers the whole screen and catches pointers (a dialog's backdrop hides what lies under it).
    // Adverts count as items: a banner covers what it is laid over.
    std::vector<Item> items(engine::World& world);
    // One line per fault in what `items` finds now, each naming `view` and the screen size.
    std::vector<std::string> faults(engine::World& world, const std::string& view);
    // `faults` at every shape, `settle` run after each resize (a frame, so that what places itself by
    // the screen's size has done so); the screen is left at the game's default size.
    std::vector<std::string> faultsAtEveryShape(engine::World& world, const std::string& view,
                                                const std::function<void()>& settle);

private:
    engine::ImGuiLayer fonts_;
};

}  // namespace screen_layout
