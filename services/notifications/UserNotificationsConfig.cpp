/*
 * Instantiates the JSON support for the UserNotifications record.
 */
#include "services/notifications/UserNotificationsConfig.h"

#include "platform/runtime/Json.h"

HALVO_JSON_INSTANTIATE(Halvo::LocalNotifications::UserNotifications)
