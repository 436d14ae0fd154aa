#pragma once

#include "services/analytics/IEventsAdapter.h"
#include "services/analytics/IUserIdResponse.h"

#include "platform/engine/Task.h"

#include <memory>
#include <vector>

namespace Halvo::Analytics {

// Asks every adapter for its user id, one after another; nothing is cached.
class UserIdInvoker {
public:
    explicit UserIdInvoker(std::vector<std::shared_ptr<IEventsAdapter>> adapters)
        : _adapters(std::move(adapters)) {}

    // Completes once every adapter answered. An adapter whose request fails (or whose name repeats) is logged and
    // left out. The request keeps its adapters alive, so it may outlive this invoker.
    Engine::Task<std::shared_ptr<const IUserIdResponse>> RequestUserId() const;

private:
    std::vector<std::shared_ptr<IEventsAdapter>> _adapters;
};

} // namespace Halvo::Analytics
