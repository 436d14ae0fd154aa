#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/IEventsAdapter.h"

#include <memory>

namespace Halvo::Analytics {

// One way of handing an event to the adapters. Dispatch calls SetEvent once, then SetAdapter and InvokeEvent for
// each adapter in turn.
class IEventsInvoker {
public:
    virtual ~IEventsInvoker() = default;
    virtual bool Active() const = 0;
    virtual bool IsEventSupported(const AnalyticsEvent& e) const = 0;
    virtual void SetEvent(const std::shared_ptr<AnalyticsEvent>& e) = 0;
    // Keeps the adapter only when it has the interface this invoker needs, else keeps none.
    virtual void SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) = 0;
    // Hands the event to the kept adapter; nothing when none is kept.
    virtual void InvokeEvent() = 0;
};

} // namespace Halvo::Analytics
