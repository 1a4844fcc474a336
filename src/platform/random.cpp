/*
 * Derives ints, floats, fractions and guids from `next`, which steps one 64-bit state, so the seed
 * and the order of calls fix every result. A guid takes two steps, and an empty int range takes
 * none.
 */
#include "platform/random.h"

#include <fmt/core.h>

#include <random>

namespace zentiq::platform {

// SplitMix64. The standard distributions are avoided because they differ from one library to the next.
uint64_t RandomGenerator::next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::range(int min, int max) {
    if (max <= min)
        return min;
    // Widened before subtracting, as the distance may not fit an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(next() % count));
}

float RandomGenerator::range(float min, float max) {
    return min + static_cast<float>(fraction()) * (max - min);
}

double RandomGenerator::fraction() {
    // The upper 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

std::string RandomGenerator::guid() {
    // Drawn in separate statements, because the evaluation order of function arguments is
    // unspecified and could change the guid a seed gives.
    const uint64_t high = next();
    const uint64_t low = next();
    // Version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

uint64_t Random::unpredictableSeed() {
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
}

} // namespace zentiq::platform
