#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

#include <optional>

namespace Runtime {

// A local time zone: either the machine's (offsets and daylight saving from the C library) or a fixed offset.
// TimeZone::Local() is the zone every Local-kind conversion uses; tests replace it so nothing depends on the
// machine's zone. Reads and replacements may come from any thread.
class TimeZone {
public:
    static TimeZone System();
    // Offsets beyond ±14 hours throw std::invalid_argument.
    static TimeZone FixedOffset(TimeSpan offset);

    static TimeZone Local();
    // Replaces the local zone and returns the previous one.
    static TimeZone SetLocal(TimeZone zone);
    static void SetLocalOffset(TimeSpan offset) { SetLocal(FixedOffset(offset)); }

    // Local time minus UTC at the UTC instant given by the value's ticks (its kind is not looked at).
    TimeSpan UtcOffset(DateTime utc) const;
    // The offset in force at a local wall time: the offset at the UTC instant the wall time would be with the
    // offset of the same ticks read as UTC. Exact for fixed zones and away from clock changes; inside a skipped
    // or repeated hour it picks one of the two offsets.
    TimeSpan UtcOffsetAtLocal(DateTime local) const;

    class FixedScope;

private:
    TimeZone() = default;

    std::optional<TimeSpan> _fixed; // empty: the machine's zone
};

// Makes a fixed-offset zone the local one for the scope's lifetime, then restores the previous zone.
class TimeZone::FixedScope {
public:
    explicit FixedScope(TimeSpan offset)
        : _previous(SetLocal(FixedOffset(offset))) {}
    ~FixedScope() { SetLocal(_previous); }
    FixedScope(const FixedScope&) = delete;
    FixedScope& operator=(const FixedScope&) = delete;

private:
    TimeZone _previous;
};

} // namespace Runtime
