#pragma once

namespace Engine::Sdk::Notifications {

// Names the notifications SDK's manager component for files ("GameNotificationsManager"); call it once at
// start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Sdk::Notifications
