/*
 * Answers what offset from UTC applies at a given moment, either from a stored fixed value or from
 * the C library's zone rules. The process-wide local zone sits behind a mutex and is handed out by
 * copy, so offset lookups run without that lock.
 */
#include "platform/runtime/TimeZone.h"

#include <ctime>
#include <mutex>
#include <stdexcept>

namespace Runtime {
namespace {

constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::mutex& LocalMutex() {
    static std::mutex mutex;
    return mutex;
}

TimeZone& CurrentLocal() {
    static TimeZone zone = TimeZone::System();
    return zone;
}

TimeSpan SystemOffset(int64_t utcTicks) {
    // localtime_r need not load the zone settings itself, so tzset runs once, on the first lookup.
    static const bool initialised = (tzset(), true);
    (void)initialised;
    int64_t seconds = utcTicks - UnixEpochTicks;
    // Rounds down, where plain division would round toward zero: one tick before the epoch must be
    // second -1, not 0.
    seconds = seconds / TimeSpan::TicksPerSecond - (seconds % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return TimeSpan::Zero();
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

} // namespace

TimeZone TimeZone::System() {
    return TimeZone();
}

TimeZone TimeZone::FixedOffset(TimeSpan offset) {
    if (offset > TimeSpan(14 * TimeSpan::TicksPerHour) || offset < TimeSpan(-14 * TimeSpan::TicksPerHour))
        throw std::invalid_argument("TimeZone::FixedOffset: " + offset.ToString() + " is beyond ±14 hours");
    TimeZone zone;
    zone._fixed = offset;
    return zone;
}

TimeZone TimeZone::Local() {
    std::lock_guard lock(LocalMutex());
    return CurrentLocal();
}

TimeZone TimeZone::SetLocal(TimeZone zone) {
    std::lock_guard lock(LocalMutex());
    TimeZone previous = CurrentLocal();
    CurrentLocal() = zone;
    return previous;
}

TimeSpan TimeZone::UtcOffset(DateTime utc) const {
    return _fixed ? *_fixed : SystemOffset(utc.Ticks());
}

TimeSpan TimeZone::UtcOffsetAtLocal(DateTime local) const {
    if (_fixed)
        return *_fixed;
    // The second lookup corrects the first near a clock change. If +1 becomes +2 at 01:00 UTC,
    // wall time 01:30 first finds +2, giving 23:30 UTC the day before, where the offset is +1.
    int64_t guess = local.Ticks() - SystemOffset(local.Ticks()).Ticks();
    return SystemOffset(guess);
}

} // namespace Runtime
