#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Core {

// Whether the internet is reachable now: one HEAD request to the test address, any response counting as access.
class InternetReachability {
public:
    // False at once, without a request, when the device reports no network; false on a network error or an
    // empty header set. Never faults: an error while waiting is logged and gives false.
    static Engine::Task<bool> HasInternetAccess(std::string testUrl, int timeout);

private:
    static Engine::Task<std::string> ExecuteWebRequest(std::string testUrl, int timeout);
};

} // namespace Halvo::Core
