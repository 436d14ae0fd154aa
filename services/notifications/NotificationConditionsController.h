#pragma once

#include "services/notifications/NotificationCondition.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Halvo::LocalNotifications {

class NotificationConditionsController final : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<NotificationConditionBase>> conditions;

    // The check of the first entry for that condition; true when no entry has it.
    bool Check(const NotificationCondition* condition) const;

    HALVO_FIELDS(NotificationConditionsController, HALVO_FIELD(conditions, "conditions"))
};

} // namespace Halvo::LocalNotifications
