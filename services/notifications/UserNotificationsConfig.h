#pragma once

#include "services/notifications/UserNotifications.h"

#include "services/users/HalvoUserModel.h"

namespace Halvo::LocalNotifications {

// UserNotifications in its own user file, "UserNotifications". Needs halvo_services_users at link time.
class UserNotificationsConfig final : public Users::HalvoUserModel<UserNotifications>, public IUserNotificationsModel {
public:
    UserNotifications& data() override { return Users::HalvoUserModel<UserNotifications>::data(); }
    bool Load() override { return Users::HalvoUserModel<UserNotifications>::Load(); }
    bool Save() override { return Users::HalvoUserModel<UserNotifications>::Save(); }
};

} // namespace Halvo::LocalNotifications

// Compiled once, in the .cpp: the user file reads and writes the record through these.
HALVO_JSON_EXTERN(Halvo::LocalNotifications::UserNotifications)
