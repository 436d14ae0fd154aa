#include "platform/runtime/Random.h"

#include <random>

namespace Runtime {

Random::Random(std::uint32_t seed) { InitState(seed); }

void Random::InitState(std::uint32_t seed) {
    // Each word from the previous one by a linear congruential step; the state is never all zero.
    constexpr std::uint32_t multiplier = 1812433253u;
    _x = seed;
    _y = _x * multiplier + 1;
    _z = _y * multiplier + 1;
    _w = _z * multiplier + 1;
}

std::uint32_t Random::Next() {
    std::uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
    return _w;
}

float Random::Value() {
    // 23 bits over their largest value: exact, and both 0 and 1 can come out.
    constexpr std::uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(Next() & mask) / static_cast<float>(mask);
}

float Random::Range(float a, float b) {
    float t = Value();
    if (t == 1.0f) return b;
    // Separate statements so that no compiler fuses them into a multiply-add, which would change the
    // last bit on some platforms.
    float span = b - a;
    float offset = t * span;
    float x = a + offset;
    // Rounding may step just past b; clamp so that the result stays within the ends.
    return (b > a) ? (x > b ? b : x) : (x < b ? b : x);
}

int Random::Range(int a, int b) {
    // Unsigned arithmetic: the span of any two ints fits, and wrapping back to int is well defined.
    auto ua = static_cast<std::uint32_t>(a);
    auto ub = static_cast<std::uint32_t>(b);
    if (a < b) return static_cast<int>(ua + Next() % (ub - ua));
    if (a > b) return static_cast<int>(ua - Next() % (ua - ub));
    return a;
}

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

} // namespace Runtime
