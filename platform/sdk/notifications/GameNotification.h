#pragma once

#include "platform/runtime/DateTime.h"

#include <optional>
#include <string>

namespace Engine::Sdk::Notifications {

// A notification as the package keeps it before handing it to the operating system. Times are local.
struct GameNotification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::optional<Runtime::DateTime> deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    int priority = 0;
    int notificationType = 0;
    std::string channelId;
};

// One entry of the package's pending list.
struct PendingNotification {
    GameNotification notification;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

} // namespace Engine::Sdk::Notifications
