#include "metagame/offers/WeightRandom.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/ResetHooks.h"

#include <utility>

namespace Metagame::Offers {
namespace {

WeightRandom::Factory& InstalledFactory() {
    static WeightRandom::Factory factory;
    static const Runtime::ResetHooks::Registration reset("WeightRandom", [] { factory = nullptr; });
    return factory;
}

} // namespace

WeightRandom::WeightRandom()
    : WeightRandom(static_cast<std::uint32_t>(Runtime::DateTime::Now().Ticks() & 0xFFFFFFFFLL)) {}

WeightRandom::WeightRandom(std::uint32_t seed)
    : _random(seed) {}

int WeightRandom::Choose(const std::vector<std::int32_t>& weights) {
    // 64 bits: a table's weights may add up past the 32-bit range.
    std::int64_t total = 0;
    for (const std::int32_t weight : weights)
        total += weight;
    std::int64_t r = 0;
    if (total > 0) {
        // Runtime::Random draws ints; a total past their range is clamped, which only shifts the last weights.
        const int upper = total > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(total);
        r = _random.Range(0, upper);
    }
    std::int64_t before = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const std::int64_t after = before + weights[i];
        if (before <= r && r < after)
            return static_cast<int>(i);
        before = after;
    }
    return -1;
}

std::unique_ptr<WeightRandom> WeightRandom::Create() {
    const Factory& factory = InstalledFactory();
    return factory ? factory() : std::make_unique<WeightRandom>();
}

void WeightRandom::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

} // namespace Metagame::Offers
