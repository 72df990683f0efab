/*
 * Keeps the player's key choices in step between the settings store and the input system. Stored
 * JSON is read into overrides, checked against the default buttons and handed to the input system;
 * a rebind edits those overrides, stores them and applies them again. Listeners of onChanged read
 * the result back through keysOf, so the event is raised last. Keys come in two kinds, pad and the
 * rest, told apart by their prefix alone.
 */
#include "game/front/menus/ControlBindings.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Settings.h"
#include "game/base/state/SavedSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace game {

namespace {

using ButtonKeys = engine::InputSystem::ButtonKeys;

ButtonKeys readStored(const engine::InputBindings& defaults) {
    ButtonKeys overrides;
    const std::string text = engine::settings().getString(ControlBindings::kKey, "");
    if (text.empty()) return overrides;
    // The false turns parse exceptions off: malformed text gives a discarded value, which fails
    // the is_object test just as a valid array or number does.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::log::warnf("settings: stored '{}' is not an object of key lists; using the default keys",
                           ControlBindings::kKey);
        return overrides;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const bool known = defaults.buttons.contains(it.key());
        // One element that is not a string rejects the whole list, since the conversion below
        // would throw on it. An empty array passes, because all_of holds for an empty range.
        const bool keys = it.value().is_array() && std::all_of(it.value().begin(), it.value().end(),
                                                               [](const auto& k) { return k.is_string(); });
        if (!known || !keys) {
            engine::log::warnf("settings: stored '{}' has a bad entry '{}'; it keeps its default keys",
                               ControlBindings::kKey, it.key());
            continue;
        }
        overrides[it.key()] = it.value().get<std::vector<std::string>>();
    }
    return overrides;
}

void writeStored(const ButtonKeys& overrides) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [name, keys] : overrides) doc[name] = keys;
    engine::settings().setString(ControlBindings::kKey, doc.dump());
    engine::settings().save();
}

std::string shown(const std::string& key) {
    if (key == "mouse 0") return "LEFT CLICK";
    if (key == "mouse 1") return "RIGHT CLICK";
    if (key == "mouse 2") return "MIDDLE CLICK";
    // Cuts the four characters of the prefix, so "pad a" shows as "A".
    std::string s = ControlBindings::isPadKey(key) ? key.substr(4) : key;
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

}  // namespace

bool ControlBindings::isPadKey(const std::string& key) {
    return key.rfind("pad ", 0) == 0;
}

void ControlBindings::applyStored(engine::World& world) {
    engine::InputSystem* input = engine::InputSystem::of(world);
    if (!input) return;
    input->setButtonOverrides(readStored(input->defaultBindings()));
    onChanged.raise();
}

void ControlBindings::rebind(engine::World& world, const std::vector<std::string>& buttons,
                             const std::string& key) {
    engine::InputSystem* input = engine::InputSystem::of(world);
    if (!input) return;
    // Starting from the stored overrides keeps earlier changes to other buttons, because the whole
    // object is rewritten below.
    ButtonKeys overrides = readStored(input->defaultBindings());
    const bool pad = isPadKey(key);
    for (const std::string& button : buttons) {
        auto current = input->bindings().buttons.find(button);
        if (current == input->bindings().buttons.end()) continue;
        std::vector<std::string> keys;
        for (const std::string& k : current->second)
            if (isPadKey(k) != pad) keys.push_back(k);
        // Binding "k" to a button that has "mouse 0" and "pad a" drops "mouse 0", keeps "pad a"
        // and ends as "pad a", "k". The same key on another button is left there.
        keys.push_back(key);
        overrides[button] = std::move(keys);
    }
    writeStored(overrides);
    input->setButtonOverrides(overrides);
    onChanged.raise();
}

void ControlBindings::resetToDefaults(engine::World& world) {
    // With the key gone readStored returns no overrides, so the defaults also hold at the next
    // applyStored. This happens even when the world has no input system.
    engine::settings().deleteKey(kKey);
    engine::settings().save();
    if (engine::InputSystem* input = engine::InputSystem::of(world)) input->setButtonOverrides({});
    onChanged.raise();
}

std::vector<std::string> ControlBindings::keysOf(engine::World& world, const std::string& button, bool pad) {
    std::vector<std::string> keys;
    const engine::InputSystem* input = engine::InputSystem::of(world);
    if (!input) return keys;
    auto it = input->bindings().buttons.find(button);
    if (it == input->bindings().buttons.end()) return keys;
    for (const std::string& k : it->second)
        if (isPadKey(k) == pad) keys.push_back(k);
    return keys;
}

std::string ControlBindings::describe(const std::vector<std::string>& keys) {
    if (keys.empty()) return "-";
    std::string text;
    for (const std::string& k : keys) text += (text.empty() ? "" : " / ") + shown(k);
    return text;
}

}  // namespace game
