/*
 * Keeps one user id per adapter name. Looking up a name that was never added logs an error and
 * gives an empty string, so from the result alone a caller can't tell it from an id stored as
 * empty.
 */
#include "services/analytics/AnalyticsUserIdResponse.h"

#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Halvo::Analytics {

void AnalyticsUserIdResponse::AddUserId(std::string adapterName, std::string userId) {
    if (_userIds.contains(adapterName))
        throw std::invalid_argument("A user id of the adapter " + adapterName + " was already added");
    _userIds.emplace(std::move(adapterName), std::move(userId));
}

std::string AnalyticsUserIdResponse::GetUserIdByAdapter(std::string_view adapterName) const {
    auto found = _userIds.find(adapterName);
    if (found != _userIds.end())
        return found->second;
    Runtime::Log::Error("Cant find user id for adapter " + std::string(adapterName));
    return {};
}

} // namespace Halvo::Analytics
