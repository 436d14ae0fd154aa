#include "platform/sdk/notifications/GameNotificationsManager.h"

#include "platform/sdk/notifications/NotificationCenter.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Sdk::Notifications {

void GameNotificationsManager::Initialize(DefocusAction onDefocus, std::vector<NotificationChannel> channels) {
    if (channels.empty())
        throw std::invalid_argument("GameNotificationsManager::Initialize needs at least one channel");
    _onDefocus = std::move(onDefocus);
    _channels = std::move(channels);
    for (const NotificationChannel& channel : _channels)
        OperatingSystem::notifications().RegisterChannel(channel);
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() {
    if (!initialized() || _failCreation)
        return std::nullopt;
    GameNotification notification;
    notification.channelId = _channels.front().id;
    return notification;
}

PendingNotification& GameNotificationsManager::ScheduleNotification(GameNotification notification) {
    if (!initialized())
        throw std::logic_error("GameNotificationsManager: call Initialize before scheduling notifications");
    if (!notification.id)
        notification.id = _nextId++;
    else
        _nextId = std::max(_nextId, *notification.id + 1);
    if (notification.channelId.empty())
        notification.channelId = _channels.front().id;
    auto same = std::find_if(_pending.begin(), _pending.end(),
                             [&](const auto& pending) { return pending.notification.id == notification.id; });
    if (same != _pending.end()) {
        same->notification = std::move(notification);
        return *same;
    }
    return _pending.emplace_back(PendingNotification{std::move(notification)});
}

void GameNotificationsManager::CancelNotification(int id) {
    std::erase_if(_pending, [id](const auto& pending) { return pending.notification.id == id; });
    OperatingSystem::notifications().Cancel(id);
}

const PendingNotification* GameNotificationsManager::GetPendingNotificationByType(int notificationType) const {
    auto found = std::find_if(_pending.begin(), _pending.end(), [&](const auto& pending) {
        return pending.notification.notificationType == notificationType;
    });
    return found == _pending.end() ? nullptr : &*found;
}

void GameNotificationsManager::OnApplicationFocus(bool focused) {
    if (!initialized())
        return;
    if (focused)
        TakeBack();
    else
        HandOver();
}

void GameNotificationsManager::HandOver() {
    if (_onDefocus)
        _onDefocus();
    Runtime::DateTime now = Runtime::DateTime::Now();
    std::erase_if(_pending, [&](const auto& pending) {
        return pending.notification.deliveryTime && *pending.notification.deliveryTime <= now;
    });
    ReschedulingNotifications();
    NotificationCenter& system = OperatingSystem::notifications();
    for (const PendingNotification& pending : _pending) {
        const GameNotification& notification = pending.notification;
        if (!notification.deliveryTime || !notification.id) {
            Runtime::Log::Warning("GameNotificationsManager: a notification without a delivery time is not sent");
            continue;
        }
        system.Schedule({*notification.id, notification.channelId, notification.title, notification.body,
                         *notification.deliveryTime, notification.smallIcon, notification.largeIcon, std::nullopt});
        _handedOver.push_back(*notification.id);
    }
}

void GameNotificationsManager::TakeBack() {
    // Anything handed over and not shown yet would otherwise show while the game is open.
    for (int id : _handedOver)
        OperatingSystem::notifications().Cancel(id);
    _handedOver.clear();
    _pending.clear();
}

} // namespace Engine::Sdk::Notifications
