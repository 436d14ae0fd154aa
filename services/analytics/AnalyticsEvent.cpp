/*
 * Adds one typed parameter to an event and returns that event, so calls chain. A name already
 * present throws and the first value stays.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <stdexcept>

namespace Halvo::Analytics {

IAnalyticsEvent& AnalyticsEvent::Add(std::string_view name, AnalyticsParameterValue value) {
    if (_parameters.contains(name)) {
        throw std::invalid_argument("Analytics event " + _eventName + " already has the parameter " +
                                    std::string(name) + ": add each parameter once");
    }
    _parameters.emplace(std::string(name), std::move(value));
    return *this;
}

} // namespace Halvo::Analytics
