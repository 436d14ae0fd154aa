/*
 * Schedules a fixed set of notifications at start and runs the dialog that asks the player for
 * permission. Both paths go through the shared user record: Start reads the stored answer and
 * schedules only on Allow, while AskForNotifications updates the answer and the counters and saves
 * them. An answer given in the dialog therefore schedules nothing by itself; the next Start acts
 * on it.
 */
#include "services/notifications/NotificationsController.h"

#include "services/notifications/LocalNotificationsManager.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/DateTime.h"

#include <stdexcept>

namespace Halvo::LocalNotifications {

using Engine::Localization::LocalizationManager;

IUserNotificationsModel& NotificationsController::userModel() const {
    if (!notificationsUserObject)
        throw std::logic_error("NotificationsController: set notificationsUserObject before the first frame");
    return *notificationsUserObject;
}

void NotificationsController::Start() {
    IUserNotificationsModel& model = userModel();
    model.Load();
    if (model.data().userAnswer != NotificationsUserAnswer::Allow)
        return;
    LocalNotificationsManager::Init();
    ScheduleFixedNotifications();
}

// Without a conditions controller every notification may be sent.
bool NotificationsController::MaySend(const NotificationModel& notification) const {
    const NotificationConditionsController* conditions = conditionsController.Get();
    return !conditions || conditions->Check(notification.condition.Get());
}

void NotificationsController::ScheduleFixedNotifications() const {
    // Clears what earlier runs scheduled, as the whole list is scheduled afresh below and would
    // otherwise pile up.
    LocalNotificationsManager::CancellAll();
    const Runtime::DateTime today = Runtime::DateTime::Today();
    for (const NotificationModel& notification : fixedNotifications) {
        if (!MaySend(notification))
            continue;
        // Counted from midnight: day 1, hour 9.5 and minute 15 give 09:45 tomorrow.
        Runtime::DateTime due =
            today.AddDays(notification.day).AddHours(notification.hour).AddMinutes(notification.minute);
        LocalNotificationsManager::Schedule(due - Runtime::DateTime::Now(),
                                            LocalizationManager::GetTranslation(notification.title),
                                            LocalizationManager::GetTranslation(notification.text));
    }
}

Engine::Task<> NotificationsController::AskForNotifications(IDialogYesNoDialog& dialog) {
    // Held here: the component may go while the dialog is open.
    std::shared_ptr<IUserNotificationsModel> model = notificationsUserObject;
    // Copied before the first co_await for the same reason as the model: no member may be read
    // once the dialog has been open.
    const int period = askForNotificationPeriod;
    const int maxShows = maxShowCount;
    if (!model)
        throw std::logic_error("NotificationsController: set notificationsUserObject before asking");
    model->Load();
    if (model->data().userAnswer == NotificationsUserAnswer::Allow || model->data().showCounter >= maxShows)
        co_return;
    // With a period of 3 the counter runs 0, 1, 2, 0, so calls 1, 4 and 7 open the dialog and the
    // calls between only count.
    if (model->data().askCounter == 0) {
        // If the dialog throws, the answer and both counters keep their values and nothing is
        // saved.
        bool allowed = co_await dialog.ShowDialog();
        model->data().userAnswer = allowed ? NotificationsUserAnswer::Allow : NotificationsUserAnswer::Disallow;
        model->data().IncrementShowCounter();
    }
    model->data().IncrementAskCounter(period);
    model->Save();
}

} // namespace Halvo::LocalNotifications
