/*
 * Checks the game's notion of time against a fixed clock three hours east of UTC. A server time
 * only changes the recorded difference, fixTime, while Now and Today keep following the device.
 * Saving is tested with a store that copies each write, which shows what the record held at that
 * moment. The proxies are checked by packing a value and reading it back.
 */
#include "core/time/GameDateTime.h"

#include "core/time/DateTimeProxy.h"
#include "core/time/TimeSpanProxy.h"
#include "core/time/UserTimeSaveConfig.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/SystemClock.h"
#include "tests/common/Scenario.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Halvo::Core::TimeUtils {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// Three hours east of UTC, just before local midnight turns the date.
class GameDateTimeTest : public testing::Test {
protected:
    // 21:30 UTC plus three hours is 00:30 on 2 January, so code that forgets the offset gets the
    // wrong day as well as the wrong hour.
    Halvo::Testing::Scenario scenario{{DateTime(2024, 1, 1, 21, 30, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)}};
    Runtime::SystemClock::Fixed& clock = scenario.gameClock();
};

TEST_F(GameDateTimeTest, IsTheDeviceLocalTimeWhateverTheServerSaid) {
    const DateTime local(2024, 1, 2, 0, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(GameDateTime::Now(), local);
    // Kind is checked separately, so the test does not depend on equality taking it into account.
    EXPECT_EQ(GameDateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(GameDateTime::Today(), DateTime(2024, 1, 2, DateTimeKind::Local));

    // The server is one hour ahead of the device: fixTime becomes one hour, but Now still reads
    // 00:30.
    GameDateTime::SetTimeUTC(clock.Now() + TimeSpan::FromHours(1));
    EXPECT_EQ(GameDateTime::fixTime(), TimeSpan::FromHours(1));
    EXPECT_FALSE(GameDateTime::useLastDateTime());
    EXPECT_EQ(GameDateTime::Now(), local);

    clock.Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(GameDateTime::Now(), local + TimeSpan::FromMinutes(10));
}

TEST_F(GameDateTimeTest, ALastTimeOfZeroStandsForNow) {
    GameDateTime::SetLastTime(DateTime());
    // The two sides can be compared exactly because the clock stands still between the calls.
    EXPECT_EQ(GameDateTime::lastDateTime(), GameDateTime::Now());
    EXPECT_TRUE(GameDateTime::useLastDateTime());

    const DateTime earlier(2023, 6, 1, 12, 0, 0, DateTimeKind::Local);
    GameDateTime::SetLastTime(earlier);
    EXPECT_EQ(GameDateTime::lastDateTime(), earlier);

    // A server time equal to the device time gives a difference of zero, and it also ends the use
    // of the last time set above.
    GameDateTime::SetTimeUTC(clock.Now());
    EXPECT_FALSE(GameDateTime::useLastDateTime());
    EXPECT_EQ(GameDateTime::fixTime(), TimeSpan::Zero());
}

TEST_F(GameDateTimeTest, AFreshTestWorldForgetsWhatWasRecorded) {
    GameDateTime::SetTimeUTC(clock.Now() + TimeSpan::FromHours(2));
    GameDateTime::SetLastTime(DateTime(2023, 6, 1, 12, 0, 0, DateTimeKind::Local));
    { const Halvo::Testing::TestWorld world; }
    EXPECT_EQ(GameDateTime::fixTime(), TimeSpan::Zero());
    EXPECT_EQ(GameDateTime::lastDateTime(), DateTime());
    EXPECT_FALSE(GameDateTime::useLastDateTime());
}

// Keeps what each write was given.
class RecordingStore final : public ITimeSaveStore {
public:
    UserTimeSave& data() override { return record; }
    const UserTimeSave& data() const override { return record; }
    bool Save() override {
        // Copies the record even when the write is to fail, so a test can see what would have been
        // stored.
        writes.push_back(record);
        return writeSucceeds;
    }

    UserTimeSave record;
    std::vector<UserTimeSave> writes;
    bool writeSucceeds = true;
};

TEST_F(GameDateTimeTest, SavingStampsTheLocalTimeBeforeTheWrite) {
    RecordingStore store;
    UserTimeSaveConfig config(store);
    EXPECT_EQ(config.GetLastTimeTicks(), 0);

    ASSERT_TRUE(config.Save());
    // The local time 00:30, not the clock's 21:30 UTC, is what gets stamped.
    const std::int64_t firstSave = DateTime(2024, 1, 2, 0, 30, 0).Ticks();
    ASSERT_EQ(store.writes.size(), 1u);
    // The copy was made inside Save, so finding the ticks in it proves they were set before the
    // write.
    EXPECT_EQ(store.writes[0].Ticks, firstSave);
    EXPECT_EQ(config.GetLastTimeTicks(), firstSave);

    clock.Advance(TimeSpan::FromHours(2));
    store.writeSucceeds = false;
    EXPECT_FALSE(config.Save());
    // A failed write has still been stamped: the attempt holds 02:30, two hours after the first
    // save.
    EXPECT_EQ(store.writes.back().Ticks, firstSave + TimeSpan::FromHours(2).Ticks());
    EXPECT_EQ(Runtime::ToJson(store.record), "{\"Ticks\":" + std::to_string(store.record.Ticks) + "}");
}

TEST_F(GameDateTimeTest, ProxiesKeepTheirPackedFormAndGiveTheValueBack) {
    for (const DateTime value :
         {DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc), DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local),
          DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Unspecified)}) {
        const DateTimeProxy proxy(value);
        EXPECT_EQ(proxy.value(), value);
        EXPECT_EQ(proxy.value().Kind(), value.Kind());
        EXPECT_FALSE(proxy.isEmpty());
        // The JSON holds the ToBinary number, which carries the kind along with the ticks, so the
        // three equal clock readings each get their own kind back.
        EXPECT_EQ(Runtime::ToJson(proxy), "{\"_value\":" + std::to_string(value.ToBinary()) + "}");
    }
    EXPECT_TRUE(DateTimeProxy().isEmpty());
    EXPECT_EQ(DateTimeProxy().value(), DateTime());

    // A negative span must come back with its sign and does not count as empty; only zero does.
    const TimeSpanProxy span(TimeSpan::FromMinutes(-90));
    EXPECT_EQ(span.value(), TimeSpan::FromMinutes(-90));
    EXPECT_FALSE(span.isEmpty());
    EXPECT_TRUE(TimeSpanProxy(TimeSpan::Zero()).isEmpty());
}

} // namespace
} // namespace Halvo::Core::TimeUtils
