/*
 * Turns the raw events of one input source into named buttons and axes that hold still for a
 * frame. frameStart() polls the source, applies the events to the device state and settles both
 * maps, and button(), buttonDown(), buttonUp() and axis() only look up the result. Claiming a key
 * or handing the pad to menus changes which keys count, so both settle again at once against the
 * same previous-frame state. backHeld() and backPressed() skip the maps and ask the devices
 * directly, under the same claim and menu rules.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// A function-local static is built on first use, so setConfigFile() works even while other statics
// are still being set up.
std::filesystem::path& configOverride() {
    static std::filesystem::path file;
    return file;
}

// A pad axis at or under this is let go.
constexpr float kPadAxisRest = 0.1f;

// Values past the dead zone are not rescaled: with a dead zone of 0.2, 0.15 reads 0 and 0.5 stays
// 0.5.
float applyDeadZone(float v, float deadZone) {
    return std::fabs(v) <= deadZone ? 0.0f : v;
}

}  // namespace

// defaults_ is declared before bindings_, so the copy is taken before the argument is moved from.
InputSystem::InputSystem(InputBindings bindings) : defaults_(bindings), bindings_(std::move(bindings)) {}
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::of(World& world) {
    return world.system<InputSystem>();
}

void InputSystem::setConfigFile(std::filesystem::path file) {
    configOverride() = std::move(file);
}

std::filesystem::path InputSystem::configFile() {
    // An empty override counts as none, and so does an empty environment variable.
    if (!configOverride().empty()) return configOverride();
    const char* dir = std::getenv("RIDGELINE_DATA_DIR");
    return std::filesystem::path(dir && *dir ? dir : "data") / "input.json";
}

void InputSystem::setSource(std::shared_ptr<InputSource> source) {
    source_ = std::move(source);
}

ScriptedInput& InputSystem::useScriptedInput() {
    auto script = std::make_shared<ScriptedInput>();
    ScriptedInput& ref = *script;
    // source_ becomes the only owner, so the returned reference dies with the next change of
    // source.
    source_ = std::move(script);
    return ref;
}

void InputSystem::setBindings(InputBindings bindings) {
    defaults_ = bindings;
    bindings_ = std::move(bindings);
    // Dropping the settled states makes every name read 0/false until the next settle, and no name
    // of the old bindings lingers.
    buttons_.clear();
    axes_.clear();
}

void InputSystem::setButtonOverrides(const ButtonKeys& overrides) {
    // Starts from the defaults each time, so overrides replace earlier ones rather than pile up. A
    // known name with an empty key list ends up unbound.
    bindings_ = defaults_;
    for (const auto& [name, keys] : overrides) {
        auto it = bindings_.buttons.find(name);
        if (it == bindings_.buttons.end()) continue;
        it->second.clear();
        for (const std::string& key : keys) it->second.push_back(asciiLower(key));
    }
    buttons_.clear();
}

void InputSystem::frameStart(World&) {
    devices_.beginFrame();
    events_.clear();
    if (source_) source_->poll(events_);
    for (const InputEvent& e : events_) devices_.apply(e);
    // Done only here, before settling. If settleButtons() did it, a second settle in the same
    // frame would see the button as already held and lose its press.
    for (auto& [name, state] : buttons_) state.heldBefore = state.held;
    // Needs this frame's events applied first: an axis goes back to the game on the frame it comes
    // to rest.
    std::erase_if(padAxesHeldByMenus_, [this](const std::string& name) {
        return std::fabs(devices_.padAxis(name)) <= kPadAxisRest;
    });
    settleButtons();
    settleAxes();
}

void InputSystem::claimKey(std::string_view key) {
    if (devices_.keyClaimed(key)) return;
    devices_.claim(key);
    settleButtons();
    settleAxes();
}

void InputSystem::setPadForMenus(bool menus) {
    // Without this, repeating setPadForMenus(false) during play would catch a stick the player is
    // pushing and mute it until let go.
    if (menus == padForMenus_) return;
    padForMenus_ = menus;
    // A stick or trigger pushed while a menu held the pad stays the menu's until it is let go, as a
    // press that closed a screen does: no turn and no shot the moment the menu goes.
    if (!menus) {
        for (const auto& [name, value] : devices_.padAxes()) {
            if (std::fabs(value) > kPadAxisRest) padAxesHeldByMenus_.insert(name);
        }
    }
    // A button held only by a pad key reads as released once menus take the pad.
    settleButtons();
    settleAxes();
}

bool InputSystem::keyFree(const std::string& key) const {
    return !devices_.keyClaimed(key) && !(padForMenus_ && key.starts_with("pad "));
}

bool InputSystem::heldFree(const std::string& key) const {
    return devices_.keyHeld(key) && keyFree(key);
}

bool InputSystem::anyHeld(const std::vector<std::string>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](const std::string& k) { return heldFree(k); });
}

bool InputSystem::anyPressed(const std::vector<std::string>& keys) const {
    return std::any_of(keys.begin(), keys.end(),
                       [this](const std::string& k) { return devices_.keyPressed(k) && keyFree(k); });
}

// Settled from the state the previous frame ended with, so a claim made later in the frame can settle again.
void InputSystem::settleButtons() {
    for (const auto& [name, keys] : bindings_.buttons) {
        ButtonState& s = buttons_[name];
        s.held = anyHeld(keys);
        // A second key of an already held button is no new press; a tap inside one frame still is one.
        s.pressed = !s.heldBefore && (s.held || anyPressed(keys));
        // A tap inside one frame has heldBefore and held both false but pressed true, so it reads
        // down and up in the same frame.
        s.released = (s.heldBefore && !s.held) || (s.pressed && !s.held);
    }
}

float InputSystem::readAxis(const AxisBinding& a) const {
    float digital = (anyHeld(a.positive) ? 1.0f : 0.0f) - (anyHeld(a.negative) ? 1.0f : 0.0f);
    float pad = 0;
    for (const std::string& name : padForMenus_ ? std::vector<std::string>{} : a.padAxes) {
        if (padAxesHeldByMenus_.contains(name)) continue;
        float v = applyDeadZone(devices_.padAxis(name), a.deadZone);
        // The strongest axis wins instead of a sum: -0.7 and 0.5 give -0.7, which invert turns
        // into 0.7. With a positive key held as well, 1.7 is clamped to 1.
        if (std::fabs(v) > std::fabs(pad)) pad = v;
    }
    if (a.invert) pad = -pad;
    float value = std::clamp(digital + pad, -1.0f, 1.0f);
    switch (a.mouse) {
        case AxisBinding::Mouse::X:
            value += devices_.mouseDelta().x * a.scale;
            break;
        case AxisBinding::Mouse::Y:
            value += devices_.mouseDelta().y * a.scale;
            break;
        case AxisBinding::Mouse::Wheel:
            value += devices_.wheel() * a.scale;
            break;
        case AxisBinding::Mouse::None:
            break;
    }
    return value;
}

void InputSystem::settleAxes() {
    for (const auto& [name, binding] : bindings_.axes) axes_[name] = readAxis(binding);
}

bool InputSystem::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool InputSystem::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.pressed;
}

bool InputSystem::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.released;
}

float InputSystem::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool InputSystem::backHeld() const {
    return anyHeld(bindings_.backKeys);
}

bool InputSystem::backPressed() const {
    // There is no heldBefore here, so a second back key pressed while the first is held counts as
    // a new press.
    return anyPressed(bindings_.backKeys);
}

}  // namespace engine
