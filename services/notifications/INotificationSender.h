#pragma once

namespace Halvo::LocalNotifications {

// The request to allow notifications, as the game's windows drive it.
class INotificationSender {
public:
    virtual ~INotificationSender() = default;
    virtual void RequestNotifications() = 0;
    virtual bool CheckShowNotificationsPopup() = 0;
    virtual void ShowRequestNotifications() = 0;
    virtual void HideRequestNotificationsPopup(bool enable) = 0;
};

} // namespace Halvo::LocalNotifications
