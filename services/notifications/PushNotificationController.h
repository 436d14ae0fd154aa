#pragma once

#include "services/notifications/GameNotificationType.h"
#include "services/notifications/INotificationPopupSettings.h"
#include "services/notifications/INotificationSender.h"
#include "services/notifications/INotificationTables.h"
#include "services/notifications/PushNotificationManager.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/DateTime.h"

#include <functional>

namespace Halvo::LocalNotifications {

// The game's local notifications: one pending notification per reminder type, texts and priority from the
// notifications table, and the state of the request to allow notifications.
class PushNotificationController final : public INotificationSender {
public:
    using Clock = std::function<Runtime::DateTime()>;

    // Initialises the manager with its one channel and the defocus action, which the package runs each time the
    // game loses focus; sets its window from "StartNotificationsHour" and "EndNotificationsHour" and its spacing
    // from "DelayShowNotificationsPopupHours" (0 each when absent). `now` is the game clock (local time).
    PushNotificationController(INotificationPopupSettings& userSettings, PushNotificationManager& manager,
                               const INotificationTables& metagameData, std::function<void()> defocusAction,
                               Clock now = &Runtime::DateTime::Now);

    // Replaces the pending notification of that type by one due at `dateTime`. A type without a table row is
    // cancelled and not scheduled.
    void CreateNotification(GameNotificationType notificationType, Runtime::DateTime dateTime);

    // Init → Show once, stamping the time.
    void RequestNotifications() override;
    bool CheckShowNotificationsPopup() override { return false; }
    void ShowRequestNotifications() override;
    void HideRequestNotificationsPopup(bool enable) override;
    void RequestNotifications_Impl();

private:
    const NotificationData* RowOf(GameNotificationType notificationType) const;

    const INotificationTables& _metagameData;
    Engine::ObjectRef<PushNotificationManager> _pushNotificationManager;
    INotificationPopupSettings& _userSettings;
    Clock _now;
};

} // namespace Halvo::LocalNotifications
