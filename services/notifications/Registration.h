#pragma once

namespace Halvo::LocalNotifications {

// Names the notifications library's components and asset types for files, with the SDK's manager; call it once
// at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::LocalNotifications
