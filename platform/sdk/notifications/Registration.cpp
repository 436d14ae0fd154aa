#include "platform/sdk/notifications/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/sdk/notifications/GameNotificationsManager.h"

namespace Engine::Sdk::Notifications {

void RegisterTypes() {
    // Everything it holds is set at run time (Initialize, ScheduleNotification): a file places it bare.
    Engine::ComponentRegistry::Register<GameNotificationsManager>("GameNotificationsManager");
}

} // namespace Engine::Sdk::Notifications
