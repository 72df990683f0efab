#pragma once

#include "engine/core/CallList.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

enum class FuzzKind : int { First = 0, Second = 1 };
RIDGELINE_ENUM_NAMES(FuzzKind, {"First", 0}, {"Second", 1})

// A plain struct inside a component, read through its own reflection.
struct FuzzEntry {
    int count = 0;
    float weight = 0;
    std::string label;
    engine::Ref<engine::GameObject> target;

    static void reflect(engine::StructReflection<FuzzEntry>& r);
};

// One field of every kind the scene loader can read, so the fuzzer reaches each field reader
// without the game's own component types (which only build with the game's compiler).
class FuzzFields : public engine::Component {
public:
    bool flag = false;
    int number = 0;
    std::uint32_t bits = 0;
    std::int64_t wide = 0;
    float amount = 0;
    double precise = 0;
    std::string text;
    FuzzKind kind = FuzzKind::First;
    engine::Vec2 flat{0};
    engine::Vec3 point{0};
    engine::Vec4 corner{0};
    engine::Quat turn{1, 0, 0, 0};
    engine::Color colour;
    engine::LayerMask layers;
    std::vector<int> numbers;
    std::vector<std::vector<float>> grid;
    std::vector<FuzzEntry> entries;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> place;
    engine::Ref<FuzzFields> peer;
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::CallList onCall;

    void Touch() {}
    void TouchInt(int) {}
    void TouchObject(engine::GameObject*) {}

    static void reflect(engine::Reflection<FuzzFields>& r);
};

}  // namespace fuzz
