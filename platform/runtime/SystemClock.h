#pragma once

#include "platform/runtime/DateTime.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace Runtime {

// The source of the current UTC time, in DateTime ticks, behind DateTime::Now, UtcNow and Today. Tests install
// their own source so no result depends on the machine's clock. Reads and replacements may come from any thread.
class SystemClock {
public:
    using Source = std::function<int64_t()>;

    static int64_t UtcNowTicks();
    // Replaces the source and returns the previous one; an empty source restores the system clock. A source must
    // not read SystemClock itself.
    static Source SetSource(Source utcTicks);

    // Pins the clock to a hand-driven UTC time for the scope's lifetime, then restores the previous source.
    class Fixed {
    public:
        // The start must be of Utc kind; anything else throws std::invalid_argument.
        explicit Fixed(DateTime utcStart);
        ~Fixed();
        Fixed(const Fixed&) = delete;
        Fixed& operator=(const Fixed&) = delete;

        void Set(DateTime utc);
        void Advance(TimeSpan span);
        DateTime Now() const { return DateTime(_ticks.load(), DateTimeKind::Utc); }

    private:
        std::atomic<int64_t> _ticks;
        Source _previous;
    };
};

} // namespace Runtime
