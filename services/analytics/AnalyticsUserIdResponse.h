#pragma once

#include "services/analytics/IUserIdResponse.h"

#include <functional>
#include <map>
#include <string>

namespace Halvo::Analytics {

class AnalyticsUserIdResponse final : public IUserIdResponse {
public:
    // Throws std::invalid_argument when the adapter already has an id here.
    void AddUserId(std::string adapterName, std::string userId);
    std::string GetUserIdByAdapter(std::string_view adapterName) const override;

private:
    std::map<std::string, std::string, std::less<>> _userIds;
};

} // namespace Halvo::Analytics
