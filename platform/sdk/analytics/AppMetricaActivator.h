#pragma once

#include "platform/engine/Component.h"
#include "platform/sdk/analytics/AppMetricaConfig.h"

namespace Engine::Sdk::Analytics {

// The SDK's activation object: activates the process-wide client with its settings when it wakes.
class AppMetricaActivator final : public Engine::Component {
public:
    explicit AppMetricaActivator(AppMetricaConfig config)
        : _config(std::move(config)) {}

    const AppMetricaConfig& config() const { return _config; }

protected:
    void Awake() override;

private:
    AppMetricaConfig _config;
};

} // namespace Engine::Sdk::Analytics
