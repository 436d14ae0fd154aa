#pragma once

#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Halvo::Analytics {

// A parameter keeps its type up to the services: text, 32-bit integer, 32-bit float, money amount or flag.
using AnalyticsParameterValue = std::variant<std::string, std::int32_t, float, Runtime::Decimal, bool>;
using AnalyticsParameters = std::map<std::string, AnalyticsParameterValue, std::less<>>;

// An event being reported: add its parameters in one chain right after Report.
//     HalvoAnalytics::facade().Report("level_start")->AddParam("level", 3).AddParam("hero", "Ilya");
// Other numeric types are ambiguous on purpose: convert to std::int32_t or float at the call.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    // Each throws std::invalid_argument when the event already holds the name; the first value stays.
    IAnalyticsEvent& AddParam(std::string_view name, std::string value) { return Add(name, std::move(value)); }
    IAnalyticsEvent& AddParam(std::string_view name, std::int32_t value) { return Add(name, value); }
    IAnalyticsEvent& AddParam(std::string_view name, float value) { return Add(name, value); }
    IAnalyticsEvent& AddParam(std::string_view name, Runtime::Decimal value) { return Add(name, value); }
    IAnalyticsEvent& AddParam(std::string_view name, bool value) { return Add(name, value); }
    // Text in other forms is still text, never a flag.
    IAnalyticsEvent& AddParam(std::string_view name, std::string_view value) { return Add(name, std::string(value)); }
    IAnalyticsEvent& AddParam(std::string_view name, const char* value) { return Add(name, std::string(value)); }

protected:
    virtual IAnalyticsEvent& Add(std::string_view name, AnalyticsParameterValue value) = 0;
};

} // namespace Halvo::Analytics
