/*
 * Covers reading input bindings from JSON, both the shipped input.json and small literal texts.
 * load takes a file, while the local parse helper hands parsed JSON to fromJson, and both report
 * problems to the log. A bad part is left out and the rest kept, whereas a file that is missing or
 * malformed gives empty bindings. One test passes such empty bindings on to an InputSystem to see
 * what the game would then read.
 */
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/InputNames.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using engine::AxisBinding;
using engine::InputBindings;

namespace {

std::filesystem::path shippedConfig() {
    return std::filesystem::path(testing_support::shippedDataDir()) / "input.json";
}

bool has(const std::vector<std::string>& keys, const std::string& k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// The name given to the context starts the logged messages, which is why the texts expected below
// begin with input.json.
InputBindings parse(const std::string& text) {
    engine::LoadContext ctx("input.json", nullptr);
    return InputBindings::fromJson(nlohmann::json::parse(text), ctx);
}

}  // namespace

TEST(InputBindings, ShippedFileDefinesEveryNameTheGameReadsWithoutErrors) {
    engine::log::Capture log;
    InputBindings b = InputBindings::load(shippedConfig());
    // Problems are logged under the file's name, so a log that never mentions it means no
    // complaint about the file.
    EXPECT_FALSE(log.contains("input.json")) << log.text();

    for (const auto& name : testing_support::playerButtonNames()) {
        auto it = b.buttons.find(name);
        ASSERT_NE(it, b.buttons.end()) << name;
        // A button can be present with an empty key list, and then nothing could press it.
        EXPECT_FALSE(it->second.empty()) << name;
    }
    for (const auto& name : testing_support::playerAxisNames()) {
        EXPECT_TRUE(b.axes.contains(name)) << name;
    }
}

TEST(InputBindings, ShippedDesktopBindings) {
    InputBindings b = InputBindings::load(shippedConfig());
    struct Case {
        std::string button;
        std::vector<std::string> keys;
    };
    for (const Case& c : std::vector<Case>{{"Fire", {"mouse 0", "space"}},
                                           {"Reload", {"r"}},
                                           {"Pause", {"escape", "ac back"}},
                                           {"Forward", {"w"}},
                                           {"Left", {"a"}},
                                           {"Back", {"s"}},
                                           {"Right", {"d"}}}) {
        // operator[] adds an empty entry for a missing name, so a button absent from the file
        // fails this check instead of crashing. Extra keys on a button are allowed; only the
        // listed ones must be there.
        for (const auto& k : c.keys) EXPECT_TRUE(has(b.buttons[c.button], k)) << c.button << " " << k;
    }
    EXPECT_TRUE(has(b.backKeys, "escape"));
    EXPECT_TRUE(has(b.backKeys, "ac back"));
    EXPECT_EQ(b.axes["Mouse Scroll Wheel"].mouse, AxisBinding::Mouse::Wheel);
    EXPECT_EQ(b.axes["Mouse X"].mouse, AxisBinding::Mouse::X);
    EXPECT_EQ(b.axes["Mouse Y"].mouse, AxisBinding::Mouse::Y);
    EXPECT_TRUE(has(b.axes["Joystick Move X"].padAxes, "pad leftx"));
    EXPECT_TRUE(has(b.axes["Joystick Move Y"].positive, "w"));
    EXPECT_TRUE(has(b.axes["Joystick Look X"].padAxes, "pad rightx"));
    EXPECT_TRUE(has(b.axes["Xbox R Trigger"].padAxes, "pad righttrigger"));
    EXPECT_TRUE(has(b.axes["Xbox Dpad X"].positive, "pad dpright"));
    EXPECT_TRUE(has(b.axes["Xbox Dpad Y"].negative, "pad dpdown"));
}

TEST(InputBindings, BadPartsAreLoggedWithTheirPathAndTheRestLoads) {
    // leftOutButton is null in rows where the bad part is not a button.
    struct Case {
        const char* json;
        const char* logged;
        const char* leftOutButton;
    };
    // Each row pairs one bad part with a good Reload: a wrong type, a bad list element, an unknown
    // mouse axis, a dead zone of 2 or an unknown field. Reload is written as "R", "r" or ["r"] and
    // must always end up as a list holding r, so a lone string counts as a one-key list and key
    // names are lowered.
    const Case cases[] = {
        {R"({"buttons": {"Fire": 5, "Reload": "R"}})", "input.json: /buttons/Fire:", "Fire"},
        {R"({"buttons": {"Fire": ["space", 3], "Reload": ["r"]}})", "input.json: /buttons/Fire:", "Fire"},
        {R"({"buttons": {"Reload": "r"}, "axes": {"Mouse X": {"mouse": "z", "scale": 0.5}}})",
         "input.json: /axes/Mouse X/mouse:", nullptr},
        {R"({"buttons": {"Reload": "r"}, "axes": {"Mouse X": {"scale": "big", "mouse": "x"}}})",
         "input.json: /axes/Mouse X/scale:", nullptr},
        {R"({"buttons": {"Reload": "r"}, "axes": {"Mouse X": {"deadZone": 2, "mouse": "x"}}})",
         "input.json: /axes/Mouse X/deadZone:", nullptr},
        {R"({"buttons": {"Reload": "r"}, "axes": {"Mouse X": {"mouse": "x", "turbo": 1}}})",
         "input.json: /axes/Mouse X/turbo:", nullptr},
        {R"({"buttons": {"Reload": "r"}, "axs": {}})", "input.json: /axs:", nullptr},
        {R"({"buttons": {"Reload": "r"}, "backKeys": {"a": 1}})", "input.json: /backKeys:", nullptr},
    };
    for (const Case& c : cases) {
        engine::log::Capture log;
        InputBindings b = parse(c.json);
        EXPECT_TRUE(log.contains(c.logged)) << c.json << "\n" << log.text();
        EXPECT_EQ(b.buttons["Reload"], std::vector<std::string>{"r"}) << c.json;
        // One bad element drops the whole button: ["space", 3] does not leave Fire bound to space
        // alone.
        if (c.leftOutButton) {
            EXPECT_FALSE(b.buttons.contains(c.leftOutButton)) << c.json;
        }
    }
}

TEST(InputBindings, AnAxisKeepsItsGoodFieldsWhenOneIsBad) {
    engine::log::Capture log;
    InputBindings b = parse(R"({"axes": {"Mouse X": {"mouse": "z", "scale": 0.5}}})");
    // The refused mouse value falls back to None, while the scale beside it is still taken.
    EXPECT_EQ(b.axes["Mouse X"].scale, 0.5f);
    EXPECT_EQ(b.axes["Mouse X"].mouse, AxisBinding::Mouse::None);
}

TEST(InputBindings, UnreadableFileLeavesEveryInputIdle) {
    testing_support::TempDir dir;
    // The outermost brace is never closed, so the text ends in the middle of the document.
    dir.write("input.json", R"({"buttons": {"Fire": ["space"]})");
    InputBindings b;
    {
        engine::log::Capture log;
        b = InputBindings::load(dir / "input.json");
        EXPECT_TRUE(log.contains((dir / "input.json").string())) << log.text();
        EXPECT_TRUE(log.contains("not valid JSON")) << log.text();
    }
    EXPECT_TRUE(b.buttons.empty());

    engine::World world;
    // The bindings are moved into the system, so they had to be checked for emptiness before this
    // point.
    auto& input = world.addSystem<engine::InputSystem>(std::move(b));
    input.useScriptedInput().press("space");
    world.tick(1.0f / 60);
    // Fire has no keys left to press it, but the raw key state does not depend on bindings and
    // still reads down.
    EXPECT_FALSE(engine::Input::getButtonDown("Fire"));
    EXPECT_TRUE(engine::Input::getKey("space"));

    // A missing file ends the same way as a malformed one, with a logged message and empty
    // bindings.
    engine::log::Capture missing;
    InputBindings none = InputBindings::load(dir / "absent.json");
    EXPECT_TRUE(missing.contains("absent.json")) << missing.text();
    EXPECT_TRUE(none.axes.empty());
}
