/*
 * Moves a focus ring between buttons with a game pad and clicks the focused one. Each update
 * rebuilds the list of focusable buttons, drops a focus that is no longer in it, then reads a
 * direction and a press key. That list also decides whether the pad belongs to the menus. Only the
 * focus and the last stick position carry over between updates.
 */
#include "engine/ui/MenuFocus.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuKeys.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kStickPush = 0.5f;

Vec2 centre(Button& b) {
    auto* r = b.gameObject().getComponent<RectTransform>();
    return r ? r->screenRect().center() : Vec2(0);
}

bool isListed(const Button& b, const std::vector<std::string>& names) {
    const GameObject& go = b.gameObject();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return go.tag() == n || go.name() == n; });
}

// One step of the stick: it must come back under the push before it steps again.
float stickStep(float now, float was) {
    // With the push at 0.5, readings of 0.2, 0.6 and 0.9 step once, at 0.6.
    if (std::abs(now) < kStickPush || std::abs(was) >= kStickPush) return 0.0f;
    return now > 0 ? 1.0f : -1.0f;
}

}  // namespace

MenuFocus MenuFocus::fromJson(const nlohmann::json& doc) {
    MenuFocus f;
    const nlohmann::json pad =
        doc.is_object() ? doc.value("pad", nlohmann::json::object()) : nlohmann::json();
    // A document or pad entry that is not an object gives an empty focus; when pad is merely
    // missing, defaultButtons is still read.
    if (!pad.is_object()) return f;
    f.upKeys = MenuKeys::names(pad, "up");
    f.downKeys = MenuKeys::names(pad, "down");
    f.leftKeys = MenuKeys::names(pad, "left");
    f.rightKeys = MenuKeys::names(pad, "right");
    f.pressKeys = MenuKeys::names(pad, "press");
    f.stickX = pad.value("stickX", std::string());
    f.stickY = pad.value("stickY", std::string());
    f.unfocusable = MenuKeys::names(pad, "unfocusable");
    f.defaultButtons = MenuKeys::names(doc, "defaultButtons");
    return f;
}

std::vector<Button*> MenuFocus::candidates(World& world, UiTree& tree) const {
    std::vector<Button*> out;
    for (const UiNode& n : tree.nodes()) {
        auto* b = dynamic_cast<Button*>(n.target);
        if (!b || !b->interactable || !b->isActiveAndEnabled() || isListed(*b, unfocusable)) continue;
        // A button whose centre belongs to another handler is left out, so the ring goes only
        // where a pointer could press.
        if (tree.handlerAt(world, n.screenRect.center()) == b) out.push_back(b);
    }
    return out;
}

Vec2 MenuFocus::direction(InputSystem& input) {
    const DeviceState& d = input.devices();
    auto pressed = [&](const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            if (d.keyPressed(k)) return true;
        }
        return false;
    };
    Vec2 dir(0);
    if (pressed(upKeys)) dir.y += 1;
    if (pressed(downKeys)) dir.y -= 1;
    if (pressed(leftKeys)) dir.x -= 1;
    if (pressed(rightKeys)) dir.x += 1;
    // The pad reports y down while screen positions run up, hence the minus.
    const Vec2 stick(stickX.empty() ? 0.0f : d.padAxis(stickX), stickY.empty() ? 0.0f : -d.padAxis(stickY));
    if (dir == Vec2(0)) dir = {stickStep(stick.x, stickWas_.x), stickStep(stick.y, stickWas_.y)};
    // Stored even when keys decided the move, so a stick already held over does not count as a
    // fresh push once the keys are let go.
    stickWas_ = stick;
    return dir;
}

// The nearest button ahead, favouring those in line with the move over those off to the side.
Button* MenuFocus::nearest(const std::vector<Button*>& from, Button& at, Vec2 dir) {
    const Vec2 origin = centre(at);
    const Vec2 ahead = glm::normalize(dir);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : from) {
        if (b == &at) continue;
        const Vec2 to = centre(*b) - origin;
        const float along = glm::dot(to, ahead);
        // Drops buttons behind, level with, or at most one pixel ahead of the origin.
        if (along <= 1.0f) continue;
        const float aside = std::abs(to.x * ahead.y - to.y * ahead.x);
        // Moving right, a button at (100, 0) scores 100 and one at (60, 30) scores 60 + 60 = 120,
        // so the farther one in line wins.
        const float score = along + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

void MenuFocus::update(World& world, UiTree& tree, InputSystem& input) {
    const std::vector<Button*> all = candidates(world, tree);
    // Set before the early return, so the pad is handed back once no focusable button is left.
    input.setPadForMenus(!all.empty());
    if (focus_ && std::find(all.begin(), all.end(), focus_.get()) == all.end()) focus_.reset();
    if (all.empty()) return;

    const Vec2 dir = direction(input);
    std::string press;
    for (const std::string& k : pressKeys) {
        if (input.devices().keyPressed(k)) press = k;
    }
    if (dir == Vec2(0) && press.empty()) return;
    if (!focus_) {
        // The first touch of the pad shows where the ring is: on the screen's default button if it has one.
        Button* start = MenuKeys::reachable(world, tree, defaultButtons);
        // This first input only places the ring: a press key is neither claimed nor turned into a
        // click.
        focus_.reset(start ? start : all.front());
        return;
    }
    if (dir != Vec2(0)) {
        if (Button* next = nearest(all, *focus_, dir)) focus_.reset(next);
    }
    // Comes after the move, so a direction and a press in the same update click the newly focused
    // button.
    if (!press.empty()) {
        input.claimKey(press);
        focus_->click();
    }
}

}  // namespace engine
