/*
 * Turns reminder types into scheduled notifications and keeps the state of the permission request
 * in the player's settings. The constructor sets up the manager, and CreateNotification then
 * replaces the pending entry of a type with one built from its table row. The request methods
 * touch only the settings, stamping times with the injected clock. Settings and tables are held by
 * reference and must outlive this object, while the manager is looked up through an ObjectRef on
 * each use.
 */
#include "services/notifications/PushNotificationController.h"

#include "platform/localization/LocalizationManager.h"

namespace Halvo::LocalNotifications {

PushNotificationController::PushNotificationController(INotificationPopupSettings& userSettings,
                                                       PushNotificationManager& manager,
                                                       const INotificationTables& metagameData,
                                                       std::function<void()> defocusAction, Clock now)
    : _metagameData(metagameData)
    , _pushNotificationManager(&manager)
    , _userSettings(userSettings)
    , _now(std::move(now)) {
    manager.Initialize(std::move(defocusAction),
                       {{manager.GetChannelID(), manager.GetChannelName(), manager.GetChannelDescription()}});
    manager.SetParams(metagameData.GetSettingFloatParametr("StartNotificationsHour", 0.0f),
                      metagameData.GetSettingFloatParametr("EndNotificationsHour", 0.0f),
                      metagameData.GetSettingFloatParametr("DelayShowNotificationsPopupHours", 0.0f));
}

// The first row of the type wins. The pointer leads into the table's own vector, so use it at once
// and don't store it.
const NotificationData* PushNotificationController::RowOf(GameNotificationType notificationType) const {
    for (const NotificationData& row : _metagameData.NotificationsData())
        if (row._notificationType == notificationType)
            return &row;
    return nullptr;
}

void PushNotificationController::CreateNotification(GameNotificationType notificationType, Runtime::DateTime dateTime) {
    PushNotificationManager* manager = _pushNotificationManager.Get();
    if (!manager)
        return;
    const int type = static_cast<int>(notificationType);
    // Cancelling comes before the row lookup, so a type that has lost its row also loses its old
    // reminder.
    if (const auto* pending = manager->GetPendingNotificationByType(type))
        manager->CancelNotification(pending->notification.id.value_or(-1));
    std::optional<Engine::Sdk::Notifications::GameNotification> notification = manager->CreateNotification();
    if (!notification)
        return;
    const NotificationData* row = RowOf(notificationType);
    if (!row)
        return;
    // Translated now, so the text stays in the language that was current when the reminder was
    // created.
    notification->title = Engine::Localization::LocalizationManager::GetTranslation(row->_name);
    notification->body = Engine::Localization::LocalizationManager::GetTranslation(row->_text);
    notification->deliveryTime = dateTime;
    notification->smallIcon = "icon_small";
    notification->largeIcon = "icon_large";
    notification->priority = row->_priority;
    // This is the key that the lookup above searches by; without it the next call for this type
    // would not find this notification to replace it.
    notification->notificationType = type;
    manager->ScheduleNotification(std::move(*notification));
}

void PushNotificationController::RequestNotifications() {
    // Only the first request counts: once the state is Show or Hide, a further call changes
    // neither the state nor the time.
    if (_userSettings.requestNotificationPopupState() != RequestNotificationPopupState::Init)
        return;
    _userSettings.SetRequestNotificationPopupState(RequestNotificationPopupState::Show);
    _userSettings.SetLastSeenNotificationPopup(_now());
}

void PushNotificationController::ShowRequestNotifications() {
    _userSettings.SetLastSeenNotificationPopup(_now());
}

void PushNotificationController::RequestNotifications_Impl() {
    _userSettings.SetLastSeenNotificationPopup(_now());
}

void PushNotificationController::HideRequestNotificationsPopup(bool enable) {
    // Neither branch goes back to Init, so RequestNotifications does nothing after this call.
    _userSettings.SetRequestNotificationPopupState(enable ? RequestNotificationPopupState::Hide
                                                          : RequestNotificationPopupState::Show);
}

} // namespace Halvo::LocalNotifications
