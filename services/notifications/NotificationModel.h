#pragma once

#include "services/notifications/NotificationCondition.h"

#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::LocalNotifications {

// One fixed notification: due `day` days after today's midnight plus `hour` hours and `minute` minutes.
struct NotificationModel {
    int day = 0;
    float hour = 0.0f;
    float minute = 0.0f;
    std::string title; // localisation term
    std::string text;  // localisation term
    Engine::ObjectRef<NotificationCondition> condition;

    HALVO_FIELDS(NotificationModel, HALVO_FIELD(day, "day"), HALVO_FIELD(hour, "hour"), HALVO_FIELD(minute, "minute"),
                 HALVO_FIELD(title, "title"), HALVO_FIELD(text, "text"), HALVO_FIELD(condition, "condition"))
};

// A yes/no question to the player. The UI's simple dialog implements it; until it exists, tests stand in for it.
class IDialogYesNoDialog {
public:
    virtual ~IDialogYesNoDialog() = default;
    // True for yes.
    virtual Engine::Task<bool> ShowDialog() = 0;
};

} // namespace Halvo::LocalNotifications
