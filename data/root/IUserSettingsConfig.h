#pragma once

#include "services/notifications/INotificationPopupSettings.h"

namespace Data {

// The player's persistent settings record as the global data root uses it: loaded and applied at start-up, and the
// notification-request fields the notifications controller reads and writes. The settings windows' record
// implements it; until it exists, tests stand in for it.
class IUserSettingsConfig : public Halvo::LocalNotifications::INotificationPopupSettings {
public:
    virtual bool Load() = 0;
    virtual void Apply() = 0;
};

} // namespace Data
