#pragma once

#include "services/analytics/IEventsInvoker.h"

#include <memory>
#include <vector>

namespace Halvo::Analytics {

// Hands one event to every adapter, in adapter order, through the first special invoker that claims it or else
// the default invoker. An adapter that throws is logged and the next one still gets the event.
class EventsReportInvoker {
public:
    EventsReportInvoker(std::vector<std::shared_ptr<IEventsAdapter>> adapters,
                        std::unique_ptr<IEventsInvoker> defaultInvoker,
                        std::vector<std::unique_ptr<IEventsInvoker>> specialInvokers);

    void Invoke(const std::shared_ptr<AnalyticsEvent>& e);

private:
    IEventsInvoker& Choose(const AnalyticsEvent& e) const;

    std::vector<std::shared_ptr<IEventsAdapter>> _adapters;
    std::vector<std::unique_ptr<IEventsInvoker>> _specialInvokers;
    std::unique_ptr<IEventsInvoker> _defaultInvoker;
};

} // namespace Halvo::Analytics
