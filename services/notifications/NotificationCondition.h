#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Halvo::LocalNotifications {

// An identity that fixed notifications and condition components share; compared by reference.
class NotificationCondition : public Engine::DataAsset {
public:
    HALVO_FIELDS(NotificationCondition)
};

// A component that may hold back the notifications of its condition.
class NotificationConditionBase : public Engine::Component {
public:
    Engine::ObjectRef<NotificationCondition> condition;

    // True when the notification may be sent.
    virtual bool Check() = 0;

    HALVO_FIELDS(NotificationConditionBase, HALVO_FIELD(condition, "condition"))
};

class NotificationConditionNone final : public NotificationConditionBase {
public:
    bool Check() override { return true; }
};

} // namespace Halvo::LocalNotifications
