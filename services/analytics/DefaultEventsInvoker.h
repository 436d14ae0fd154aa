/*
 * Keeps the event and the adapter from the two setters and passes the event's name and parameter
 * map on unchanged.
 */
#pragma once

#include "services/analytics/IEventsInvoker.h"

namespace Halvo::Analytics {

// Every event as a plain event, to every adapter.
class DefaultEventsInvoker final : public IEventsInvoker {
public:
    bool Active() const override { return true; }
    // EventsReportInvoker falls back to this invoker without asking, so the answer has to be true
    // for every event.
    bool IsEventSupported(const AnalyticsEvent&) const override { return true; }
    void SetEvent(const std::shared_ptr<AnalyticsEvent>& e) override { _event = e; }
    void SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) override { _adapter = adapter; }
    void InvokeEvent() override {
        if (_adapter && _event)
            _adapter->ReportEvent(_event->eventName(), _event->parameters());
    }

private:
    std::shared_ptr<AnalyticsEvent> _event;
    std::shared_ptr<IEventsAdapter> _adapter;
};

} // namespace Halvo::Analytics
