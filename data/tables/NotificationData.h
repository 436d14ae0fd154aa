#pragma once

#include "data/tables/GameNotificationType.h"
#include "services/notifications/NotificationData.h"

namespace Metagame::MetagameTablesData {

// Table `NotificationsData` holds the rows the notification service reads.
using NotificationData = Halvo::LocalNotifications::NotificationData;

} // namespace Metagame::MetagameTablesData
