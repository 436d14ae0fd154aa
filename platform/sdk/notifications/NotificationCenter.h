#pragma once

#include "platform/sdk/notifications/GameNotification.h"

#include "platform/engine/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdk::Notifications {

// What the operating system would show, and when.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    Runtime::DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<Engine::Color> smallIconColor;
};

// The operating system's side of local notifications on this machine: it keeps the channels and the scheduled
// notifications and shows nothing. Frame thread only.
class NotificationCenter {
public:
    static constexpr const char* defaultChannelId = "default";
    // The icons of the package's direct call: the app's icon and the package's bell.
    static constexpr const char* appIcon = "app_icon";
    static constexpr const char* bellIcon = "notify_bell";

    // A channel of an id already known replaces it.
    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return _channels; }

    // Keeps the notification under a new id, which it returns; a notification whose id is already scheduled
    // replaces it and keeps the id. A channel that was never registered is a programming error and throws.
    int Schedule(ScheduledNotification notification);
    // The package's direct call: shown `delay` from now (a negative delay means now) on the default channel.
    int ScheduleAfter(Runtime::TimeSpan delay, const std::string& title, const std::string& body,
                      const std::string& largeIcon, const std::string& smallIcon, Engine::Color smallIconColor);
    // An unknown id is ignored.
    void Cancel(int id);
    void CancelAll();

    // In the order scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return _scheduled; }
    const ScheduledNotification* Find(int id) const;

private:
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
};

// The process-wide system side.
class OperatingSystem {
public:
    static NotificationCenter& notifications();
    // Nothing scheduled, no channels. For tests.
    static void Reset();
};

} // namespace Engine::Sdk::Notifications
