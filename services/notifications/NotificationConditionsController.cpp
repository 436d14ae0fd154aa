/*
 * Answers whether a notification may be sent by finding the component that shares its condition
 * asset.
 */
#include "services/notifications/NotificationConditionsController.h"

namespace Halvo::LocalNotifications {

bool NotificationConditionsController::Check(const NotificationCondition* condition) const {
    for (const auto& entry : conditions) {
        NotificationConditionBase* base = entry.Get();
        // Skips empty entries; the first match decides, even when a later entry has the same
        // condition.
        if (base && base->condition.Get() == condition)
            return base->Check();
    }
    return true;
}

} // namespace Halvo::LocalNotifications
