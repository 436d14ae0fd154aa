/*
 * Turns a recorded analytics call into one piece of JSON text. The call is a variant, and visiting
 * it picks the CallJson overload for the type it holds; each overload writes a "call" entry naming
 * the operation, followed by its data. Optional values that are absent get no key at all, so a
 * reader can tell them from empty ones.
 */
#include "platform/sdk/analytics/AppMetricaCall.h"

#include "platform/runtime/Json.h"

#include <array>

namespace Engine::Sdk::Analytics {

namespace {

using Runtime::Json;

// Indexed by the numeric value of the ad type, so the order must follow the enumerators: value 2
// is written as "Rewarded".
constexpr std::array<const char*, 6> adTypeNames = {"Native", "Banner", "Rewarded", "Interstitial", "Mrec", "Other"};

void PutOptional(Json& out, const char* key, const std::optional<std::string>& value) {
    if (value)
        out[key] = *value;
}

Json ParameterJson(const EventParameterValue& value) {
    return std::visit(
        [](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            Json out;
            if constexpr (std::is_same_v<T, Runtime::Decimal>)
                out = typed.ToDouble(); // a number, as the service receives it
            else
                Runtime::WriteValue(out, typed);
            return out;
        },
        value);
}

Json CallJson(const AppMetricaActivationCall& call) {
    return {{"call", "activate"}, {"status", ToString(call.status)}, {"sessionTimeout", call.sessionTimeout}};
}

Json CallJson(const AppMetricaEventCall& call) {
    // Starts as an object so that an event without parameters still carries an empty one.
    Json parameters = Json::object();
    for (const auto& [name, value] : call.parameters)
        parameters[name] = ParameterJson(value);
    return {{"call", "reportEvent"}, {"name", call.name}, {"parameters", std::move(parameters)}};
}

Json CallJson(const AppMetricaRevenue& revenue) {
    Json out = {{"call", "reportRevenue"}, {"price", revenue.price}, {"currency", revenue.currency}};
    if (revenue.quantity)
        out["quantity"] = *revenue.quantity;
    PutOptional(out, "productID", revenue.productID);
    // A receipt that is present but has no fields set is still written, as an empty object.
    if (revenue.receipt) {
        Json receipt = Json::object();
        PutOptional(receipt, "data", revenue.receipt->data);
        PutOptional(receipt, "signature", revenue.receipt->signature);
        PutOptional(receipt, "transactionID", revenue.receipt->transactionID);
        out["receipt"] = std::move(receipt);
    }
    PutOptional(out, "payload", revenue.payload);
    return out;
}

Json CallJson(const AppMetricaAdRevenue& adRevenue) {
    Json out = {
        {"call", "reportAdRevenue"}, {"adRevenue", adRevenue.adRevenue.ToDouble()}, {"currency", adRevenue.currency}};
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    if (adRevenue.adType)
        out["adType"] = adTypeNames.at(static_cast<std::size_t>(*adRevenue.adType));
    PutOptional(out, "adNetwork", adRevenue.adNetwork);
    PutOptional(out, "adUnitId", adRevenue.adUnitId);
    PutOptional(out, "adUnitName", adRevenue.adUnitName);
    PutOptional(out, "adPlacementId", adRevenue.adPlacementId);
    PutOptional(out, "adPlacementName", adRevenue.adPlacementName);
    PutOptional(out, "precision", adRevenue.precision);
    PutOptional(out, "payload", adRevenue.payload);
    return out;
}

Json CallJson(const AppMetricaDeviceIdCall& call) {
    Json out = {{"call", "requestAppMetricaDeviceID"}};
    // The result holds either the error or the device id, never both.
    if (call.error)
        out["error"] = ToString(*call.error);
    else
        out["deviceId"] = call.deviceId;
    return out;
}

} // namespace

std::string ToString(AppMetricaActivationStatus status) {
    // A value with no enumerator name gives the fallback text rather than an error.
    return std::string(Runtime::FindEnumName(status).value_or("Unknown"));
}

std::string ToString(AppMetricaRequestDeviceIDError error) {
    return std::string(Runtime::FindEnumName(error).value_or("UNKNOWN"));
}

std::string ToJsonLine(const AppMetricaCall& call) {
    // Each alternative of the variant needs a matching CallJson overload for this to compile.
    return Runtime::DumpJson(std::visit([](const auto& typed) { return CallJson(typed); }, call));
}

} // namespace Engine::Sdk::Analytics
