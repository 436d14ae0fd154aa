/*
 * Registers the notification types by name, the SDK's own first. The condition is a data asset and
 * goes to Resources, while the components go to the component registry.
 */
#include "services/notifications/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "services/notifications/NotificationCondition.h"
#include "services/notifications/NotificationConditionsController.h"
#include "services/notifications/NotificationsController.h"
#include "services/notifications/PushNotificationManager.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/notifications/Registration.h"

namespace Halvo::LocalNotifications {

void RegisterTypes() {
    Engine::Sdk::Notifications::RegisterTypes();
    Engine::Resources::RegisterType<NotificationCondition>("NotificationCondition");
    // Files refer to components by these strings, so renaming a class must leave its string alone.
    // NotificationConditionBase is absent because it is abstract; a new concrete condition needs
    // its own line here.
    Engine::ComponentRegistry::Register<PushNotificationManager>("PushNotificationManager");
    Engine::ComponentRegistry::Register<NotificationConditionNone>("NotificationConditionNone");
    Engine::ComponentRegistry::Register<NotificationConditionsController>("NotificationConditionsController");
    Engine::ComponentRegistry::Register<NotificationsController>("NotificationsController");
}

} // namespace Halvo::LocalNotifications
