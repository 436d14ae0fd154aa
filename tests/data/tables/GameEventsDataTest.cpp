/*
 * Reads the start and end date cells of an event, written day first with an optional time. The
 * setters take text and the getters give the date, remembering the outcome, so a broken cell logs
 * one error however often it is read. Setting a new text discards what was remembered.
 */
#include "data/tables/GameEventsData.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Metagame::MetagameTablesData::Events {
namespace {

using Runtime::DateTime;
using Runtime::LogLevel;

// Days and months may have one digit, and blanks or a trailing carriage return are ignored.
// "3.7.2026" is 3 July, not 7 March.
TEST(GameEventsDataTest, DateCellsReadDayBeforeMonth) {
    const struct {
        const char* cell;
        DateTime start;
    } cases[] = {
        {"10.06.2026", DateTime(2026, 6, 10)},
        {"3.7.2026", DateTime(2026, 7, 3)},
        {" 01.02.2027\r", DateTime(2027, 2, 1)},
        {"29.02.2028", DateTime(2028, 2, 29)},
        {"05.01.2026 18:30", DateTime(2026, 1, 5, 18, 30, 0)},
        {"05.01.2026 0:00:00", DateTime(2026, 1, 5)},
    };
    for (const auto& c : cases) {
        Runtime::LogCapture log;
        GameEventsData event;
        event.SetStartDate(c.cell);
        EXPECT_EQ(event.GetStartDate(), c.start) << c.cell;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.cell;
    }
}

TEST(GameEventsDataTest, EventRunsThroughItsLastDay) {
    GameEventsData event;
    event.SetStartDate("01.06.2026");
    event.SetEndDate("10.06.2026");
    EXPECT_EQ(event.GetStartDate(), DateTime(2026, 6, 1));
    // The end is the midnight after the last day, so an event ending on 10 June is still running
    // throughout that day.
    EXPECT_EQ(event.GetEndDate(), DateTime(2026, 6, 11));
    EXPECT_EQ(event.GetEndDate(), DateTime(2026, 6, 11)) << "the day after is added once";

    event.SetEndDate("31.12.9999");
    // There is no day after the last one the calendar holds, so the end stops at the maximum
    // instead of overflowing.
    EXPECT_EQ(event.GetEndDate(), DateTime::MaxValue());
}

// Wrong separators, a two-digit year, impossible days, months or hours and an empty cell are all
// refused, never partly read.
TEST(GameEventsDataTest, BrokenDateGivesTheZeroDateAndOneError) {
    for (const char* cell : {"2026-06-01", "06/01/2026", "31.02.2026", "10.13.2026", "10.06.26", "10,06,2026",
                             "10.06.2026 25:00", "soon", ""}) {
        Runtime::LogCapture log;
        GameEventsData event;
        // The error text carries the event's name, which is therefore set before the first read.
        event.SetName("racing");
        event.SetStartDate(cell);
        event.SetEndDate(cell);
        EXPECT_EQ(event.GetStartDate().Ticks(), 0) << cell;
        // The second read must return the remembered zero date without logging again.
        EXPECT_EQ(event.GetStartDate().Ticks(), 0) << cell;
        EXPECT_EQ(event.GetEndDate().Ticks(), 0) << cell;
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << cell << ": one error for each field, not for each read";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "racing")) << cell;
    }
}

TEST(GameEventsDataTest, MendedCellIsReadAgain) {
    Runtime::LogCapture log;
    GameEventsData event;
    event.SetStartDate("1 June");
    EXPECT_EQ(event.GetStartDate().Ticks(), 0);
    // The failed result belongs to the old text, so the new cell has to be parsed afresh.
    event.SetStartDate("01.06.2026");
    EXPECT_EQ(event.GetStartDate(), DateTime(2026, 6, 1));
    event.SetStartDate("02.06.2026");
    EXPECT_EQ(event.GetStartDate(), DateTime(2026, 6, 2)) << "a new text replaces the day read before";
}

} // namespace
} // namespace Metagame::MetagameTablesData::Events
