#pragma once

#include "engine/core/System.h"
#include "engine/input/DeviceState.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace engine {

class ScriptedInput;

// Reads the input source at the start of every frame and settles, once for the whole frame, what each
// named button and axis reads. Names the bindings do not know read 0/false.
class InputSystem : public System {
public:
    explicit InputSystem(InputBindings bindings);
    ~InputSystem() override;

    static InputSystem* of(World& world);

    // The file installInput reads: set by the app, else $RIDGELINE_DATA_DIR/input.json, else data/input.json.
    static void setConfigFile(std::filesystem::path file);
    static std::filesystem::path configFile();

    void setSource(std::shared_ptr<InputSource> source);
    // Replaces the source with a fresh script and returns it, for headless runs and tests.
    ScriptedInput& useScriptedInput();

    // New defaults; any button overrides are dropped.
    void setBindings(InputBindings bindings);
    const InputBindings& bindings() const { return bindings_; }
    const InputBindings& defaultBindings() const { return defaults_; }
    // The player's own keys for some buttons, laid over the defaults; names the defaults do not know
    // are skipped. An empty map restores the defaults.
    using ButtonKeys = std::map<std::string, std::vector<std::string>, std::less<>>;
    void setButtonOverrides(const ButtonKeys& overrides);

    void frameStart(World& world) override;

    // The UI took this key's press (a click on a widget, Enter on a default button): until the key is
    // released, the named buttons and axes bound to it do not see it, neither its press, its hold nor
    // its release. Applies from this frame on, so it is called while the frame starts.
    void claimKey(std::string_view key);
    // While a menu holds the pad, the named buttons and axes do not see its buttons and sticks.
    void setPadForMenus(bool menus);

    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    float axis(std::string_view name) const;
    bool backHeld() const;
    bool backPressed() const;

    const DeviceState& devices() const { return devices_; }
    // Everything the source gave this frame, oldest first.
    const std::vector<InputEvent>& frameEvents() const { return events_; }

private:
    struct ButtonState {
        bool heldBefore = false;  // at the end of the previous frame
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    void settleButtons();
    void settleAxes();
    float readAxis(const AxisBinding& a) const;
    bool anyHeld(const std::vector<std::string>& keys) const;
    bool anyPressed(const std::vector<std::string>& keys) const;
    bool heldFree(const std::string& key) const;
    bool keyFree(const std::string& key) const;

    InputBindings defaults_;
    InputBindings bindings_;
    std::shared_ptr<InputSource> source_;
    DeviceState devices_;
    std::vector<InputEvent> events_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_;
    bool padForMenus_ = false;
    std::set<std::string, std::less<>> padAxesHeldByMenus_;
};

}  // namespace engine
