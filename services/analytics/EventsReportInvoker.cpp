/*
 * Routes an event to one invoker and drives that invoker across the adapters: SetEvent once, then
 * SetAdapter and InvokeEvent for each. Invokers keep event and adapter as state, so one event must
 * be finished before the next starts.
 */
#include "services/analytics/EventsReportInvoker.h"

#include "platform/runtime/Log.h"

#include <exception>
#include <stdexcept>

namespace Halvo::Analytics {

namespace {

// Rethrowing is how the stored exception's type is recovered; one not derived from std::exception
// has no text to give.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

EventsReportInvoker::EventsReportInvoker(std::vector<std::shared_ptr<IEventsAdapter>> adapters,
                                         std::unique_ptr<IEventsInvoker> defaultInvoker,
                                         std::vector<std::unique_ptr<IEventsInvoker>> specialInvokers)
    : _adapters(std::move(adapters))
    , _specialInvokers(std::move(specialInvokers))
    , _defaultInvoker(std::move(defaultInvoker)) {
    // Choose dereferences the default invoker without a check.
    if (!_defaultInvoker)
        throw std::invalid_argument("EventsReportInvoker needs a default invoker");
}

IEventsInvoker& EventsReportInvoker::Choose(const AnalyticsEvent& e) const {
    // Activity is not asked here: an inactive invoker still claims its events and then delivers nothing.
    for (const auto& invoker : _specialInvokers)
        if (invoker->IsEventSupported(e))
            return *invoker;
    return *_defaultInvoker;
}

void EventsReportInvoker::Invoke(const std::shared_ptr<AnalyticsEvent>& e) {
    // The choice comes before SetEvent because SetEvent may remove the very parameters the choice
    // tests.
    IEventsInvoker& invoker = Choose(*e);
    invoker.SetEvent(e);
    for (const auto& adapter : _adapters) {
        try {
            invoker.SetAdapter(adapter);
            invoker.InvokeEvent();
        } catch (...) {
            Runtime::Log::Error("Analytics adapter " + adapter->Name() + " failed on the event " + e->eventName() +
                                ": " + Describe(std::current_exception()));
        }
    }
}

} // namespace Halvo::Analytics
