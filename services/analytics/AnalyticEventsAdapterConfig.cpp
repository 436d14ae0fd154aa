/*
 * Reads an adapter configuration whose class is chosen by its "type" text. A failed read returns
 * false with the reason in the error text.
 */
#include "services/analytics/AnalyticEventsAdapterConfig.h"

#include "platform/runtime/Json.h"

#include "services/analytics/AppMetricaEventAdapterConfig.h"

namespace Halvo::Analytics {

namespace {

// Fills a fresh object and assigns it only after a full read, so a failure leaves the caller's
// earlier value in place.
template <class Config>
bool ReadConfig(const Runtime::Json& in, std::shared_ptr<const AnalyticEventsAdapterConfig>& value,
                std::string& error) {
    auto config = std::make_shared<Config>();
    if (!Runtime::ReadValue(in, *config, error))
        return false;
    value = std::move(config);
    return true;
}

} // namespace

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const AnalyticEventsAdapterConfig>& value,
                   std::string& error) {
    const auto type = in.is_object() ? in.find("type") : in.end();
    if (!in.is_object() || type == in.end() || !type->is_string()) {
        error = "expected an adapter config object with a \"type\" text";
        return false;
    }
    const std::string& name = type->get_ref<const std::string&>();
    // Another service needs its own branch here, or its type is refused as unknown.
    if (name == AppMetricaEventAdapterConfig::typeName)
        return ReadConfig<AppMetricaEventAdapterConfig>(in, value, error);
    error = "unknown analytics adapter type \"" + name + "\"";
    return false;
}

} // namespace Halvo::Analytics
