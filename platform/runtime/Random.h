#pragma once

#include <cstdint>

namespace Runtime {

// A seedable random generator whose sequences are the same on every platform: xorshift128 with its state
// derived from one 32-bit seed, and fixed arithmetic from the raw numbers to the ranges (no standard
// distributions, whose results differ between standard libraries).
// Not synchronised: use one instance from one thread at a time.
class Random {
public:
    explicit Random(std::uint32_t seed);

    // Restarts the sequence; the same seed gives the same sequence.
    void InitState(std::uint32_t seed);

    // In [a, b], both ends included (in [b, a] when b < a).
    float Range(float a, float b);
    // In [a, b), the upper end excluded; a when a == b; in (b, a] when b < a.
    int Range(int a, int b);
    // In [0, 1], both ends included.
    float Value();

    // The process-wide generator, seeded once from the system's entropy source. Main thread only.
    static Random& Shared();

private:
    std::uint32_t Next();

    std::uint32_t _x = 0, _y = 0, _z = 0, _w = 0;
};

} // namespace Runtime
