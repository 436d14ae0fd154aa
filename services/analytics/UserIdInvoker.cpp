/*
 * Gathers user ids by awaiting the adapters in turn, so a slow one delays those after it.
 */
#include "services/analytics/UserIdInvoker.h"

#include "services/analytics/AnalyticsUserIdResponse.h"

#include "platform/runtime/Log.h"

namespace Halvo::Analytics {

namespace {

// The vector comes by value so that the coroutine frame owns it; a reference could dangle after
// the first suspension.
Engine::Task<std::shared_ptr<const IUserIdResponse>> Collect(std::vector<std::shared_ptr<IEventsAdapter>> adapters) {
    auto response = std::make_shared<AnalyticsUserIdResponse>();
    for (const auto& adapter : adapters) {
        // Inside the loop, so a failure costs only that adapter's id.
        try {
            std::string userId = co_await adapter->RequestUserId();
            response->AddUserId(adapter->Name(), std::move(userId));
        } catch (const std::exception& error) {
            Runtime::Log::Error(error.what());
        } catch (...) {
            Runtime::Log::Error("unknown exception");
        }
    }
    co_return response;
}

} // namespace

Engine::Task<std::shared_ptr<const IUserIdResponse>> UserIdInvoker::RequestUserId() const {
    return Collect(_adapters);
}

} // namespace Halvo::Analytics
