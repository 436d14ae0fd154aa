/*
 * Checks how a zone gives its offset from UTC, and how the process-wide local zone is replaced and
 * put back. Tests that replace the local zone restore it before they end, by scope or through
 * SetLocal, because TimeZone::Local() is shared. The fixture sets TZ to fixed daylight-saving
 * rules, so the system zone answers the same on any machine.
 */
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Runtime;

namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;

// Central European rules as a POSIX zone string: no zone database needed, nothing read from the machine.
class SystemZone : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because the text getenv points to may change once setenv runs.
        if (const char* tz = std::getenv("TZ"))
            _saved = tz;
        // POSIX counts the offset westwards, so CET-1 is one hour ahead of UTC. Summer time runs
        // from the last Sunday of March at 02:00 to the last Sunday of October at 03:00 local
        // time, and both moments are 01:00 UTC.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> _saved;
    TimeZone _zone = TimeZone::System();
};

} // namespace

TEST(TimeZone, FixedScopesNestAndRestore) {
    TimeZone::FixedScope outer(TimeSpan(2 * Hour));
    {
        TimeZone::FixedScope inner(TimeSpan(-(9 * Hour + 30 * TimeSpan::TicksPerMinute)));
        EXPECT_EQ(TimeZone::Local().UtcOffset(DateTime(2024, 1, 1)),
                  TimeSpan(-(9 * Hour + 30 * TimeSpan::TicksPerMinute)));
    }
    EXPECT_EQ(TimeZone::Local().UtcOffset(DateTime(2024, 1, 1)), TimeSpan(2 * Hour));
    EXPECT_EQ(TimeZone::Local().UtcOffsetAtLocal(DateTime(2024, 7, 1)), TimeSpan(2 * Hour));
}

TEST(TimeZone, SetLocalOffsetReplacesTheZoneUntilRestored) {
    TimeZone previous = TimeZone::Local();
    TimeZone::SetLocalOffset(TimeSpan(5 * Hour));
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 1, 1, 5, 0, 0));
    TimeZone::SetLocal(previous);
}

TEST(TimeZone, FixedOffsetsStayWithinFourteenHours) {
    EXPECT_NO_THROW(TimeZone::FixedOffset(TimeSpan(14 * Hour)));
    EXPECT_NO_THROW(TimeZone::FixedOffset(TimeSpan(-14 * Hour)));
    // One tick past fourteen hours is already refused, so the limit itself is included and nothing
    // is rounded.
    EXPECT_THROW(TimeZone::FixedOffset(TimeSpan(14 * Hour + 1)), std::invalid_argument);
    EXPECT_THROW(TimeZone::FixedScope(TimeSpan(-15 * Hour)), std::invalid_argument);
}

TEST_F(SystemZone, FollowsDaylightSavingThroughTheCLibrary) {
    struct Case {
        DateTime utc;
        int64_t offsetHours;
    } cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0), 1},  {DateTime(2024, 7, 15, 12, 0, 0), 2},
        {DateTime(2024, 3, 31, 0, 59, 59), 1}, // the clocks go forward at 01:00 UTC
        {DateTime(2024, 3, 31, 1, 0, 0), 2},   {DateTime(2024, 10, 27, 0, 59, 59), 2}, // and back at 01:00 UTC
        {DateTime(2024, 10, 27, 1, 0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc.ToString("s"));
        EXPECT_EQ(_zone.UtcOffset(c.utc), TimeSpan(c.offsetHours * Hour));
    }
}

TEST_F(SystemZone, LocalWallTimesUseTheOffsetInForceThen) {
    // The cases stay clear of 02:30 on the two change days, which is skipped in March and happens
    // twice in October.
    struct Case {
        DateTime local;
        int64_t offsetHours;
    } cases[] = {
        {DateTime(2024, 3, 31, 1, 30, 0), 1}, // still winter, though 01:30 read as UTC is summer
        {DateTime(2024, 3, 31, 3, 30, 0), 2},
        {DateTime(2024, 7, 1, 12, 0, 0), 2},
        {DateTime(2024, 10, 27, 4, 0, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToString("s"));
        EXPECT_EQ(_zone.UtcOffsetAtLocal(c.local), TimeSpan(c.offsetHours * Hour));
    }
    // SetLocal hands back the zone it replaces, which is kept for the last line.
    TimeZone previous = TimeZone::SetLocal(_zone);
    DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    // Noon in July is two hours ahead of UTC, so it becomes 10:00.
    EXPECT_EQ(summer.ToUniversalTime(), DateTime(2024, 7, 1, 10, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()), summer);
    TimeZone::SetLocal(previous);
}
