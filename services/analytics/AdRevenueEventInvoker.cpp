/*
 * Turns a generic event into a typed revenue record and hands it to an adapter. SetEvent reads the
 * revenue untested, so IsEventSupported must have accepted the event first. Record and adapter
 * stay stored between calls, and InvokeEvent needs both.
 */
#include "services/analytics/AdRevenueEventInvoker.h"

#include "services/analytics/AdRevenueEvents.h"

namespace Halvo::Analytics {

namespace {

// Gives nullopt when the parameter is absent or isn't held as text.
std::optional<std::string> Text(const AnalyticsEvent& e, std::string_view name) {
    if (!e.HasParam<std::string>(name))
        return std::nullopt;
    return e.GetParam<std::string>(name);
}

} // namespace

bool AdRevenueEventInvoker::IsEventSupported(const AnalyticsEvent& e) const {
    return e.HasParam<Runtime::Decimal>(AdRevenueParameters::revenue) &&
           e.HasParam<std::string>(AdRevenueParameters::isoCurrencyCode) && e.eventName() == AdRevenueEvents::adRevenue;
}

void AdRevenueEventInvoker::SetEvent(const std::shared_ptr<AnalyticsEvent>& e) {
    _adRevenue.emplace(e->GetParam<Runtime::Decimal>(AdRevenueParameters::revenue),
                       Text(*e, AdRevenueParameters::isoCurrencyCode), Text(*e, AdRevenueParameters::adNetwork),
                       Text(*e, AdRevenueParameters::adUnitId), Text(*e, AdRevenueParameters::adPlacementId),
                       Text(*e, AdRevenueParameters::precision));
}

void AdRevenueEventInvoker::SetAdapter(const std::shared_ptr<IEventsAdapter>& adapter) {
    // The cast gives null for an adapter without the revenue interface, and InvokeEvent then does
    // nothing.
    _adapter = std::dynamic_pointer_cast<IAdRevenueEventsAdapter>(adapter);
}

void AdRevenueEventInvoker::InvokeEvent() {
    if (_adapter && _adRevenue)
        _adapter->ReportAdRevenue(*_adRevenue);
}

} // namespace Halvo::Analytics
