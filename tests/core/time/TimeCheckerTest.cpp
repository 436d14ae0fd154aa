/*
 * Checks how the server's clock is read from a response's headers and recorded in GameDateTime as
 * a difference from the device. A local HttpServer replies with chosen headers, CheckTime reports
 * whether a time could be read, and fixTime shows what was recorded. Whenever no time can be read,
 * the device time is recorded instead, which makes the difference zero. The tests therefore begin
 * with a difference of five hours, so that a zero must come from CheckTime.
 */
#include "core/time/TimeChecker.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/SystemClock.h"
#include "tests/common/ConnectivityTestSupport.h"
#include "tests/common/HttpServer.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvo::Core::TimeUtils {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

class TimeCheckerTest : public Halvo::Testing::ConnectivityTest {
protected:
    // Something other than zero, so that a fallback to the device time shows.
    void SetUp() override {
        ConnectivityTest::SetUp();
        GameDateTime::SetTimeUTC(clock.Now() + TimeSpan::FromHours(5));
    }

    // The device stands at 09:00 UTC. A Date of 10:00:00 thus gives plus one hour, and 08:59:30
    // gives minus 30 seconds.
    Runtime::SystemClock::Fixed clock{DateTime(2024, 1, 1, 9, 0, 0, DateTimeKind::Utc)};
};

TEST_F(TimeCheckerTest, ReadsTheServerTimeBetweenDateAndTheFirstGmt) {
    struct Case {
        const char* name;
        Halvo::Testing::HttpServer::Headers headers;
        bool read;
        // The difference expected afterwards; zero wherever read is false.
        TimeSpan fixTime;
    } cases[] = {
        {"date header", {{"Date", "Mon, 01 Jan 2024 10:00:00 GMT"}}, true, TimeSpan::FromHours(1)},
        {"date behind the device", {{"Date", "Mon, 01 Jan 2024 08:59:30 GMT"}}, true, TimeSpan::FromSeconds(-30)},
        // Listed before Date, its GMT ends the range before it starts.
        {"earlier GMT",
         {{"Cache-Expires", "Mon, 01 Jan 2024 07:00:00 GMT"}, {"Date", "Mon, 01 Jan 2024 10:00:00 GMT"}},
         false,
         TimeSpan::Zero()},
        {"no date header", {{"Cache-Expires", "Mon, 01 Jan 2024 07:00:00 GMT"}}, false, TimeSpan::Zero()},
        {"no date in the header", {{"Date", "soon GMT"}}, false, TimeSpan::Zero()},
        {"day name that does not fit", {{"Date", "Tue, 01 Jan 2024 10:00:00 GMT"}}, false, TimeSpan::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the five hours back for each case, since the previous one has overwritten them.
        GameDateTime::SetTimeUTC(clock.Now() + TimeSpan::FromHours(5));
        Halvo::Testing::HttpServer server;
        server.Route("/", ::Halvo::Testing::HttpServer::Reply{.body = "ok", .headers = c.headers});
        log.Clear();
        EXPECT_EQ(Await(TimeChecker::CheckTime(server.Url("/"), 5)), c.read);
        EXPECT_EQ(GameDateTime::fixTime(), c.fixTime);
        // Exactly one request is made, even when its answer cannot be read.
        EXPECT_EQ(server.Hits("/"), 1);
    }
}

// The "earlier GMT" case depends on header order, so this confirms from the logged names that
// Cache-Expires really comes before Date. If the headers were reordered, that case would no longer
// test the range that ends too early.
TEST_F(TimeCheckerTest, TheEarlierGmtCaseReallyListsItsHeaderFirst) {
    Halvo::Testing::HttpServer server;
    server.Route("/",
                 ::Halvo::Testing::HttpServer::Reply{.body = "ok",
                                                     .headers = {{"Cache-Expires", "Mon, 01 Jan 2024 07:00:00 GMT"},
                                                                 {"Date", "Mon, 01 Jan 2024 10:00:00 GMT"}}});
    EXPECT_FALSE(Await(TimeChecker::CheckTime(server.Url("/"), 5)));
    std::string names;
    for (const std::string& message : log.Messages())
        if (message.starts_with("response headers: "))
            names = message;
    ASSERT_FALSE(names.empty());
    EXPECT_LT(names.find("Cache-Expires"), names.find("Date"));
}

TEST_F(TimeCheckerTest, WithoutAResponseTheDeviceTimeIsRecorded) {
    // Kept for the whole test, so that its address goes on refusing connections.
    const Halvo::Testing::ClosedPort closedPort;
    const std::string closed = closedPort.Url("/");
    EXPECT_FALSE(Await(TimeChecker::CheckTime(closed, 5)));
    EXPECT_EQ(GameDateTime::fixTime(), TimeSpan::Zero());
    EXPECT_TRUE(log.Contains("request error: "));

    // The failed request has just set the difference to zero, so it is moved away again before the
    // second check.
    GameDateTime::SetTimeUTC(clock.Now() + TimeSpan::FromHours(5));
    Engine::Net::Reachability::Set(Engine::Net::NetworkReachability::NotReachable);
    const auto task = TimeChecker::CheckTime(); // the default address: never sent without a network
    // Without a network the task is complete on return, so no waiting is needed, and the log shows
    // no request was started.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(GameDateTime::fixTime(), TimeSpan::Zero());
    EXPECT_FALSE(log.Contains("start request to https://"));
}

} // namespace
} // namespace Halvo::Core::TimeUtils
