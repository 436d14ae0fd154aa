#pragma once

#include "platform/runtime/DateTime.h"

namespace Halvo::LocalNotifications {

// The state of the request to allow notifications, as the player's settings store it.
enum class RequestNotificationPopupState { Init = 0, Show = 1, Hide = 2 };

// The two fields of the player's settings the notifications controller reads and writes. Saving them is the
// owner's business. The player's settings model implements it at start-up; until then, tests stand in for it.
class INotificationPopupSettings {
public:
    virtual ~INotificationPopupSettings() = default;
    virtual RequestNotificationPopupState requestNotificationPopupState() const = 0;
    virtual void SetRequestNotificationPopupState(RequestNotificationPopupState state) = 0;
    virtual Runtime::DateTime lastSeenNotificationPopup() const = 0;
    virtual void SetLastSeenNotificationPopup(Runtime::DateTime value) = 0;
};

} // namespace Halvo::LocalNotifications
