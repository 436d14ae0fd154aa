#include "services/notifications/PushNotificationController.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Halvo::LocalNotifications {
namespace {

using Runtime::DateTime;

class FakeTables final : public INotificationTables {
public:
    float GetSettingFloatParametr(std::string_view paramId, float defaultValue) const override {
        auto found = settings.find(std::string(paramId));
        return found == settings.end() ? defaultValue : found->second;
    }
    const std::vector<NotificationData>& NotificationsData() const override { return rows; }

    std::map<std::string, float> settings;
    std::vector<NotificationData> rows;
};

class FakeSettings final : public INotificationPopupSettings {
public:
    RequestNotificationPopupState requestNotificationPopupState() const override { return state; }
    void SetRequestNotificationPopupState(RequestNotificationPopupState value) override { state = value; }
    DateTime lastSeenNotificationPopup() const override { return lastSeen; }
    void SetLastSeenNotificationPopup(DateTime value) override { lastSeen = value; }

    RequestNotificationPopupState state = RequestNotificationPopupState::Init;
    DateTime lastSeen;
};

class PushNotificationControllerTest : public ::testing::Test {
protected:
    PushNotificationControllerTest() {
        Engine::Localization::LocalizationManager::LoadTermsFromJson(
            R"({"languages":["English"],"terms":{"chest_title":["Chest"],"chest_text":["Your chest is open"]}})");
        tables.rows = {{GameNotificationType::ChestUnlocked, "chest_title", "chest_text", 4},
                       {GameNotificationType::ChestUnlocked, "other_title", "other_text", 9}};
        manager = Engine::SceneObject::Create("GlobalData")->AddComponent<PushNotificationManager>();
        manager->_channelID = "game";
        manager->_channelName = "Game";
        manager->_channelDescription = "Reminders";
    }

    PushNotificationController MakeController(std::function<void()> defocus = {}) {
        return PushNotificationController(settings, *manager, tables, std::move(defocus), [this] { return now; });
    }

    Halvo::Testing::Scenario scenario{{.utcStart = DateTime(2026, 3, 10, 8, 0, 0, Runtime::DateTimeKind::Utc)}};
    FakeTables& tables = scenario.tables().Put(FakeTables{});
    FakeSettings settings;
    PushNotificationManager* manager = nullptr;
    DateTime now = DateTime(2026, 3, 10, 8, 0, 0);
};

TEST_F(PushNotificationControllerTest, ANotificationTakesTheFirstRowsTextsAndReplacesThePendingOneOfItsType) {
    PushNotificationController controller = MakeController();
    controller.CreateNotification(GameNotificationType::ChestUnlocked, DateTime(2026, 3, 10, 12, 0, 0));
    controller.CreateNotification(GameNotificationType::ChestUnlocked, DateTime(2026, 3, 10, 14, 0, 0));

    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    const Engine::Sdk::Notifications::GameNotification& made = manager->pendingNotifications()[0].notification;
    EXPECT_EQ(made.title, "Chest");
    EXPECT_EQ(made.body, "Your chest is open");
    EXPECT_EQ(made.deliveryTime, DateTime(2026, 3, 10, 14, 0, 0));
    EXPECT_EQ(made.smallIcon, "icon_small");
    EXPECT_EQ(made.largeIcon, "icon_large");
    EXPECT_EQ(made.priority, 4);
    EXPECT_EQ(made.notificationType, static_cast<int>(GameNotificationType::ChestUnlocked));
    EXPECT_EQ(made.channelId, "game");
}

TEST_F(PushNotificationControllerTest, ATypeWithoutARowOrAFailedCreationCancelsAndSchedulesNothing) {
    PushNotificationController controller = MakeController();
    controller.CreateNotification(GameNotificationType::ChestUnlocked, DateTime(2026, 3, 10, 12, 0, 0));
    tables.rows.clear();
    controller.CreateNotification(GameNotificationType::ChestUnlocked, DateTime(2026, 3, 10, 13, 0, 0));
    EXPECT_TRUE(manager->pendingNotifications().empty());

    tables.rows = {{GameNotificationType::HeroesReady, "t", "b", 0}};
    controller.CreateNotification(GameNotificationType::HeroesReady, DateTime(2026, 3, 10, 13, 0, 0));
    manager->FailCreation(true);
    controller.CreateNotification(GameNotificationType::HeroesReady, DateTime(2026, 3, 10, 15, 0, 0));
    EXPECT_TRUE(manager->pendingNotifications().empty());
}

TEST_F(PushNotificationControllerTest, TheSettingsSetTheWindowAndTheDefocusActionFeedsTheHandOver) {
    tables.settings = {
        {"StartNotificationsHour", 9}, {"EndNotificationsHour", 21}, {"DelayShowNotificationsPopupHours", 2}};
    tables.rows.push_back({GameNotificationType::HeroesReady, "heroes_title", "heroes_text", 1});
    PushNotificationController* self = nullptr;
    PushNotificationController controller = MakeController([&] {
        self->CreateNotification(GameNotificationType::HeroesReady, DateTime(2026, 3, 10, 22, 0, 0));
        self->CreateNotification(GameNotificationType::ChestUnlocked, DateTime(2026, 3, 10, 10, 0, 0));
    });
    self = &controller;

    Engine::PlayerLoop::SetFocus(false);

    const auto& system = Engine::Sdk::Notifications::OperatingSystem::notifications();
    ASSERT_EQ(system.channels().size(), 1u);
    EXPECT_EQ(system.channels()[0].name, "Game");
    ASSERT_EQ(system.scheduled().size(), 2u);
    EXPECT_EQ(system.scheduled()[0].fireTime, DateTime(2026, 3, 10, 10, 0, 0));
    EXPECT_EQ(system.scheduled()[1].fireTime, DateTime(2026, 3, 11, 9, 0, 0));
}

TEST_F(PushNotificationControllerTest, TheRequestMovesFromInitToShowOnceAndThenBetweenShowAndHide) {
    PushNotificationController controller = MakeController();
    EXPECT_FALSE(controller.CheckShowNotificationsPopup());
    controller.RequestNotifications();
    EXPECT_EQ(settings.state, RequestNotificationPopupState::Show);
    EXPECT_EQ(settings.lastSeen, now);

    now = now.AddHours(1);
    controller.HideRequestNotificationsPopup(true);
    controller.RequestNotifications();
    EXPECT_EQ(settings.state, RequestNotificationPopupState::Hide);
    EXPECT_EQ(settings.lastSeen, now.AddHours(-1));
    controller.HideRequestNotificationsPopup(false);
    EXPECT_EQ(settings.state, RequestNotificationPopupState::Show);

    controller.ShowRequestNotifications();
    EXPECT_EQ(settings.lastSeen, now);
    now = now.AddHours(1);
    controller.RequestNotifications_Impl();
    EXPECT_EQ(settings.lastSeen, now);
}

} // namespace
} // namespace Halvo::LocalNotifications
