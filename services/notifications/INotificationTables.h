#pragma once

#include "services/notifications/NotificationData.h"

#include <string_view>
#include <vector>

namespace Halvo::LocalNotifications {

// What the notifications controller reads of the configuration tables; the tables' notification rows implement it
// at start-up. Until then, tests stand in for it.
class INotificationTables {
public:
    virtual ~INotificationTables() = default;
    // The setting as a float, or `defaultValue` when the row or a number is missing.
    virtual float GetSettingFloatParametr(std::string_view paramId, float defaultValue) const = 0;
    virtual const std::vector<NotificationData>& NotificationsData() const = 0;
};

} // namespace Halvo::LocalNotifications
