/*
 * Queues reported events until Update hands them, in order, to the invoker that ApplyConfig built.
 * Report returns the queued object itself, so parameters added after the call but before the next
 * Update still go out with it. A configuration is stored at most once, by LoadConfigOnce or Init,
 * while ApplyConfig may run again and replace both invokers.
 */
#include "services/analytics/AnalyticsFacade.h"

#include "services/analytics/AdRevenueEventInvoker.h"
#include "services/analytics/BillingEventsInvoker.h"
#include "services/analytics/DefaultEventsInvoker.h"

#include "platform/engine/ProcessWide.h"
#include "platform/runtime/Log.h"

#include <utility>

namespace Halvo::Analytics {

namespace {

// A free coroutine with parameters by value: the pending request and the name live in its own
// frame, not in the facade or the caller.
Engine::Task<std::string> UserIdOf(Engine::Task<std::shared_ptr<const IUserIdResponse>> request,
                                   std::string adapterName) {
    std::shared_ptr<const IUserIdResponse> response = co_await request;
    co_return response->GetUserIdByAdapter(adapterName);
}

} // namespace

void AnalyticsFacade::Awake() {
    Engine::ProcessWide<AnalyticsFacade>::Claim(*this);
}

void AnalyticsFacade::LoadConfigOnce() {
    // The flag is set before Load runs, so a missing asset is looked for once and later calls
    // return here.
    if (std::exchange(_configLoaded, true) || _config)
        return;
    if (std::optional<HalvoAnalyticsConfig> config = HalvoAnalyticsConfig::Load())
        Init(std::move(*config));
}

void AnalyticsFacade::Init() {
    if (!_config) {
        Runtime::Log::Error("No default analytics config");
        return;
    }
    ApplyConfig();
}

void AnalyticsFacade::Init(HalvoAnalyticsConfig config) {
    if (_config) {
        Runtime::Log::Error("Multiple analytics config");
        return;
    }
    _config = std::move(config);
    ApplyConfig();
}

std::shared_ptr<IAnalyticsEvent> AnalyticsFacade::Report(std::string eventName) {
    auto e = std::make_shared<AnalyticsEvent>(std::move(eventName));
    _events.push_back(e);
    return e;
}

Engine::Task<std::string> AnalyticsFacade::RequestUserIdByAdapter(std::string adapterName) {
    // Nothing of this component is touched after the request started: it may be gone when the answer comes.
    return UserIdOf(RequestUserId(), std::move(adapterName));
}

Engine::Task<std::shared_ptr<const IUserIdResponse>> AnalyticsFacade::RequestUserId() {
    if (!_userIdInvoker)
        return UserIdInvoker({}).RequestUserId();
    return _userIdInvoker->RequestUserId();
}

void AnalyticsFacade::Update() {
    if (!_eventsReportInvoker) {
        // The warning comes once per facade; the events stay queued.
        if (!_events.empty() && !_warnedUnconfigured) {
            _warnedUnconfigured = true;
            Runtime::Log::Warning("Analytics: no configuration applied; reported events wait for one");
        }
        return;
    }
    while (!_events.empty()) {
        // The event leaves the queue before Invoke, so it is not sent again if Invoke throws. An
        // event reported during Invoke joins the back and goes out in this same loop.
        std::shared_ptr<AnalyticsEvent> e = std::move(_events.front());
        _events.pop_front();
        _eventsReportInvoker->Invoke(e);
    }
}

void AnalyticsFacade::ApplyConfig() {
    if (!_config)
        return;
    // Everything new is built in locals first: if a step throws, the invokers in use stay as they
    // were. The SDK objects are instantiated before the new report invoker is in place, so its
    // first event comes after them.
    std::vector<std::shared_ptr<IEventsAdapter>> adapters = GetEventAdapters();
    std::vector<std::unique_ptr<IEventsInvoker>> specialInvokers = CreateSpecialEventsInvokers();
    auto defaultInvoker = std::make_unique<DefaultEventsInvoker>();
    for (const auto& adapterConfig : _config->_eventAdapterConfigs)
        if (adapterConfig)
            adapterConfig->InstantiatePrefabs(sceneObject());
    // The adapter list is copied here and moved only in the next statement; both invokers then
    // hold the same adapter objects.
    _eventsReportInvoker =
        std::make_unique<EventsReportInvoker>(adapters, std::move(defaultInvoker), std::move(specialInvokers));
    _userIdInvoker = std::make_unique<UserIdInvoker>(std::move(adapters));
}

std::vector<std::shared_ptr<IEventsAdapter>> AnalyticsFacade::GetEventAdapters() const {
    std::vector<std::shared_ptr<IEventsAdapter>> adapters;
    // An empty list still leads to a report invoker, so Update then drains the queue to no adapter
    // instead of holding the events.
    if (_config->_eventAdapterConfigs.empty()) {
        Runtime::Log::Warning("No event adapters in analytics config");
        return adapters;
    }
    for (const auto& adapterConfig : _config->_eventAdapterConfigs) {
        if (!adapterConfig) {
            Runtime::Log::Error("Analytics config holds an empty adapter config entry; it is skipped");
            continue;
        }
        adapters.push_back(adapterConfig->CreateInstance());
    }
    return adapters;
}

std::vector<std::unique_ptr<IEventsInvoker>> AnalyticsFacade::CreateSpecialEventsInvokers() const {
    // With the release-only flag set, a non-release build gives false; with the flag clear, the
    // result is true in every build.
    const bool purchaseActive =
        !_config->_purchaseEventOnlyOnRelease || _config->_buildInfo.buildType == Core::App::BuildType::Release;
    std::vector<std::unique_ptr<IEventsInvoker>> invokers;
    invokers.push_back(std::make_unique<BillingEventsInvoker>(purchaseActive));
    invokers.push_back(std::make_unique<AdRevenueEventInvoker>());
    return invokers;
}

} // namespace Halvo::Analytics
