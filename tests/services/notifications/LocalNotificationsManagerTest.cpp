#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Halvo::LocalNotifications {
namespace {

using Runtime::DateTime;

class MemoryUserNotifications final : public IUserNotificationsModel {
public:
    UserNotifications& data() override { return _data; }
    bool Load() override {
        _data = stored;
        return true;
    }
    bool Save() override {
        stored = _data;
        ++saves;
        return true;
    }

    UserNotifications stored;
    int saves = 0;

private:
    UserNotifications _data;
};

class ScriptedDialog final : public IDialogYesNoDialog {
public:
    Engine::Task<bool> ShowDialog() override {
        ++shown;
        return Engine::Task<bool>::FromResult(answer);
    }
    bool answer = false;
    int shown = 0;
};

class FixedCondition final : public NotificationConditionBase {
public:
    bool allowed = true;
    bool Check() override { return allowed; }
};

class LocalNotificationsTest : public ::testing::Test {
protected:
    LocalNotificationsTest() {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        RegisterTypes();
    }

    NotificationsController* MakeController() {
        auto* controller = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationsController>();
        controller->notificationsUserObject = model;
        return controller;
    }
    static std::vector<std::string> ScheduledTitles() {
        std::vector<std::string> titles;
        for (const auto& scheduled : Engine::Sdk::Notifications::OperatingSystem::notifications().scheduled())
            titles.push_back(scheduled.title);
        return titles;
    }

    Halvo::Testing::Scenario scenario{{.utcStart = DateTime(2026, 3, 10, 8, 30, 0, Runtime::DateTimeKind::Utc)}};
    std::shared_ptr<MemoryUserNotifications> model = std::make_shared<MemoryUserNotifications>();
};

TEST(UserNotificationsTest, TheAskCounterRunsRoundItsPeriod) {
    UserNotifications record;
    std::vector<int> seen;
    for (int call = 0; call < 4; ++call) {
        record.IncrementAskCounter(3);
        seen.push_back(record.askCounter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    UserNotifications everyCall;
    everyCall.IncrementAskCounter(1);
    EXPECT_EQ(everyCall.askCounter, 0);
}

TEST_F(LocalNotificationsTest, ANoIsAskedAgainEveryThirdCallAtMostThreeTimes) {
    ScriptedDialog dialog;
    NotificationsController* controller = MakeController();
    std::vector<int> shownAfterCall;
    for (int call = 0; call < 10; ++call) {
        Engine::Task<> asked = controller->AskForNotifications(dialog);
        ASSERT_TRUE(asked.IsCompletedSuccessfully());
        shownAfterCall.push_back(dialog.shown);
    }
    EXPECT_EQ(shownAfterCall, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_EQ(model->stored.userAnswer, NotificationsUserAnswer::Disallow);
    EXPECT_EQ(model->stored.showCounter, 3);
    EXPECT_EQ(model->saves, 7); // calls after the third showing stop before saving
}

TEST_F(LocalNotificationsTest, AYesIsNeverAskedAgain) {
    ScriptedDialog dialog;
    dialog.answer = true;
    NotificationsController* controller = MakeController();
    for (int call = 0; call < 4; ++call)
        controller->AskForNotifications(dialog);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(model->stored.userAnswer, NotificationsUserAnswer::Allow);
    EXPECT_EQ(model->saves, 1);
}

TEST_F(LocalNotificationsTest, AtStartAnAllowingPlayerGetsTheFixedNotificationsTheirConditionsLet) {
    Engine::Localization::LocalizationManager::LoadTermsFromJson(
        R"({"languages":["English"],"terms":{"come_back":["Come back"],"gift":["A gift waits"]}})");
    model->stored.userAnswer = NotificationsUserAnswer::Allow;
    Engine::Sdk::Notifications::OperatingSystem::notifications().ScheduleAfter(Runtime::TimeSpan::FromHours(1), "stale",
                                                                               "", "", "", {});
    auto* conditions = Engine::SceneObject::Create("Conditions")->AddComponent<NotificationConditionsController>();
    NotificationCondition blocked;
    NotificationCondition unlisted;
    auto* blocker = conditions->sceneObject().AddComponent<FixedCondition>();
    blocker->condition = &blocked;
    blocker->allowed = false;
    conditions->conditions.push_back(blocker);

    NotificationsController* controller = MakeController();
    controller->conditionsController = conditions;
    controller->fixedNotifications = {{1, 10.0f, 30.0f, "come_back", "gift", &unlisted},
                                      {2, 9.0f, 0.0f, "blocked", "blocked", &blocked},
                                      {0, 20.0f, 0.0f, "come_back", "gift", nullptr}};
    scenario.Tick();

    EXPECT_TRUE(LocalNotificationsManager::isInit());
    const auto& scheduled = Engine::Sdk::Notifications::OperatingSystem::notifications().scheduled();
    ASSERT_EQ(ScheduledTitles(), (std::vector<std::string>{"Come back", "Come back"}));
    EXPECT_EQ(scheduled[0].body, "A gift waits");
    EXPECT_EQ(scheduled[0].fireTime, DateTime(2026, 3, 11, 10, 30, 0, Runtime::DateTimeKind::Local));
    EXPECT_EQ(scheduled[1].fireTime, DateTime(2026, 3, 10, 20, 0, 0, Runtime::DateTimeKind::Local));
    EXPECT_EQ(scheduled[0].largeIcon, Engine::Sdk::Notifications::NotificationCenter::appIcon);
    EXPECT_EQ(scheduled[0].smallIcon, Engine::Sdk::Notifications::NotificationCenter::bellIcon);
    EXPECT_EQ(scheduled[0].smallIconColor, (Engine::Color{0.0f, 0.6f, 1.0f, 1.0f}));
    Engine::Localization::LocalizationManager::ResetForTests();
}

TEST_F(LocalNotificationsTest, NothingIsScheduledWithoutConsentOrOffAndroid) {
    MakeController()->fixedNotifications = {{1, 10.0f, 0.0f, "t", "b", nullptr}};
    scenario.Tick();
    EXPECT_TRUE(ScheduledTitles().empty());

    Engine::Application::SetPlatform(Engine::RuntimePlatform::Linux);
    LocalNotificationsManager::Schedule(Runtime::TimeSpan::FromHours(1), "title", "body");
    EXPECT_TRUE(ScheduledTitles().empty());
}

} // namespace
} // namespace Halvo::LocalNotifications
