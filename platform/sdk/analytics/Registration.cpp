/*
 * Binds the AppMetricaActivator class to the name under which the component registry knows it.
 */
#include "platform/sdk/analytics/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/sdk/analytics/AppMetricaActivator.h"

namespace Engine::Sdk::Analytics {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<AppMetricaActivator>("AppMetricaActivator");
}

} // namespace Engine::Sdk::Analytics
