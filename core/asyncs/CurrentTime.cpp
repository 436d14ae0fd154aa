/*
 * Converts seconds to integer clock units and picks the counter that a time mode compares against.
 */
#include "core/asyncs/CurrentTime.h"

#include <cmath>
#include <limits>

namespace Halvo::Core::Asyncs::Internal {

namespace {

bool IsEven(double whole) {
    return std::fmod(whole, 2.0) == 0.0;
}

} // namespace

std::uint64_t CurrentTime::FromSeconds(float seconds) {
    const float product = seconds * static_cast<float>(timeResolution);
    if (std::isnan(product))
        return 0;
    // modf truncates toward zero and keeps the sign, so an exact half is caught before the general
    // rounding: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    double whole = 0;
    const double fraction = std::modf(static_cast<double>(product), &whole);
    double rounded = 0;
    if (product >= 0)
        rounded = fraction == 0.5 ? (IsEven(whole) ? whole : whole + 1) : std::floor(product + 0.5f);
    else
        rounded = fraction == -0.5 ? (IsEven(whole) ? whole : whole - 1) : std::ceil(product - 0.5f);

    // 2^63 is exact as a double but one above the int64 maximum, hence >= here and < for the
    // negative end; casting an out-of-range double would be undefined.
    constexpr double limit = 9223372036854775808.0; // 2^63
    std::int64_t units = 0;
    if (rounded >= limit)
        units = std::numeric_limits<std::int64_t>::max();
    else if (rounded < -limit)
        units = std::numeric_limits<std::int64_t>::min();
    else
        units = static_cast<std::int64_t>(rounded);
    // Negative units wrap: -1 becomes 2^64 - 1, so adding it modulo 2^64 subtracts one.
    return static_cast<std::uint64_t>(units);
}

std::uint64_t CurrentTime::GetTime(TimeMode mode) const {
    switch (mode) {
    case TimeMode::Scaled:
        return time;
    case TimeMode::Unscaled:
        return unscaledTime;
    case TimeMode::Frames:
        return frame;
    default:
        return 0;
    }
}

} // namespace Halvo::Core::Asyncs::Internal
