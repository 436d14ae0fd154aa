#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/sdk/analytics/AppMetricaConfig.h"

namespace Engine::Sdk::Analytics {

// The SDK's activation object: activates the process-wide client with its settings when it wakes, whether code
// made it or a file placed it with its "config".
class AppMetricaActivator final : public Engine::Component {
public:
    AppMetricaActivator() = default;
    explicit AppMetricaActivator(AppMetricaConfig config)
        : _config(std::move(config)) {}

    const AppMetricaConfig& config() const { return _config; }

    HALVO_FIELDS(AppMetricaActivator, HALVO_FIELD(_config, "config"))

protected:
    void Awake() override;

private:
    AppMetricaConfig _config;
};

} // namespace Engine::Sdk::Analytics
