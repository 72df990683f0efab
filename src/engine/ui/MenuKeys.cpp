/*
 * Turns a confirm or back key into a click on a button found by tag or name. Unusable documents
 * leave the lists empty, and update() then does nothing. Otherwise it picks one key, looks for a
 * reachable button among that key's names, and claims the key before clicking.
 */
#include "engine/ui/MenuKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

bool answersTo(const Button& b, const std::vector<std::string>& names) {
    const GameObject& go = b.gameObject();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return !n.empty() && (go.tag() == n || go.name() == n); });
}

}  // namespace

std::vector<std::string> MenuKeys::names(const nlohmann::json& doc, const char* key) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    // A document that is not an object also ends here, since find() then returns end(). Inside the
    // array, entries that are not strings are skipped.
    if (it == doc.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

MenuKeys MenuKeys::fromJson(const nlohmann::json& doc) {
    MenuKeys k;
    if (!doc.is_object()) return k;
    k.confirmKeys = names(doc, "confirmKeys");
    k.backKeys = names(doc, "backKeys");
    k.defaultButtons = names(doc, "defaultButtons");
    k.backButtons = names(doc, "backButtons");
    return k;
}

nlohmann::json MenuKeys::read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        log::debugf("{}: not there; keys and the pad press no buttons", file.string());
        return nullptr;
    }
    std::ifstream in(file);
    // Exceptions are off, so bad JSON comes back as a discarded value, which the object check
    // below catches along with a file that didn't open.
    nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        log::errorf("{}: cannot be read as JSON; keys and the pad press no buttons", file.string());
        return nullptr;
    }
    return doc;
}

Button* MenuKeys::reachable(World& world, UiTree& tree, const std::vector<std::string>& names) {
    const std::vector<UiNode>& nodes = tree.nodes();
    // Walks from the back so that the topmost match wins; the order of `names` has no say.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* b = dynamic_cast<Button*>(it->target);
        if (!b || !b->interactable || !b->isActiveAndEnabled() || !answersTo(*b, names)) continue;
        if (tree.handlerAt(world, it->screenRect.center()) == b) return b;
    }
    return nullptr;
}

bool MenuKeys::pressedAny(const InputSystem& input, const std::vector<std::string>& keys,
                          std::string& which) {
    for (const std::string& k : keys) {
        // A key claimed earlier is passed over, so one press does not work twice.
        if (input.devices().keyPressed(k) && !input.devices().keyClaimed(k)) {
            which = k;
            return true;
        }
    }
    return false;
}

void MenuKeys::update(World& world, UiTree& tree, InputSystem& input) const {
    std::string key;
    const std::vector<std::string>* names = nullptr;
    // Confirm goes first: if both kinds are pressed, the back key is not tried, even when no
    // default button is reachable.
    if (pressedAny(input, confirmKeys, key)) {
        names = &defaultButtons;
    } else if (pressedAny(input, backKeys, key)) {
        names = &backButtons;
    } else {
        return;
    }
    Button* b = reachable(world, tree, *names);
    // With nothing to click, the key stays unclaimed for other readers.
    if (!b) return;
    input.claimKey(key);
    b->click();
}

}  // namespace engine
