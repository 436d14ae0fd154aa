#pragma once

#include "platform/runtime/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Metagame::Offers {

// The weighted pick of the offers: its own generator, seeded from the clock when created, so one pass of the
// filter draws from one sequence. Tests replace the factory to seed it.
class WeightRandom {
public:
    using Factory = std::function<std::unique_ptr<WeightRandom>()>;

    // Seeded with the low 32 bits of the tick count of the device's local time now.
    WeightRandom();
    explicit WeightRandom(std::uint32_t seed);

    // The index drawn with the probability of its weight over the total; -1 when the total is 0 or there are no
    // weights. A weight of 0 is never drawn.
    int Choose(const std::vector<std::int32_t>& weights);

    // What the offers use to make one; the clock-seeded constructor unless a factory is set. An empty factory
    // puts the default back.
    static std::unique_ptr<WeightRandom> Create();
    static void SetFactory(Factory factory);

private:
    Runtime::Random _random;
};

} // namespace Metagame::Offers
