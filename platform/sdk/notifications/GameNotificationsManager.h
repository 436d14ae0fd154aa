#pragma once

#include "platform/sdk/notifications/GameNotification.h"

#include "platform/engine/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine::Sdk::Notifications {

// The notifications package's manager component. While the game is in front it only keeps a pending list; when the
// game loses focus it runs the defocus action, drops the pending notifications that are no longer due, runs the
// rescheduling hook and hands the rest to the operating system (OperatingSystem::notifications()). When the game
// is back in front it takes back what it handed over and has not been shown yet, and empties the pending list, so
// the next defocus action builds it anew. Frame thread only.
class GameNotificationsManager : public Engine::Component {
public:
    using DefocusAction = std::function<void()>;

    // Registers the channels with the system; the first one takes the notifications. Throws std::invalid_argument
    // without a channel.
    void Initialize(DefocusAction onDefocus, std::vector<NotificationChannel> channels);
    bool initialized() const { return !_channels.empty(); }

    // An empty notification; none before Initialize or while creation is made to fail.
    std::optional<GameNotification> CreateNotification();
    // Adds it to the pending list under its id, or a new one when it has none; a pending one of that id is
    // replaced. Throws std::logic_error before Initialize.
    PendingNotification& ScheduleNotification(GameNotification notification);
    // Removes it from the pending list and from the system; an unknown id is ignored.
    void CancelNotification(int id);
    // The first pending notification of that type, or nullptr.
    const PendingNotification* GetPendingNotificationByType(int notificationType) const;
    std::vector<PendingNotification>& pendingNotifications() { return _pending; }
    const std::vector<PendingNotification>& pendingNotifications() const { return _pending; }

    // Scripting: while set, CreateNotification gives none, as on a device that refuses notifications.
    void FailCreation(bool fail) { _failCreation = fail; }

protected:
    // Runs after the no-longer-due notifications were dropped, before the hand-over. Free to reorder, change or
    // drop the pending list; entries left without a delivery time are not handed over.
    virtual void ReschedulingNotifications() {}
    void OnApplicationFocus(bool focused) override;

private:
    void HandOver();
    void TakeBack();

    DefocusAction _onDefocus;
    std::vector<NotificationChannel> _channels;
    std::vector<PendingNotification> _pending;
    std::vector<int> _handedOver;
    int _nextId = 1;
    bool _failCreation = false;
};

} // namespace Engine::Sdk::Notifications
