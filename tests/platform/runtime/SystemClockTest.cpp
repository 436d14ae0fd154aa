/*
 * Checks the replaceable time source behind SystemClock and DateTime::UtcNow. The source is shared
 * by the whole program, so a test that changes it affects later ones unless it is put back:
 * SetSource returns the previous source for that, and Fixed restores it on destruction.
 */
#include "platform/runtime/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

using namespace Runtime;

TEST(SystemClock, FixedClockIsSetAdvancedAndRestoresThePreviousSource) {
    // A value no real clock would give, so that reading 42 after the block proves that Fixed put
    // back this very source and not the default.
    auto previous = SystemClock::SetSource([] { return int64_t{42}; });
    {
        SystemClock::Fixed clock(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(SystemClock::UtcNowTicks(), DateTime(2024, 1, 1).Ticks());
        clock.Advance(TimeSpan::FromMinutes(90));
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1, 1, 30, 0));
        clock.Set(DateTime(2030, 6, 1, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(clock.Now(), DateTime(2030, 6, 1));
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 6, 1));
        EXPECT_THROW(clock.Advance(TimeSpan::MaxValue()), std::out_of_range);
    }
    EXPECT_EQ(SystemClock::UtcNowTicks(), 42);
    SystemClock::SetSource(std::move(previous));
}

TEST(SystemClock, FixedClockWantsUtcTimes) {
    EXPECT_THROW(SystemClock::Fixed(DateTime(2024, 1, 1)), std::invalid_argument);
    SystemClock::Fixed clock(DateTime(2024, 1, 1, DateTimeKind::Utc));
    EXPECT_THROW(clock.Set(DateTime(2024, 1, 1, DateTimeKind::Local)), std::invalid_argument);
}

TEST(SystemClock, DefaultSourceCountsFromYearOneInUtc) {
    SystemClock::SetSource(nullptr);
    auto unixTicks = [] {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        // A tick is 100 nanoseconds, so one microsecond makes ten.
        return std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
    };
    int64_t epoch = DateTime(1970, 1, 1).Ticks();
    int64_t before = unixTicks();
    int64_t now = SystemClock::UtcNowTicks();
    int64_t after = unixTicks();
    EXPECT_GE(now - epoch, before);
    // Both bounds are cut down to whole microseconds, so a reading can lie up to 9 ticks past the
    // later one; the 10 ticks allow for that.
    EXPECT_LE(now - epoch, after + 10);
}
