#include "platform/sdk/analytics/Registration.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/sdk/analytics/AppMetricaActivator.h"

namespace Engine::Sdk::Analytics {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<AppMetricaActivator>("AppMetricaActivator");
}

} // namespace Engine::Sdk::Analytics
