#pragma once

#include "platform/runtime/Record.h"

namespace Halvo::LocalNotifications {

enum class NotificationsUserAnswer { None = 0, Allow = 1, Disallow = 2 };

// The player's answer to the request to allow notifications, and how often it was asked and shown.
struct UserNotifications {
    NotificationsUserAnswer userAnswer = NotificationsUserAnswer::None;
    int askCounter = 0;
    int showCounter = 0;

    // Counts calls round a cycle of `max`: reaching `max` starts again at 0.
    void IncrementAskCounter(int max) { askCounter = askCounter + 1 >= max ? 0 : askCounter + 1; }
    void IncrementShowCounter() { ++showCounter; }

    HALVO_FIELDS(UserNotifications, HALVO_FIELD(userAnswer, "userAnswer"), HALVO_FIELD(askCounter, "askCounter"),
                 HALVO_FIELD(showCounter, "showCounter"))
};

// The stored record of UserNotifications, as the sample controller uses it (UserNotificationsConfig keeps it in a
// user file). Load and Save report their own failures and return whether they succeeded.
class IUserNotificationsModel {
public:
    virtual ~IUserNotificationsModel() = default;
    virtual UserNotifications& data() = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
};

} // namespace Halvo::LocalNotifications
