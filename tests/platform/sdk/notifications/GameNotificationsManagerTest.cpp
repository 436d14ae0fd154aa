/*
 * Takes a notifications manager through changes of player focus and compares what it queues with
 * what reaches the operating system's notification center. Notifications wait in the manager while
 * the player has focus; losing it runs the defocus action, then the hook, and then hands over what
 * is left, and regaining it empties both lists. The action and the hook write to one journal, so
 * their order can be checked. Time is fixed at 12:00 UTC with a zero zone offset, which lets
 * delivery times be compared exactly. The last test calls the notification center directly.
 */
#include "platform/sdk/notifications/GameNotificationsManager.h"
#include "platform/sdk/notifications/NotificationCenter.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Sdk::Notifications {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;

// Notes when its hook runs and what was pending then.
class RecordingManager final : public GameNotificationsManager {
public:
    // Borrowed from the fixture and used by the hook without a null check, so it has to be set
    // before the player loses focus.
    std::vector<std::string>* journal = nullptr;

protected:
    void ReschedulingNotifications() override {
        journal->push_back("hook " + std::to_string(pendingNotifications().size()));
        // The entries are edited in place through the reference, so the new times are the ones
        // handed over. An entry without a delivery time is passed by, because an empty optional
        // must not be dereferenced.
        for (PendingNotification& pending : pendingNotifications())
            if (pending.notification.deliveryTime)
                pending.notification.deliveryTime = pending.notification.deliveryTime->AddHours(1);
    }
};

class GameNotificationsManagerTest : public ::testing::Test {
protected:
    GameNotificationsManagerTest() {
        OperatingSystem::Reset();
        manager = Engine::SceneObject::Create("Notifications")->AddComponent<RecordingManager>();
        manager->journal = &journal;
    }
    // The system's state is static and outlives a test, so it is reset on both sides. This body
    // runs before the members are destroyed, while the test world still exists.
    ~GameNotificationsManagerTest() override { OperatingSystem::Reset(); }

    void Initialize() {
        manager->Initialize([this] { journal.push_back("defocus"); }, {{"main", "Main", "Reminders"}});
    }
    GameNotification Due(int hour, int type) {
        // Dereferences the optional unchecked, so Initialize has to come first and creation must
        // not be set to fail.
        GameNotification notification = *manager->CreateNotification();
        notification.title = "type " + std::to_string(type);
        notification.deliveryTime = DateTime(2026, 3, 10, hour, 0, 0);
        notification.notificationType = type;
        return notification;
    }

    // The zone and the clock are declared before the world, so they are destroyed after it and
    // time stays fixed until the world is gone.
    Runtime::TimeZone::FixedScope zone{Runtime::TimeSpan::Zero()};
    Runtime::SystemClock::Fixed clock{DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc)};
    Halvo::Testing::TestWorld world;
    std::vector<std::string> journal;
    RecordingManager* manager = nullptr;
};

TEST_F(GameNotificationsManagerTest, NothingIsCreatedBeforeInitializeOrWhileCreationFails) {
    EXPECT_FALSE(manager->CreateNotification());
    EXPECT_THROW(manager->ScheduleNotification({}), std::logic_error);
    EXPECT_THROW(manager->Initialize({}, {}), std::invalid_argument);
    Initialize();
    ASSERT_TRUE(manager->CreateNotification());
    EXPECT_EQ(manager->CreateNotification()->channelId, "main");
    manager->FailCreation(true);
    EXPECT_FALSE(manager->CreateNotification());
}

TEST_F(GameNotificationsManagerTest, LosingFocusRunsTheActionDropsWhatIsNoLongerDueAndHandsTheRestOver) {
    Initialize();
    // 11:00 is an hour before the fixed clock, so this one is already past when focus is lost.
    manager->ScheduleNotification(Due(11, 1));
    manager->ScheduleNotification(Due(15, 2));
    GameNotification timeless = *manager->CreateNotification();
    manager->ScheduleNotification(timeless);
    EXPECT_EQ(manager->GetPendingNotificationByType(2)->notification.title, "type 2");
    EXPECT_EQ(manager->GetPendingNotificationByType(7), nullptr);

    Engine::PlayerLoop::SetFocus(false);

    // Three notifications were scheduled, but the hook counts two, so one has gone before the hook
    // runs. Of those two only the 15:00 one reaches the system; the one without a delivery time
    // does not.
    EXPECT_EQ(journal, (std::vector<std::string>{"defocus", "hook 2"}));
    const auto& shown = OperatingSystem::notifications().scheduled();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "type 2");
    // 15:00 plus the hour added by the hook.
    EXPECT_EQ(shown[0].fireTime, DateTime(2026, 3, 10, 16, 0, 0));
    EXPECT_EQ(shown[0].channelId, "main");

    Engine::PlayerLoop::SetFocus(true);
    EXPECT_TRUE(OperatingSystem::notifications().scheduled().empty());
    EXPECT_TRUE(manager->pendingNotifications().empty());
}

TEST_F(GameNotificationsManagerTest, CancellingRemovesThePendingNotificationOfThatIdOnly) {
    Initialize();
    int first = *manager->ScheduleNotification(Due(13, 1)).notification.id;
    int second = *manager->ScheduleNotification(Due(14, 2)).notification.id;
    EXPECT_NE(first, second);
    manager->CancelNotification(first);
    // An id that matches nothing is ignored and does not throw.
    manager->CancelNotification(999);
    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    EXPECT_EQ(manager->pendingNotifications()[0].notification.id, second);
}

TEST_F(GameNotificationsManagerTest, TheDirectCallShowsAfterTheDelayOrAtOnceForANegativeOne) {
    NotificationCenter& system = OperatingSystem::notifications();
    system.ScheduleAfter(Runtime::TimeSpan::FromHours(2), "later", "body", NotificationCenter::appIcon,
                         NotificationCenter::bellIcon, Engine::Color{0, 0.6f, 1, 1});
    // A delay of minus one hour is raised to zero: the notification fires at 12:00, the current
    // time, and not at 11:00.
    system.ScheduleAfter(Runtime::TimeSpan::FromHours(-1), "late", "body", "large", "small", Engine::Color{});
    ASSERT_EQ(system.scheduled().size(), 2u);
    EXPECT_EQ(system.scheduled()[0].fireTime, DateTime(2026, 3, 10, 14, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(system.scheduled()[1].fireTime, DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Local));
    // Nothing in this test registers a channel, and scheduling on an unknown one throws.
    EXPECT_THROW(system.Schedule({0, "unknown", "t", "b", {}, "", "", std::nullopt}), std::logic_error);
    system.CancelAll();
    EXPECT_TRUE(system.scheduled().empty());
}

} // namespace
} // namespace Engine::Sdk::Notifications
