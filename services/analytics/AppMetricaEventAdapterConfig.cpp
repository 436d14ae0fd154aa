/*
 * Makes the AppMetrica adapter and, separately, a child scene object whose activator receives the
 * stored settings. The adapter is given none of them, as it works through the process-wide client.
 */
#include "services/analytics/AppMetricaEventAdapterConfig.h"

#include "services/analytics/AppMetricaAdapter.h"

#include "platform/sdk/analytics/AppMetricaActivator.h"

namespace Halvo::Analytics {

std::unique_ptr<IEventsAdapter> AppMetricaEventAdapterConfig::CreateInstance() const {
    return std::make_unique<AppMetricaAdapter>();
}

void AppMetricaEventAdapterConfig::InstantiatePrefabs(Engine::SceneObject& parent) const {
    Engine::SceneObject::Create("AppMetrica", &parent)
        ->AddComponent<Engine::Sdk::Analytics::AppMetricaActivator>(_template);
}

} // namespace Halvo::Analytics
