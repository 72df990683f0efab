#pragma once

#include "engine/render/FrameStats.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;
class GameObject;

// The F1 window for developers: frame time, draw calls, the scene's objects (with their active
// flags), a switch between the environments of sky.json, panels added by the app, and every
// component's onDebugDraw. Drawn with ImGui windows on top of everything.
class DeveloperOverlay {
public:
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    void toggle() { visible_ = !visible_; }

    void addPanel(std::string title, std::function<void()> draw);
    // A line shown over the game for a few seconds, overlay or not (a file written, say).
    void notify(std::string text, float seconds = 5.0f);
    const std::string& notice() const { return notice_; }
    // Needs a current ImGui frame.
    void draw(World& world, const FrameStats& stats, float frameSeconds, const std::string& device);

private:
    void drawObject(GameObject& go);
    void drawNotice(float frameSeconds);

    struct Panel {
        std::string title;
        std::function<void()> draw;
    };
    bool visible_ = false;
    float smoothedFrame_ = 0;
    std::vector<Panel> panels_;
    std::string notice_;
    float noticeLeft_ = 0;
};

}  // namespace engine
