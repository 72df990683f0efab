#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seeded generator for the game; tests reseed it to replay a run.
class Random {
public:
    static void seed(std::uint32_t s);
    // Inclusive at both ends.
    static float range(float a, float b);
    // Integer in [a, b), like picking an index.
    static int rangeInt(int a, int b);
    static float value();  // [0, 1]

private:
    static std::mt19937& engine();
};

}  // namespace engine
