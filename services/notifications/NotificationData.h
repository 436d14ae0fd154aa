#pragma once

#include "services/notifications/GameNotificationType.h"

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Halvo::LocalNotifications {

// A row of the notifications table: the texts and priority of one reminder type.
struct NotificationData {
    GameNotificationType _notificationType = GameNotificationType::Unknown;
    std::string _name; // localisation term of the title
    std::string _text; // localisation term of the body
    std::int32_t _priority = 0;

    GameNotificationType notificationType() const { return _notificationType; }
    const std::string& name() const { return _name; }
    const std::string& text() const { return _text; }
    std::int32_t priority() const { return _priority; }

    HALVO_FIELDS(NotificationData, HALVO_FIELD(_notificationType, "_notificationType"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_text, "_text"), HALVO_FIELD(_priority, "_priority"))
};

} // namespace Halvo::LocalNotifications
