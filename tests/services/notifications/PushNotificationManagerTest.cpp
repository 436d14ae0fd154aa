#include "services/notifications/PushNotificationManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Halvo::LocalNotifications {
namespace {

using Runtime::DateTime;

// Day 10 of the month unless told otherwise.
DateTime At(int hour, int minute = 0, int day = 10) {
    return DateTime(2026, 3, day, hour, minute, 0);
}

struct Due {
    std::optional<DateTime> time;
    int priority = 0;
    std::string name;
};

struct WindowCase {
    const char* name;
    float startHour;
    float endHour;
    float delayHours;
    std::vector<Due> due;
    // Names and times after rescheduling, in list order.
    std::vector<std::pair<std::string, DateTime>> expected;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class WindowRulesTest : public ::testing::TestWithParam<WindowCase> {
protected:
    WindowRulesTest() { Engine::Sdk::Notifications::OperatingSystem::Reset(); }

    Halvo::Testing::TestWorld world;
};

TEST_P(WindowRulesTest, PendingNotificationsAreFittedOrderedAndSpaced) {
    const WindowCase& c = GetParam();
    auto* manager = Engine::SceneObject::Create("Notifications")->AddComponent<PushNotificationManager>();
    manager->_channelID = "main";
    manager->Initialize({}, {{"main", "Main", ""}});
    manager->SetParams(c.startHour, c.endHour, c.delayHours);
    for (const Due& due : c.due) {
        Engine::Sdk::Notifications::GameNotification notification = *manager->CreateNotification();
        notification.title = due.name;
        notification.deliveryTime = due.time;
        notification.priority = due.priority;
        manager->ScheduleNotification(notification);
    }

    manager->ReschedulingNotifications();

    std::vector<std::pair<std::string, DateTime>> actual;
    for (const auto& pending : manager->pendingNotifications())
        actual.emplace_back(pending.notification.title, pending.notification.deliveryTime.value_or(DateTime()));
    EXPECT_EQ(actual, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WindowRulesTest,
    ::testing::Values(
        WindowCase{"EarlyOnesMoveToTheStartAndAreSpaced",
                   9,
                   21,
                   2,
                   {{At(10, 30), 0, "c"}, {At(3), 0, "a"}, {At(10), 0, "b"}},
                   {{"a", At(9)}, {"b", At(11)}, {"c", At(13)}}},
        WindowCase{"LateOnesMoveToTheNextMorning", 9, 21, 0, {{At(22), 0, "late"}}, {{"late", At(9, 0, 11)}}},
        WindowCase{"TheWindowsEdgesStay",
                   9,
                   21,
                   0,
                   {{At(21), 0, "end"}, {At(9), 0, "start"}},
                   {{"start", At(9)}, {"end", At(21)}}},
        WindowCase{"SpacingPastTheEndMovesToTheNextMorning",
                   9,
                   21,
                   2,
                   {{At(20), 0, "a"}, {At(20, 30), 0, "b"}},
                   {{"a", At(20)}, {"b", At(9, 0, 11)}}},
        WindowCase{"EqualTimesGoByPriorityThenSpacing",
                   9,
                   21,
                   1,
                   {{At(12), 5, "low"}, {At(12), 1, "high"}},
                   {{"high", At(12)}, {"low", At(13)}}},
        WindowCase{"WithoutSpacingEqualTimesStay",
                   9,
                   21,
                   0,
                   {{At(12), 2, "b"}, {At(12), 1, "a"}},
                   {{"a", At(12)}, {"b", At(12)}}},
        WindowCase{"ANotificationWithoutATimeIsDropped",
                   9,
                   21,
                   0,
                   {{std::nullopt, 0, "timeless"}, {At(12), 0, "kept"}},
                   {{"kept", At(12)}}},
        WindowCase{
            "OnlyTimelessOnesLeaveTheListAlone", 9, 21, 0, {{std::nullopt, 0, "timeless"}}, {{"timeless", DateTime()}}},
        WindowCase{"EqualHoursMeanNoWindow",
                   0,
                   0,
                   0,
                   {{At(23, 30), 0, "night"}, {At(1), 0, "early"}},
                   {{"early", At(1)}, {"night", At(23, 30)}}},
        WindowCase{"EqualHoursStillSpace",
                   8,
                   8,
                   3,
                   {{At(22), 0, "a"}, {At(23), 0, "b"}},
                   {{"a", At(22)}, {"b", At(1, 0, 11)}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Halvo::LocalNotifications
