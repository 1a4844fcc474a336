#pragma once

#include "engine/base/instance.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace zentiq::platform {

/// A stream of random numbers that is the same for one seed on every device. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    uint64_t next();
    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int range(int min, int max);
    float range(float min, float max);
    /// From 0 up to but not including 1.
    double fraction();
    /// Lower case, as in "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
    std::string guid();

    /// A stream of its own, so that drawing from one does not shift the other.
    RandomGenerator fork() { return RandomGenerator(next()); }

    template <class List>
    void shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[range(0, count)]);
    }

private:
    uint64_t state;
};

/// The game's shared stream.
class Random : public RandomGenerator, public engine::Instance<Random> {
public:
    using RandomGenerator::RandomGenerator;

    static uint64_t unpredictableSeed();
};

} // namespace zentiq::platform
