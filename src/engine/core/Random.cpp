/*
 * Draws all values from one shared generator, so each call advances the same sequence.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::engine() {
    // The fixed seed makes unseeded runs repeat.
    static std::mt19937 gen(12345u);
    return gen;
}

void Random::seed(std::uint32_t s) { engine().seed(s); }

float Random::value() {
    // Dividing by max includes 1.0 itself.
    return static_cast<float>(engine()()) / static_cast<float>(std::mt19937::max());
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::rangeInt(int a, int b) {
    if (b <= a) return a;
    // This distribution includes both ends, hence b - 1.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(engine());
}

}  // namespace engine
