#pragma once

namespace Halvo::LocalNotifications {

// Names the notifications library's components and asset types for files; call once at start-up, before any
// scene loads.
void RegisterNotificationsTypes();

} // namespace Halvo::LocalNotifications
