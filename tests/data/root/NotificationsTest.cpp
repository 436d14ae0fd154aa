/*
 * Checks which local notifications ScheduleNotifications leaves pending, and for what time, given
 * the timers in the loaded state. The settings double and the notification manager are attached
 * before InitBaseData; the test then writes the timers, schedules, and reads the manager's pending
 * list by type. A second round, after a tutorial step is completed, shows the reminder that
 * depends on it.
 */
#include "tests/data/root/GlobalDataTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace Data {
namespace {

using Halvo::LocalNotifications::GameNotificationType;

// Keeps the settings in memory and logs Load and Apply in call order, so a test can check the
// sequence as well as the calls.
class SettingsDouble final : public IUserSettingsConfig {
public:
    Halvo::LocalNotifications::RequestNotificationPopupState requestNotificationPopupState() const override {
        return state;
    }
    void SetRequestNotificationPopupState(Halvo::LocalNotifications::RequestNotificationPopupState value) override {
        state = value;
    }
    Runtime::DateTime lastSeenNotificationPopup() const override { return lastSeen; }
    void SetLastSeenNotificationPopup(Runtime::DateTime value) override { lastSeen = value; }
    bool Load() override {
        calls.push_back("Load");
        return true;
    }
    void Apply() override { calls.push_back("Apply"); }

    Halvo::LocalNotifications::RequestNotificationPopupState state{};
    Runtime::DateTime lastSeen;
    std::vector<std::string> calls;
};

using NotificationsTest = Testing::GlobalDataFixture;

TEST_F(NotificationsTest, GoingToTheBackgroundSchedulesTheRemindersOfTheSavedTimers) {
    auto settings = std::make_shared<SettingsDouble>();
    auto* manager = Engine::SceneObject::Create("Notifications")
                        ->AddComponent<Halvo::LocalNotifications::PushNotificationManager>();
    manager->_channelID = "game";
    GlobalData& data = Create();
    data._settings = settings;
    data._pushNotificationManager = manager;
    data.InitBaseData();
    EXPECT_EQ(settings->calls, (std::vector<std::string>{"Load", "Apply"}));
    ASSERT_NE(data.GetNotificationSender(), nullptr);

    // The timers and the expected times all derive from this one reading, which lets them be
    // compared exactly, without a tolerance.
    const Runtime::DateTime now = Runtime::DateTime::Now();
    const Runtime::DateTime chestReady = now.AddHours(-2);
    const Runtime::DateTime freeChest = now.AddHours(5);
    data.GetStoreModel()->FreeChestUnlockedTicks = freeChest.Ticks();
    // A refill time of 0 means no timer is running, so no raid reminder is expected below.
    data.GetRaids()->NextRaidRefillTime = 0;
    data.GetGameTournamentModel()->LastWeeklyGeneratedTicks = now.Ticks();
    auto& slots = data.GetChests()->Chests.emplace();
    // Slot 0 keeps its default and is passed over. Slot 1 was ready two hours ago and slot 2 is
    // due in nine hours; the reminder takes slot 1, because position decides and not whether the
    // time is still ahead.
    slots.resize(3);
    slots[1].UnlockedTicks = chestReady.Ticks();
    slots[2].UnlockedTicks = now.AddHours(9).Ticks();

    data.ScheduleNotifications();
    // Keyed by type, so of several pending notifications of one type the last one listed stays.
    // One without a delivery time is held as a default DateTime.
    std::map<int, Runtime::DateTime> due;
    for (const auto& pending : manager->pendingNotifications())
        due[pending.notification.notificationType] = pending.notification.deliveryTime.value_or(Runtime::DateTime());
    // Looks up with at, which throws for a type that is not pending, where the index operator
    // would quietly add an entry. The map is captured by reference, so the same lambda serves
    // after the refill below.
    const auto at = [&due](GameNotificationType type) { return due.at(static_cast<int>(type)); };
    EXPECT_EQ(at(GameNotificationType::HeroesReady), now.AddHours(18));
    EXPECT_EQ(at(GameNotificationType::FreeChestReady).Ticks(), freeChest.Ticks());
    EXPECT_EQ(at(GameNotificationType::ChestUnlocked).Ticks(), chestReady.Ticks()) << "the first positive slot, past";
    EXPECT_FALSE(due.contains(static_cast<int>(GameNotificationType::RefreshRaids)));
    EXPECT_FALSE(due.contains(static_cast<int>(GameNotificationType::TournamentFinished)))
        << "only after the tournament tutorial";

    data.GetGameProgress()->TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_Tournament_6);
    data.ScheduleNotifications();
    // Cleared so that a reminder from the first round cannot pass for one of the second.
    due.clear();
    for (const auto& pending : manager->pendingNotifications())
        due[pending.notification.notificationType] = pending.notification.deliveryTime.value_or(Runtime::DateTime());
    // Seven days count from LastWeeklyGeneratedTicks, which was set to now above.
    EXPECT_EQ(at(GameNotificationType::TournamentFinished).Ticks(), now.AddDays(7).Ticks());
}

} // namespace
} // namespace Data
