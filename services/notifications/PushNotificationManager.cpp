/*
 * Adjusts the delivery times of pending notifications so that they fall within the allowed hours
 * and keep their distance. SetParams stores the window and the spacing, and
 * ReschedulingNotifications applies them to a copy of the list, which then replaces the original.
 */
#include "services/notifications/PushNotificationManager.h"

#include <algorithm>
#include <vector>

namespace Halvo::LocalNotifications {

using Engine::Sdk::Notifications::PendingNotification;
using Runtime::DateTime;
using Runtime::TimeSpan;

void PushNotificationManager::SetParams(float startHour, float endHour, float delay) {
    _start = TimeSpan::FromHours(startHour);
    _end = TimeSpan::FromHours(endHour);
    _delay = delay;
}

DateTime PushNotificationManager::FitIntoWindow(DateTime time) const {
    // A window of no length would push everything to its start: it means there is none.
    if (_start == _end)
        return time;
    // With a window from 9 to 21, 07:30 becomes 09:00 that day, 22:15 becomes 09:00 the next day,
    // and 21:00 sharp stays.
    TimeSpan timeOfDay = time.TimeOfDay();
    if (timeOfDay < _start)
        return time.Date() + _start;
    if (timeOfDay > _end)
        return time.Date().AddDays(1) + _start;
    return time;
}

void PushNotificationManager::ReschedulingNotifications() {
    std::vector<PendingNotification> kept;
    for (const PendingNotification& pending : pendingNotifications()) {
        if (!pending.notification.deliveryTime)
            continue;
        kept.push_back(pending);
        kept.back().notification.deliveryTime = FitIntoWindow(*pending.notification.deliveryTime);
    }
    if (kept.empty())
        return;
    // Runs after the fitting because that can move several notifications to the same start time;
    // the lower priority value then goes first, and full ties keep their order.
    std::stable_sort(kept.begin(), kept.end(), [](const PendingNotification& a, const PendingNotification& b) {
        if (*a.notification.deliveryTime != *b.notification.deliveryTime)
            return *a.notification.deliveryTime < *b.notification.deliveryTime;
        return a.notification.priority < b.notification.priority;
    });
    for (std::size_t i = 1; i < kept.size(); ++i) {
        // Measured from the previous entry's already moved time, so shifts carry on down the list.
        // With a 9 to 21 window and 2 hours' spacing, 20:00, 20:30 and 20:40 become 20:00, then
        // 09:00 and 11:00 the next day.
        DateTime earliest = kept[i - 1].notification.deliveryTime->AddHours(_delay);
        DateTime& time = *kept[i].notification.deliveryTime;
        if (time < earliest)
            time = FitIntoWindow(earliest);
    }
    pendingNotifications() = std::move(kept);
}

} // namespace Halvo::LocalNotifications
