#pragma once

#include <cstdint>

namespace Halvo::Core::Asyncs::Internal {

// Which counter of a queue decides when an entry is due.
enum class TimeMode {
    None = 0,     // at the next pass, unconditionally
    Scaled = 1,   // scaled time
    Unscaled = 2, // unscaled (real) time
    Frames = 3,   // pass count
};

// The clock triple of one timeline queue. Times are integers so that due tests are exact comparisons; every
// counter wraps modulo 2^64.
struct CurrentTime {
    // Units per second (65535, not 65536).
    static constexpr std::uint64_t timeResolution = 65535;

    std::uint64_t frame = 0;
    std::uint64_t time = 0;         // scaled, in 1/65535 s
    std::uint64_t unscaledTime = 0; // real, in 1/65535 s

    // Seconds to units: the single-precision product, rounded to the nearest unit with halves going to the even
    // neighbour. A negative value keeps its two's-complement bits; NaN gives 0, values beyond 64 bits saturate.
    static std::uint64_t FromSeconds(float seconds);

    // The counter `mode` compares; 0 for None.
    std::uint64_t GetTime(TimeMode mode) const;

    friend CurrentTime operator+(const CurrentTime& a, const CurrentTime& b) {
        return {a.frame + b.frame, a.time + b.time, a.unscaledTime + b.unscaledTime};
    }
    friend bool operator==(const CurrentTime&, const CurrentTime&) = default;
};

} // namespace Halvo::Core::Asyncs::Internal
