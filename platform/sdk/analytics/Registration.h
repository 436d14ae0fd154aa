#pragma once

namespace Engine::Sdk::Analytics {

// Names the analytics SDK's activation component for files ("AppMetricaActivator"); call it once at start-up,
// before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Engine::Sdk::Analytics
