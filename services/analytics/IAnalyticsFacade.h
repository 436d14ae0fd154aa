#pragma once

#include "services/analytics/IAnalyticsEvent.h"
#include "services/analytics/IUserIdResponse.h"

#include "platform/engine/Task.h"

#include <memory>
#include <string>

namespace Halvo::Analytics {

class IAnalyticsFacade {
public:
    virtual ~IAnalyticsFacade() = default;
    // Queues a new event and returns it for its parameters; it goes to the services at the next per-frame update.
    virtual std::shared_ptr<IAnalyticsEvent> Report(std::string eventName) = 0;
    // The adapter's user id, or "" (with an error line) when it gave none.
    virtual Engine::Task<std::string> RequestUserIdByAdapter(std::string adapterName) = 0;
    // Asks every service again; never faults.
    virtual Engine::Task<std::shared_ptr<const IUserIdResponse>> RequestUserId() = 0;
};

} // namespace Halvo::Analytics
