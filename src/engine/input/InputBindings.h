#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class LoadContext;

// One named axis: keys push it to -1/+1, pad axes add their value, mouse motion or wheel adds
// motion x scale. Key and pad parts are clamped to -1..1; mouse motion is not, it is a distance.
struct AxisBinding {
    enum class Mouse { None, X, Y, Wheel };

    std::vector<std::string> positive;
    std::vector<std::string> negative;
    std::vector<std::string> padAxes;
    bool invert = false;  // pads report y down; the named axes read up as positive
    float deadZone = 0;
    Mouse mouse = Mouse::None;
    float scale = 1;
};

// The named buttons and axes the game reads, from data/input.json. Names are case-sensitive,
// key names are lower case (see InputEvent).
class InputBindings {
public:
    std::map<std::string, std::vector<std::string>, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;
    std::vector<std::string> backKeys;

    // Bad parts are logged as "file: JSON path: reason" and left at their defaults; the rest loads.
    static InputBindings fromJson(const nlohmann::json& doc, LoadContext& ctx);
    // A missing or unparsable file logs one error and yields no bindings: every name reads 0/false.
    static InputBindings load(const std::filesystem::path& file);
};

}  // namespace engine
