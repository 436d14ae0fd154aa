/*
 * Turns events, purchases and ad revenue into AppMetrica SDK calls on the process-wide client. A
 * purchase receipt is JSON within JSON: the outer object's "Payload" is text that is parsed again
 * for the data and signature. A malformed receipt throws to the caller, while a failed id request
 * is logged and ends as an empty string.
 */
#include "services/analytics/AppMetricaAdapter.h"

#include "services/analytics/AppMetricaIdRequest.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/analytics/AppMetricaClient.h"

#include <stdexcept>
#include <type_traits>

namespace Halvo::Analytics {

namespace {

// The service gets the facade's own map.
static_assert(std::is_same_v<AnalyticsParameters, Engine::Sdk::Analytics::EventParameters>);

// Valid JSON of another kind is refused like broken text: [1] parses but still throws.
Runtime::Json ParseObject(const std::string& text, const char* what) {
    Runtime::Json document;
    if (!Runtime::ParseJson(text, document).Ok() || !document.is_object())
        throw std::invalid_argument(std::string("AppMetrica: the purchase ") + what + " is not a JSON object");
    return document;
}

// A missing key and a JSON null both give no value, while another type throws: {"Payload": 5} is
// an error, not an absent field. Empty text counts as present.
std::optional<std::string> TextField(const Runtime::Json& object, const char* key, const char* what) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw std::invalid_argument(std::string("AppMetrica: \"") + key + "\" of the purchase " + what +
                                    " is not text");
    return found->get<std::string>();
}

// The purchase data and its signature, from the receipt's "Payload" JSON.
Engine::Sdk::Analytics::AppMetricaReceipt ReadReceipt(const std::string& receiptText) {
    const Runtime::Json receipt = ParseObject(receiptText, "receipt");
    const std::optional<std::string> payload = TextField(receipt, "Payload", "receipt");
    // "Payload" must be there and non-empty, unlike "Json" and "Signature" below, which may be
    // absent and then stay unset.
    if (!payload || payload->empty())
        throw std::invalid_argument("AppMetrica: the purchase receipt has no \"Payload\"");
    const Runtime::Json payloadJson = ParseObject(*payload, "receipt payload");
    return {TextField(payloadJson, "Json", "receipt payload"), TextField(payloadJson, "Signature", "receipt payload"),
            std::nullopt};
}

} // namespace

void AppMetricaAdapter::ReportEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Engine::Sdk::Analytics::AppMetrica::Instance().ReportEvent(eventName, parameters);
}

void AppMetricaAdapter::ReportPurchase(const AnalyticsBillingProduct& product) {
    Engine::Sdk::Analytics::AppMetricaRevenue revenue;
    revenue.price = product.price.ToDouble();
    revenue.currency = product.currency;
    // An empty receipt record stays in place when the product doesn't ask to send its receipt or
    // has none; only a non-empty receipt that is to be sent gets parsed.
    revenue.receipt = Engine::Sdk::Analytics::AppMetricaReceipt{};
    if (product.sendReceipt && product.receipt && !product.receipt->empty())
        revenue.receipt = ReadReceipt(*product.receipt);
    revenue.payload = product.payload;
    Engine::Sdk::Analytics::AppMetrica::Instance().ReportRevenue(revenue);
}

void AppMetricaAdapter::ReportAdRevenue(const AnalyticsAdRevenue& adRevenue) {
    Engine::Sdk::Analytics::AppMetricaAdRevenue record;
    record.adRevenue = adRevenue.Revenue();
    record.currency = adRevenue.IsoCurrencyCode().value_or(std::string());
    record.adNetwork = adRevenue.AdNetwork();
    record.adUnitId = adRevenue.AdUnitId();
    record.adPlacementId = adRevenue.AdPlacementId();
    record.precision = adRevenue.Precision();
    Engine::Sdk::Analytics::AppMetrica::Instance().ReportAdRevenue(record);
}

Engine::Task<std::string> AppMetricaAdapter::RequestUserId() {
    // Covers both a throw while the request starts and a failure carried by the awaited task. An
    // error answered through the SDK's callback arrives as an empty string and is not logged here.
    try {
        co_return co_await AppMetricaIdRequest::Execute();
    } catch (const std::exception& error) {
        Runtime::Log::Error(std::string("App metrica id request error: ") + error.what());
    } catch (...) {
        Runtime::Log::Error("App metrica id request error");
    }
    co_return std::string();
}

} // namespace Halvo::Analytics
