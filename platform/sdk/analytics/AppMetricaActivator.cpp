#include "platform/sdk/analytics/AppMetricaActivator.h"

#include "platform/sdk/analytics/AppMetricaClient.h"

namespace Sdk::Analytics {

void AppMetricaActivator::Awake() {
    AppMetrica::Instance().Activate(_config);
}

} // namespace Sdk::Analytics
