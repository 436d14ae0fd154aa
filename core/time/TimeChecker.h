#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace Halvo::Core::TimeUtils {

// Reads the server's time from the Date header of a HEAD request and records it on the game clock
// (GameDateTime::SetTimeUTC). Whenever the time can't be read, the device's own UTC time is recorded instead.
class TimeChecker {
public:
    // Checks the default address with a cache-busting tick count.
    static Engine::Task<bool> CheckTime();
    // True when the server's time was read; never faults.
    static Engine::Task<bool> CheckTime(std::string testUrl, int timeout);

private:
    static Engine::Task<std::string> ExecuteWebRequest(std::string testUrl, int timeout);

    static const std::string _checkInternetUrl;
    static const int _checkInternetTimeout;
};

} // namespace Halvo::Core::TimeUtils
