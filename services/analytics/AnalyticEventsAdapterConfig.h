#pragma once

#include "services/analytics/IEventsAdapter.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Halvo::Analytics {

// The configuration of one analytics service: makes its adapter and its SDK objects.
class AnalyticEventsAdapterConfig {
public:
    virtual ~AnalyticEventsAdapterConfig() = default;
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<IEventsAdapter> CreateInstance() const = 0;
    // Creates the service's own objects (its SDK activation) under `parent`.
    virtual void InstantiatePrefabs(Engine::SceneObject& parent) const = 0;
};

// The stored form of an adapter configuration: an object whose "type" names the service ("AppMetrica") beside
// that configuration's own fields. An unknown type fails the read.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const AnalyticEventsAdapterConfig>& value,
                   std::string& error);

} // namespace Halvo::Analytics
