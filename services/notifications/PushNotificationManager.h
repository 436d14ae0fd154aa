#pragma once

#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/notifications/GameNotificationsManager.h"

#include <string>

namespace Halvo::LocalNotifications {

// The game's notifications manager: before the hand-over it fits every pending notification into the window of
// allowed times of day and spaces them apart.
class PushNotificationManager : public Engine::Sdk::Notifications::GameNotificationsManager {
public:
    std::string _channelID;
    std::string _channelName;
    std::string _channelDescription;

    const std::string& GetChannelID() const { return _channelID; }
    const std::string& GetChannelName() const { return _channelName; }
    const std::string& GetChannelDescription() const { return _channelDescription; }

    // The window from `startHour` to `endHour` (times of day) and the spacing, all in hours. Equal start and end
    // hours mean no window: any time of day is allowed.
    void SetParams(float startHour, float endHour, float delay);

    // Drops the notifications without a delivery time; fits each into the window (before the start: the start of
    // that day; after the end: the start of the next day); orders them by time, then priority; moves each that is
    // due within `_delay` of the one before to exactly that spacing and fits it again.
    void ReschedulingNotifications() override;

    HALVO_FIELDS(PushNotificationManager, HALVO_FIELD(_channelID, "_channelID"),
                 HALVO_FIELD(_channelName, "_channelName"), HALVO_FIELD(_channelDescription, "_channelDescription"))

private:
    Runtime::DateTime FitIntoWindow(Runtime::DateTime time) const;

    Runtime::TimeSpan _start;
    Runtime::TimeSpan _end;
    float _delay = 0.0f;
};

} // namespace Halvo::LocalNotifications
