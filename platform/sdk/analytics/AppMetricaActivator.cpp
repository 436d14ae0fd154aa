/*
 * Hands the component's stored configuration to the shared client when Awake runs.
 */
#include "platform/sdk/analytics/AppMetricaActivator.h"

#include "platform/sdk/analytics/AppMetricaClient.h"

namespace Engine::Sdk::Analytics {

void AppMetricaActivator::Awake() {
    AppMetrica::Instance().Activate(_config);
}

} // namespace Engine::Sdk::Analytics
