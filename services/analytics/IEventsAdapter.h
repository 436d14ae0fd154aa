#pragma once

#include "services/analytics/IAnalyticsEvent.h"

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Analytics {

// One analytics service as the facade sees it.
class IEventsAdapter {
public:
    virtual ~IEventsAdapter() = default;
    // The service's name; the key of its user id.
    virtual std::string Name() const = 0;
    virtual void ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    // The service's identifier of this device or user.
    virtual Engine::Task<std::string> RequestUserId() = 0;
};

} // namespace Halvo::Analytics
