#pragma once

#include "services/analytics/AnalyticEventsAdapterConfig.h"

#include "platform/runtime/Record.h"
#include "platform/sdk/analytics/AppMetricaConfig.h"

#include <string_view>

namespace Halvo::Analytics {

// The AppMetrica entry of the analytics configuration. Its template is the SDK activation's settings.
class AppMetricaEventAdapterConfig final : public AnalyticEventsAdapterConfig {
public:
    static constexpr std::string_view typeName = "AppMetrica";

    AppMetricaEventAdapterConfig() = default;
    explicit AppMetricaEventAdapterConfig(Engine::Sdk::Analytics::AppMetricaConfig activation)
        : _template(std::move(activation)) {}

    std::string Name() const override { return std::string(typeName); }
    std::unique_ptr<IEventsAdapter> CreateInstance() const override;
    // An "AppMetrica" object with the SDK's activator, which activates the client at once.
    void InstantiatePrefabs(Engine::SceneObject& parent) const override;

    const Engine::Sdk::Analytics::AppMetricaConfig& activation() const { return _template; }

    HALVO_FIELDS(AppMetricaEventAdapterConfig, HALVO_FIELD(_template, "_template"))

private:
    Engine::Sdk::Analytics::AppMetricaConfig _template;
};

} // namespace Halvo::Analytics
