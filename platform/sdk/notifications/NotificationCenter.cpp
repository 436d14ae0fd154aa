#include "platform/sdk/notifications/NotificationCenter.h"

#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine::Sdk::Notifications {

namespace {

std::unique_ptr<NotificationCenter>& CenterSlot() {
    static std::unique_ptr<NotificationCenter> center;
    static const Runtime::ResetHooks::Registration reset("Engine::Sdk::Notifications", &OperatingSystem::Reset);
    return center;
}

} // namespace

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    auto known = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (known != _channels.end())
        *known = channel;
    else
        _channels.push_back(channel);
}

int NotificationCenter::Schedule(ScheduledNotification notification) {
    bool channelKnown = std::any_of(_channels.begin(), _channels.end(),
                                    [&](const auto& channel) { return channel.id == notification.channelId; });
    if (!channelKnown)
        throw std::logic_error("NotificationCenter: channel '" + notification.channelId +
                               "' is not registered; register it before scheduling");
    auto same = std::find_if(_scheduled.begin(), _scheduled.end(), [&](const auto& scheduled) {
        return notification.id != 0 && scheduled.id == notification.id;
    });
    if (same != _scheduled.end()) {
        *same = std::move(notification);
        return same->id;
    }
    if (notification.id == 0)
        notification.id = _nextId++;
    else
        _nextId = std::max(_nextId, notification.id + 1);
    _scheduled.push_back(std::move(notification));
    return _scheduled.back().id;
}

int NotificationCenter::ScheduleAfter(Runtime::TimeSpan delay, const std::string& title, const std::string& body,
                                      const std::string& largeIcon, const std::string& smallIcon,
                                      Engine::Color smallIconColor) {
    RegisterChannel({defaultChannelId, "Default", "Notifications"});
    Runtime::DateTime now = Runtime::DateTime::Now();
    Runtime::DateTime fireTime = delay < Runtime::TimeSpan::Zero() ? now : now + delay;
    return Schedule({0, defaultChannelId, title, body, fireTime, smallIcon, largeIcon, smallIconColor});
}

void NotificationCenter::Cancel(int id) {
    std::erase_if(_scheduled, [id](const auto& scheduled) { return scheduled.id == id; });
}

void NotificationCenter::CancelAll() {
    _scheduled.clear();
}

const ScheduledNotification* NotificationCenter::Find(int id) const {
    auto found = std::find_if(_scheduled.begin(), _scheduled.end(), [id](const auto& s) { return s.id == id; });
    return found == _scheduled.end() ? nullptr : &*found;
}

NotificationCenter& OperatingSystem::notifications() {
    auto& center = CenterSlot();
    if (!center)
        center = std::make_unique<NotificationCenter>();
    return *center;
}

void OperatingSystem::Reset() {
    CenterSlot() = std::make_unique<NotificationCenter>();
}

} // namespace Engine::Sdk::Notifications
