/*
 * Supplies the current UTC time in ticks from one replaceable source that every thread shares.
 * Both reading the clock and swapping the source go through the same mutex, and a Fixed scope
 * swaps in a lambda reading its own tick counter until its destructor puts the earlier source
 * back. Nested scopes must therefore end in reverse order of creation.
 */
#include "platform/runtime/SystemClock.h"

#include <chrono>
#include <mutex>
#include <stdexcept>

namespace Runtime {
namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

int64_t SystemUtcTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
}

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

SystemClock::Source& CurrentSource() {
    static SystemClock::Source source = SystemUtcTicks;
    return source;
}

int64_t CheckedUtcTicks(DateTime utc) {
    if (utc.Kind() != DateTimeKind::Utc)
        throw std::invalid_argument("SystemClock::Fixed takes a Utc time: build it with DateTimeKind::Utc or call "
                                    "ToUniversalTime()");
    return utc.Ticks();
}

} // namespace

int64_t SystemClock::UtcNowTicks() {
    // The source runs while the lock is held, so one that read SystemClock again would block on
    // this non-recursive mutex.
    std::lock_guard lock(SourceMutex());
    return CurrentSource()();
}

SystemClock::Source SystemClock::SetSource(Source utcTicks) {
    std::lock_guard lock(SourceMutex());
    Source previous = std::move(CurrentSource());
    CurrentSource() = utcTicks ? std::move(utcTicks) : Source(SystemUtcTicks);
    return previous;
}

SystemClock::Fixed::Fixed(DateTime utcStart)
    : _ticks(CheckedUtcTicks(utcStart)) {
    // _ticks is already checked and set here, so a non-Utc start throws before the source is
    // touched. The lambda keeps this, which is why the scope cannot be copied.
    _previous = SetSource([this] { return _ticks.load(); });
}

SystemClock::Fixed::~Fixed() {
    SetSource(std::move(_previous));
}

void SystemClock::Fixed::Set(DateTime utc) {
    _ticks = CheckedUtcTicks(utc);
}

void SystemClock::Fixed::Advance(TimeSpan span) {
    _ticks = Now().AddTicks(span.Ticks()).Ticks();
}

} // namespace Runtime
