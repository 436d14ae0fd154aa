#pragma once

#include "services/notifications/NotificationConditionsController.h"
#include "services/notifications/NotificationModel.h"
#include "services/notifications/UserNotifications.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Halvo::LocalNotifications {

// Sample: at start, schedules the fixed notifications for a player who allowed them; asks for permission with a
// yes/no dialog every `askForNotificationPeriod` calls, at most `maxShowCount` times.
class NotificationsController final : public Engine::Component {
public:
    std::vector<NotificationModel> fixedNotifications;
    Engine::ObjectRef<NotificationConditionsController> conditionsController;
    // Set by code before the first frame.
    std::shared_ptr<IUserNotificationsModel> notificationsUserObject;
    int askForNotificationPeriod = 3;
    int maxShowCount = 3;

    // Errors of the dialog and the store reach the task.
    Engine::Task<> AskForNotifications(IDialogYesNoDialog& dialog);

    HALVO_FIELDS(NotificationsController, HALVO_FIELD(fixedNotifications, "fixedNotifications"),
                 HALVO_FIELD(conditionsController, "conditionsController"),
                 HALVO_FIELD(askForNotificationPeriod, "askForNotificationPeriod"),
                 HALVO_FIELD(maxShowCount, "maxShowCount"))

protected:
    void Start() override;

private:
    bool MaySend(const NotificationModel& notification) const;
    void ScheduleFixedNotifications() const;
    IUserNotificationsModel& userModel() const;
};

} // namespace Halvo::LocalNotifications
