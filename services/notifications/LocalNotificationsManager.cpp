/*
 * Passes delayed notifications to the SDK's notification centre on Android and drops them on other
 * platforms. The one piece of state is the static init flag, which Schedule sets itself when
 * nobody has called Init.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Color.h"
#include "platform/sdk/notifications/NotificationCenter.h"

namespace Halvo::LocalNotifications {

namespace {

bool OnAndroid() {
    return Engine::Application::platform() == Engine::RuntimePlatform::Android;
}

} // namespace

void LocalNotificationsManager::Schedule(Runtime::TimeSpan delay, const std::string& title, const std::string& body) {
    if (!_isInit)
        Init();
    // Comes after the init step, so isInit() turns true on every platform, even where nothing is
    // scheduled.
    if (!OnAndroid())
        return;
    using Engine::Sdk::Notifications::NotificationCenter;
    Engine::Sdk::Notifications::OperatingSystem::notifications().ScheduleAfter(
        delay, title, body, NotificationCenter::appIcon, NotificationCenter::bellIcon,
        Engine::Color{0.0f, 0.6f, 1.0f, 1.0f});
}

void LocalNotificationsManager::CancellAll() {
    if (OnAndroid())
        Engine::Sdk::Notifications::OperatingSystem::notifications().CancelAll();
}

} // namespace Halvo::LocalNotifications
