#pragma once

#include "services/notifications/GameNotificationType.h"

namespace Metagame::MetagameTablesData {

// The notification service's kinds; table rows name the same enum.
using GameNotificationType = Halvo::LocalNotifications::GameNotificationType;

} // namespace Metagame::MetagameTablesData
